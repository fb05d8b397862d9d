// File > "Size from Area…" and File > "Save Line Cut List…" in the running
// calculator: the dialogs driven from the keyboard, the height typed in
// through the height entry rules, what the main window then says, and the
// cut list written at the typed height.
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "number_dialog.h"
#include "program.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

// Searches each top-level menu of the main window's menu bar for an action whose text, with
// mnemonic ampersands removed, equals the given text. It returns null when nothing matches, and
// the callers call trigger() straight on the result.
QAction* fileCommand(Program& program, const QString& text) {
    for (QAction* menu : program.mainWindow().menuBar()->actions())
        if (menu->menu())
            for (QAction* action : menu->menu()->actions())
                if (action->text().remove('&') == text) return action;
    return nullptr;
}

// Types over the spin box's number as a user does, then presses Enter.
void typeNumber(NumberDialog* dialog, const QString& text) {
    // A failing check below returns from this helper only; the test records the failure and goes
    // on.
    QDoubleSpinBox* field = dialog->spinBox();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(QApplication::focusWidget(), field);
    // Selecting all and pressing Backspace empties the field first, so the typed text is the whole
    // entry and is not added to the value the dialog opens with.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // Return accepts only a valid value; an invalid one leaves the dialog open, as
    // dialogSaysItsRangeAndUnit checks.
    QTest::keyClick(field, Qt::Key_Return);
}

// Reads a caption from the "Main" window's content by label name, such as "ValueArea" for the area
// readout.
QString mainCaption(Program& program, const QString& label) {
    return program.window("Main").content().caption(label);
}

// -layout keeps each row of the cut list on one line, which the row pattern in
// cutListAtTheTypedHeight relies on, and "-" sends the text to standard output. qFatal ends the
// whole test run, not one test, if the tool times out after 60 s or exits non-zero.
QString pdfText(const QString& pdf) {
    QProcess tool;
    tool.start("pdftotext", {"-layout", pdf, "-"});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) qFatal("pdftotext failed on %s", qPrintable(pdf));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace

class TestSizeFromArea : public QObject {
    Q_OBJECT
private slots:
    void areaTypesTheClosestHeight_data();
    void areaTypesTheClosestHeight();
    void dialogSaysItsRangeAndUnit();
    void tabReachesEveryControl();
    void cancelLeavesTheHeight();
    void messageGoesWithTheNextHeight();
    void cutListAtTheTypedHeight_data();
    void cutListAtTheTypedHeight();
    void cutListCancelledWritesNothing();
};

// Rows: what is typed into the area field, the height then in the field, and
// what the main window says. A digit that would take the area out of range
// is refused as it is typed; a text that is no area keeps the dialog open.
void TestSizeFromArea::areaTypesTheClosestHeight_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("said");
    QTest::newRow("3 m²") << "3" << "158" << "3.0 m²: panel A 158 cm, area 3.0 m²";
    QTest::newRow("0.5 m²") << "0.5" << "64" << "0.5 m²: panel A 64 cm, area 0.5 m²";
    QTest::newRow("2.75 m², two decimals") << "2.75" << "151" << "2.75 m²: panel A 151 cm, area 2.8 m²";
    QTest::newRow("10 m²") << "10" << "288" << "10.0 m²: panel A 288 cm, area 10.0 m²";
    QTest::newRow("the largest") << "77.3" << "800" << "77.3 m²: panel A 800 cm, area 77.3 m²";
    QTest::newRow("77.31 loses its last digit") << "77.31" << "800" << "77.3 m²: panel A 800 cm, area 77.3 m²";
    QTest::newRow("100 loses its last digit") << "100" << "288" << "10.0 m²: panel A 288 cm, area 10.0 m²";
    QTest::newRow("the smallest") << "0.01" << "9" << "0.01 m²: panel A 9 cm, area 0.0 m²";
}

void TestSizeFromArea::areaTypesTheClosestHeight() {
    QFETCH(QString, typed);
    QFETCH(QString, height);
    QFETCH(QString, said);
    Program program;
    // A height typed first gives each row a known height to move away from, so a field left
    // unchanged would show.
    typeHeight(program, "40");
    // The handler is registered before the command runs, since the dialog opens inside trigger().
    whenModal<NumberDialog>([&](NumberDialog* dialog) { typeNumber(dialog, typed); });
    fileCommand(program, "Size from Area…")->trigger();
    MainWindow& main = program.mainWindow();
    // Row "100 loses its last digit": the field refuses the third digit because 100 is over 77.30,
    // so "10" is entered and gives 288 cm.
    QCOMPARE(main.heightField()->toPlainText(), height);
    // The height entry's last accepted text must match the field as well, so the height went
    // through the same entry rules as a typed one.
    QCOMPARE(QString::fromStdString(main.heightEntry().lastAcceptedText()), height);
    // Every window has been refreshed for it, as for a typed height.
    QCOMPARE(program.window("frmClassicBridling").content().caption("Answer"), height);
    // The ValueArea caption, at one decimal, must be the area the message ends with. For "2.75"
    // that is 2.8, the area of 151 cm, not the typed 2.75.
    QVERIFY(said.contains("area " + mainCaption(program, "ValueArea") + " m²"));
    // toldMessage is null until a message has been given, so it is checked before its text is
    // read.
    QVERIFY(main.toldMessage());
    QCOMPARE(main.toldMessage()->text(), said);
    QVERIFY(main.toldMessage()->isVisibleTo(&main));
}

void TestSizeFromArea::dialogSaysItsRangeAndUnit() {
    Program program;
    typeHeight(program, "100");
    QStringList labels;
    QString name, description, suffix, started;
    // Both flags start opposite to the expected outcome, so a handler that never ran fails the
    // checks below.
    bool okWithZero = true, openAfterEnter = false;
    whenModal<NumberDialog>([&](NumberDialog* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
        QDoubleSpinBox* field = dialog->spinBox();
        name = field->accessibleName();
        description = field->accessibleDescription();
        suffix = field->suffix();
        // cleanText leaves out the " m²" suffix, giving only the number the dialog opens with.
        started = field->cleanText();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, "0");
        // 0 is below the 0.01 minimum, so OK must be disabled while 0 is in the field.
        okWithZero = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
        QTest::keyClick(field, Qt::Key_Return);  // refused: the dialog stays
        openAfterEnter = dialog->isVisible();
        // Without this the refused dialog would stay open and trigger() would not return.
        dialog->reject();
    });
    fileCommand(program, "Size from Area…")->trigger();
    QCOMPARE(labels, (QStringList{"Sail area, m²", "From 0.01 to 77.30 m²"}));
    QCOMPARE(name, QString("Sail area, m²"));
    QCOMPARE(description, QString("From 0.01 to 77.30 m²"));
    QCOMPARE(suffix, QString(" m²"));
    QCOMPARE(started, QString("1.21"));  // the current kite's area
    QVERIFY(!okWithZero);
    QVERIFY(openAfterEnter);
    // Neither the refused value nor the cancel may change the height of 100.
    QCOMPARE(program.mainWindow().heightField()->toPlainText(), QString("100"));
}

// From the field, Tab goes to OK and Cancel and back to the field.
void TestSizeFromArea::tabReachesEveryControl() {
    Program program;
    QStringList reached;
    whenModal<NumberDialog>([&](NumberDialog* dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Three Tab presses from the field. Each focused widget is recorded by its button text
        // without ampersands, or by object name if it is not a push button. The fourth entry shows
        // the focus back on the field.
        for (int i = 0; i < 3; ++i) {
            QWidget* focus = QApplication::focusWidget();
            reached << (qobject_cast<QPushButton*>(focus) ? qobject_cast<QPushButton*>(focus)->text().remove('&')
                                                          : focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        reached << QApplication::focusWidget()->objectName();
        dialog->reject();
    });
    fileCommand(program, "Size from Area…")->trigger();
    QCOMPARE(reached, (QStringList{"NumberField", "OK", "Cancel", "NumberField"}));
}

void TestSizeFromArea::cancelLeavesTheHeight() {
    Program program;
    typeHeight(program, "123");
    whenModal<NumberDialog>([&](NumberDialog* dialog) {
        // A value is set before Escape, so cancelling must discard a changed value, not only an
        // untouched one.
        dialog->spinBox()->setValue(5);
        QTest::keyClick(dialog->spinBox(), Qt::Key_Escape);
    });
    fileCommand(program, "Size from Area…")->trigger();
    QCOMPARE(program.mainWindow().heightField()->toPlainText(), QString("123"));
    // No message object is created when the dialog is cancelled.
    QCOMPARE(program.mainWindow().toldMessage(), nullptr);
}

void TestSizeFromArea::messageGoesWithTheNextHeight() {
    Program program;
    whenModal<NumberDialog>([&](NumberDialog* dialog) { typeNumber(dialog, "5"); });
    fileCommand(program, "Size from Area…")->trigger();
    MainWindow& main = program.mainWindow();
    // An area of 5 m² gives a height of 204 cm.
    QCOMPARE(main.heightField()->toPlainText(), QString("204"));
    QVERIFY(main.toldMessage()->isVisibleTo(&main));
    typeHeight(program, "20");
    // Typing a new height hides the message that came with the area's height.
    QVERIFY(!main.toldMessage()->isVisibleTo(&main));
}

// Rows: height typed, allowance typed, a finished length of the sheets and
// the cutting length it gives (A2 to A8 of the classic bridle).
void TestSizeFromArea::cutListAtTheTypedHeight_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("allowance");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<QString>("cut");
    // An empty allowance means the offered value is accepted with Return alone. The cut is the
    // finished length plus twice the allowance: 184.4 + 2 × 5 = 194.4, 184.4 + 2 × 12.5 = 209.4,
    // and 983.2 + 0 = 983.2.
    QTest::newRow("150 cm, 5 cm as offered") << "150" << "" << "184.4" << "194.4";
    QTest::newRow("150 cm, 12.5 cm") << "150" << "12.5" << "184.4" << "209.4";
    QTest::newRow("800 cm, none") << "800" << "0" << "983.2" << "983.2";
}

void TestSizeFromArea::cutListAtTheTypedHeight() {
    QFETCH(QString, height);
    QFETCH(QString, allowance);
    QFETCH(QString, finished);
    QFETCH(QString, cut);
    Program program;
    typeHeight(program, height);
    QTemporaryDir dir;
    QString offered, suggested;
    // The file dialog's handler is registered inside the number dialog's handler, before Return
    // accepts the allowance, since the file dialog follows it.
    whenModal<NumberDialog>([&](NumberDialog* dialog) {
        offered = dialog->spinBox()->text();
        whenModal<QFileDialog>([&](QFileDialog* files) {
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            suggested = QFileInfo(name->text()).fileName();
            // The name is given without an extension; the check below expects lines.pdf, so ".pdf"
            // is added to it.
            name->setText(dir.filePath("lines"));
            static_cast<QDialog*>(files)->accept();
        });
        if (allowance.isEmpty()) QTest::keyClick(dialog->spinBox(), Qt::Key_Return);
        else typeNumber(dialog, allowance);
    });
    fileCommand(program, "Save Line Cut List…")->trigger();
    QCOMPARE(offered, QString("5.0 cm"));
    // The suggested name carries the typed height, e.g. tarvel-lines-150cm.pdf.
    QCOMPARE(suggested, "tarvel-lines-" + height + "cm.pdf");
    // The directory must hold exactly this file, so nothing else was written.
    QCOMPARE(entries(dir.path()), QStringList{"lines.pdf"});
    const QString text = pdfText(dir.filePath("lines.pdf"));
    QVERIFY2(text.contains("Panel A height " + height + " cm"), qPrintable(text));
    // The A2 to A8 row must show the finished length, one more number, the cut length and 14,
    // separated by the spaces -layout writes. The lengths are escaped so their dots match only a
    // literal dot.
    const QRegularExpression row("A2, A3, A4, A5, A6, A7, A8 +" + QRegularExpression::escape(finished) + " +[0-9.]+ +" +
                                 QRegularExpression::escape(cut) + " +14\\b");
    QVERIFY2(row.match(text).hasMatch(), qPrintable(text));
    QVERIFY2(text.contains("Check list: finished lengths of the tied bridle"), qPrintable(text));
}

void TestSizeFromArea::cutListCancelledWritesNothing() {
    Program program;
    typeHeight(program, "150");
    // A file dialog after the cancel would hold the command until this closes it.
    bool fileDialogShown = false;
    // With guard as the timer's context, the callback is dropped when guard is destroyed at the
    // end of the test, so it cannot run later on the local variables it captures.
    QObject guard;
    QTimer::singleShot(1500, &guard, [&] {
        // If no file dialog follows the cancel, trigger() returns before the timer fires and the
        // checks run at once. A file dialog would block the command until this closes it and sets
        // the flag.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            fileDialogShown = true;
            modal->close();
        }
    });
    whenModal<NumberDialog>([&](NumberDialog* dialog) { dialog->reject(); });
    fileCommand(program, "Save Line Cut List…")->trigger();
    QVERIFY(!fileDialogShown);
    // No modal window may be left open once the command returns.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestSizeFromArea)
#include "test_size_from_area.moc"
