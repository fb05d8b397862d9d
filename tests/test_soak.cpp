// A long random session through the real calculator on the offscreen
// platform: typed keys, pasted texts (any Unicode, line breaks, long
// texts), input-method commits, undo, cut, sheets opened and hidden again,
// pages printed to PDF. After every step the height field obeys its rules,
// the area readout shows the field's height, and Qt has not warned.
#include <QtTest>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <random>

#include "height_entry.h"
#include "kite_dimensions.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

// 20000 steps with a page printed every 400th step: 50 pages in all.
constexpr int Steps = 20000;
constexpr int PrintEvery = 400;

// ---- Qt's warnings fail the test -------------------------------------------

QtMessageHandler qtTestHandler = nullptr;
// Filled by recordWarnings; the check after each step needs it empty, so a warning fails at the
// step that caused it.
QStringList warnings;

// The offscreen platform's own notices of what it cannot do.
bool isOffscreenNotice(const QString& message) {
    return message == "This plugin does not support raise()" ||
           message == "This plugin does not support propagateSizeHints()";
}

// Offscreen notices are dropped entirely. Warning, critical and fatal messages are recorded, and
// every other message is passed on, with each recorded one, to the handler saved in initTestCase,
// so the output still shows it.
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isOffscreenNotice(message)) return;
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) warnings << message;
    if (qtTestHandler) qtTestHandler(type, context, message);
}

// ---- random texts -----------------------------------------------------------

// What a user might type or paste, digits most often.
const QStringList pieces{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "5", "8", "9",
    "a", "x", "Z", "-", "+", ".", ",", " ", "e", "\t",
    "\r", "\n", "\r\n", "\n\r",
    QString(QChar(0x00A0)),                  // no-break space
    QString(QChar(0x00B2)),                  // superscript two
    QString(QChar(0x0663)),                  // Arabic-Indic three
    QString(QChar(0xFF15)),                  // fullwidth five
    QString(QChar(0x2212)),                  // minus sign
    QString(QChar(0x2028)),                  // line separator
    QString(QChar(0x0301)),                  // combining acute accent
    QString(QChar(0xFEFF)),                  // byte order mark
    QString(QChar(0x0000)),                  // NUL
    QString::fromUtf8("\xf0\x9f\xaa\x81"),   // kite, outside the BMP
    QString::fromUtf8("\xf0\x9d\x9f\x91"),   // mathematical bold three
    QString::fromUtf8("\xe2\x82\xac"),       // euro sign
};

class Session {
public:
    // The fixed seed that randomSession passes makes every run the same sequence of steps, so a
    // failing step comes back in a rerun.
    explicit Session(std::uint32_t seed) : random_(seed) {}

    // Uniform over 0 to n − 1; n must be at least 1, which holds for each caller here.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }

    // Joins between 0 and maxPieces random pieces. A piece can be several UTF-16 units, such as
    // the characters outside the BMP, so the length is not bounded by maxPieces.
    QString text(int maxPieces) {
        QString t;
        for (int n = below(maxPieces + 1); n > 0; --n) t += pieces[below(pieces.size())];
        return t;
    }
    // Printable ASCII, Tab and CR: what QTest::keyClicks can type.
    QString typedText(int maxPieces) {
        // Filtering can leave nothing, and text() itself can return an empty string, so this draws
        // again until at least one character survives.
        QString t;
        while (t.isEmpty()) {
            for (const QChar c : text(maxPieces))
                if ((c.unicode() >= 0x20 && c.unicode() < 0x7F) || c == '\r' || c == '\t') t += c;
        }
        return t;
    }

private:
    std::mt19937 random_;
};

// Key_unknown with a text gives the field characters without a key code, as a layout or compose
// key can send them. The release follows so no key is left down.
void sendText(QWidget* w, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Each UTF-16 unit outside printable ASCII is written as <U+xxxx> in four hex digits, e.g. a
// no-break space as <U+00a0>, so failure messages stay readable. A character outside the BMP shows
// as two such units.
QString visible(const QString& text) {
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c)
                                                          : QString("<U+%1>").arg(c.unicode(), 4, 16, QChar('0'));
    return out;
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomSession();
};

// QtTest's own handler is kept so recordWarnings can forward to it and cleanupTestCase can restore
// it.
void TestSoak::initTestCase() { qtTestHandler = qInstallMessageHandler(recordWarnings); }

void TestSoak::cleanupTestCase() { qInstallMessageHandler(qtTestHandler); }

void TestSoak::randomSession() {
    QTemporaryDir pages;
    QVERIFY(pages.isValid());
    Program p;
    const QStringList sheets = sheetNames();
    MainWindow& main = p.mainWindow();
    QPlainTextEdit* field = main.heightField();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The readout writes the area with the system locale's decimal point, so the expected text
    // uses the same one.
    const QString separator = QLocale::system().decimalPoint();
    Session session(20021109);
    int printed = 0, opened = 0, hidden = 0, changed = 0;
    QSet<QString> texts;
    QElapsedTimer clock;
    clock.start();

    for (int step = 1; step <= Steps; ++step) {
        const QString before = field->toPlainText();
        QString action;
        // One roll in 100 picks the step: 40 typing, 15 pasting, 5 input-method commits, 25 single
        // keys, 7 sheet openings, 5 activations of the main window and 3 hidings.
        const int roll = session.below(100);
        if (roll < 40) {
            // Over a selection of all the text, the first character typed replaces it.
            const bool overAll = session.chance(40);
            if (overAll) field->selectAll();
            const QString over = overAll ? "over all " : "";
            if (session.chance(75)) {
                const QString t = session.typedText(3);
                action = "type " + over + visible(t);
                QTest::keyClicks(field, t);
            } else {
                // Any text in one key event, as a keyboard layout or a compose key sends it.
                const QString t = session.text(2);
                action = "key event " + over + "with text " + visible(t);
                sendText(field, t);
            }
        } else if (roll < 55) {
            // One paste in five is long, up to 80 pieces; the rest are up to 4.
            const QString clip = session.chance(20) ? session.text(80) : session.text(4);
            const bool overAll = session.chance(50);
            const bool byKey = session.chance(50);
            action = QString("paste %1%2 %3").arg(overAll ? "over all " : "", byKey ? "(Ctrl+V)" : "(paste())", visible(clip));
            QApplication::clipboard()->setText(clip);
            if (overAll) field->selectAll();
            if (byKey) QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            else field->paste();
        } else if (roll < 60) {
            const QString t = session.text(3);
            action = "input method commits " + visible(t);
            // A commit with no preedit text, as an input method sends when it finishes a
            // composition.
            QInputMethodEvent commit;
            commit.setCommitString(t);
            QApplication::sendEvent(field, &commit);
        } else if (roll < 85) {
            // Backspace is listed twice, so it is drawn twice as often as the other keys.
            static const struct {
                const char* name;
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
            } keys[] = {
                {"Backspace", Qt::Key_Backspace, Qt::NoModifier}, {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
                {"Delete", Qt::Key_Delete, Qt::NoModifier},       {"Return", Qt::Key_Return, Qt::NoModifier},
                {"Enter", Qt::Key_Enter, Qt::KeypadModifier},     {"Left", Qt::Key_Left, Qt::NoModifier},
                {"Right", Qt::Key_Right, Qt::NoModifier},         {"Home", Qt::Key_Home, Qt::NoModifier},
                {"End", Qt::Key_End, Qt::NoModifier},             {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
                {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},       {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
                {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},       {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
                {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier},
            };
            // sizeof keys / sizeof *keys is the number of entries, 16.
            const auto& k = keys[session.below(sizeof keys / sizeof *keys)];
            action = k.name;
            QTest::keyClick(field, k.key, k.modifiers);
        } else if (roll < 92) {
            const QString name = sheets[session.below(sheets.size())];
            action = "open " + name;
            p.openSheet(name);
            ++opened;
        } else if (roll < 97) {
            // The main window taking activation back from a sheet hides them all.
            action = "activate the main window";
            main.activateWindow();
            ++hidden;
        } else {
            action = "hide the sheets";
            main.hideForms();
            ++hidden;
        }
        if (step % PrintEvery == 0) {
            // Cycles through the sheets in order, one per print: step 400 prints the sheet at
            // index 1, step 800 the one at index 2, wrapping at the number of sheets.
            const QString name = sheets[(step / PrintEvery) % sheets.size()];
            action += " and print " + name;
            const QString page = pages.filePath(QString("page-%1.pdf").arg(step));
            QVERIFY2(printToPdf(p.sheet(name), page), qPrintable(action));
            // A page of 1000 bytes or less counts as a failed print.
            QVERIFY2(QFileInfo(page).size() > 1000, qPrintable(action));
            ++printed;
        }
        // Lets queued events run, so the checks below see the step's full effect.
        QCoreApplication::processEvents();

        // Each failure message names the step, the action and the field's text in visible form, so
        // the failing step can be found in a rerun.
        const QString where = QString("step %1: %2; field \"%3\"").arg(step).arg(action, visible(field->toPlainText()));
        QVERIFY2(warnings.isEmpty(), qPrintable(where + "; Qt warned: " + warnings.join(" | ")));
        const std::string text = field->toPlainText().toStdString();
        // The field may be empty or hold 1 to 3 digits with a value from 1 to 800; "0" and "900"
        // both fail.
        const bool acceptable =
            text.empty() || (text.size() <= 3 && isDigitText(text) && heightValue(text) >= 1 && heightValue(text) <= 800);
        QVERIFY2(acceptable, qPrintable(where));
        // The entry's last accepted text must equal the field, so no refused edit stays on screen.
        QVERIFY2(main.heightEntry().lastAcceptedText() == text, qPrintable(where));
        // The expected area is computed from the field's height by the same functions the window
        // uses, for an empty field too.
        const QString area = QString::fromStdString(
            displayText(computeKiteDimensions(heightValue(text)).SailArea, DisplayPattern::AreaOneDecimal,
                        separator.toStdString()));
        QVERIFY2(p.window("Main").content().caption("ValueArea") == area,
                 qPrintable(where + "; area shows " + p.window("Main").content().caption("ValueArea") + ", not " + area));
        // Counts the steps that changed the text and the distinct texts seen, for the checks at
        // the end.
        if (field->toPlainText() != before) ++changed;
        texts.insert(field->toPlainText());
    }
    qInfo("%d steps in %.1f s: the field changed in %d, showing %d different texts; %d sheet openings, "
          "%d hidings, %d pages printed",
          Steps, clock.elapsed() / 1000.0, changed, int(texts.size()), opened, hidden, printed);
    // A session that hardly reached the field would prove little.
    QVERIFY(changed > Steps / 10);
    // More than 200 different texts must have appeared, so the field did not stay in a few states.
    QVERIFY(texts.size() > 200);
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
