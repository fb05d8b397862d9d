/*
 * Gathers what many tests share: the names of the sheets and windows, walks of the accessibility
 * tree, element lookup, printing a sheet and reading the page back as an image, running the
 * program as a child process, and a listener for accessibility notifications. whenModal and
 * cancelProgressWhenShown do not wait: each starts a 10 ms timer that only fires from the event
 * loop, so it must be set up before the call that opens the modal window and blocks in exec(). A
 * NotificationListener takes over Qt's single accessibility update handler until stop(), so one
 * listens at a time.
 */
#include "support.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "page_progress_dialog.h"
#include "program_windows.h"

namespace tarvel::test {

// In the order programSheets() gives them, each the UTF-8 name of its sheet's table.
QStringList sheetNames() {
    QStringList names;
    for (const ProgramSheet& sheet : programSheets()) names << QString::fromUtf8(sheet.table().name);
    return names;
}

// "Main" comes first and is the only name that topLevelOf maps to the main window.
QStringList windowNames() { return QStringList{"Main"} + sheetNames(); }

// Every name but "Main" goes to program.sheet.
QWidget* topLevelOf(Program& program, const QString& window) {
    return window == "Main" ? static_cast<QWidget*>(&program.mainWindow()) : &program.sheet(window);
}

namespace {

// Depth first, each interface before its children; a child index that yields no interface is
// skipped.
void collect(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out) {
    out << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i)) collect(child, out);
}

}  // namespace

QList<QAccessibleInterface*> accessibleTree(QWidget* topLevel) {
    QList<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(topLevel), all);
    return all;
}

void typeHeight(Program& program, const QString& text) { program.mainWindow().heightField()->setPlainText(text); }

// The first element with the name, or null when none has it.
const SheetElement* elementNamedIfAny(const ElementView& view, const QString& name) {
    for (const SheetElement& e : view.content().elements())
        if (e.name == name) return &e;
    return nullptr;
}

const SheetElement& elementNamed(const ElementView& view, const QString& name) {
    const SheetElement* e = elementNamedIfAny(view, name);
    // qFatal ends the whole test run, not just the test, and names the window it searched.
    if (!e) qFatal("%s has no element named \"%s\"", qPrintable(view.content().windowName()), qPrintable(name));
    return *e;
}

// The table keeps blue in the high byte and red in the low one: 0x0000FF gives red 255, green 0,
// blue 0.
QColor tableColour(quint32 bbggrr) {
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

bool printToPdf(const Sheet& sheet, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return sheet.printTo(printer);
}

bool pdfRasteriserInstalled() { return !QStandardPaths::findExecutable("pdftoppm").isEmpty(); }

// An empty error string means success. The folder and the PDF are deleted on return, but the
// QImage has already read the PNG.
PrintedPage printAndRasterise(const Sheet& sheet, int dotsPerInch) {
    QTemporaryDir dir;
    if (!dir.isValid()) return {{}, "no temporary folder: " + dir.errorString()};
    const QString pdf = dir.filePath("page.pdf");
    if (!printToPdf(sheet, pdf)) return {{}, sheet.content().windowName() + " could not begin printing to " + pdf};
    const QString base = dir.filePath("page");
    QProcess rasteriser;
    // With -singlefile pdftoppm writes base.png with no page number appended, which is the name
    // read back below.
    rasteriser.start("pdftoppm", {"-r", QString::number(dotsPerInch), "-png", "-singlefile", pdf, base});
    if (!rasteriser.waitForFinished(60000)) return {{}, "pdftoppm did not finish: " + rasteriser.errorString()};
    if (rasteriser.exitStatus() != QProcess::NormalExit || rasteriser.exitCode() != 0)
        return {{}, QString("pdftoppm failed with status %1: %2")
                        .arg(rasteriser.exitCode())
                        .arg(QString::fromLocal8Bit(rasteriser.readAllStandardError()))};
    const QImage page(base + ".png");
    if (page.isNull()) return {{}, "pdftoppm wrote no readable page"};
    return {page, {}};
}

// A pixel is ink when any channel is below 240. The box is the union of such pixels: ink at (3,5)
// and (10,2) gives x 3 to 10 and y 2 to 5. A blank image gives an empty QRect.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 240 || c.green() < 240 || c.blue() < 240) box |= QRect(x, y, 1, 1);
        }
    return box;
}

namespace {

// Closes a modal window as its Cancel would, so that its exec() returns.
void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
}

// The test function and data row running now, to tell whether one is over.
QByteArray runningTest() {
    return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

}  // namespace

// Polls every 10 ms until a modal of the wanted class is active, the deadline passes, or another
// test or data row has begun. modalKind is captured by reference, so it must outlive the timer, as
// a class's staticMetaObject does.
void whenModal(const QMetaObject& modalKind, const std::function<void(QWidget*)>& act, int waitMs) {
    auto* poll = new QTimer;
    const QByteArray test = runningTest();
    const QDeadlineTimer deadline(waitMs);
    QObject::connect(poll, &QTimer::timeout, [poll, act, test, deadline, &modalKind, waitMs] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && modalKind.cast(modal);
        if (!found && !deadline.hasExpired() && runningTest() == test) return;
        poll->stop();
        poll->deleteLater();
        // The test that asked is over: nothing is reported, so no failure lands on a test that did
        // not ask for this modal.
        if (runningTest() != test) return;
        if (!found) {
            QTest::qFail(qPrintable(QString("no modal %1 appeared within %2 ms%3")
                                        .arg(modalKind.className())
                                        .arg(waitMs)
                                        .arg(modal ? QString(", a %1 was shown instead").arg(modal->metaObject()->className())
                                                   : QString())),
                         __FILE__, __LINE__);
            // A wrong modal is closed so that its exec() returns and the test does not hang.
            if (modal) closeModal(modal);
            return;
        }
        // act may delete the modal; the QPointer then becomes null and the later close is skipped.
        const QPointer<QWidget> shown = modal;
        act(modal);
        // When act made the test fail and left the modal open, it is closed so the caller's exec()
        // can return.
        if (QTest::currentTestFailed() && shown && shown->isVisible()) closeModal(shown);
    });
    poll->start(10);
}

ProgramRun runProgram(const QString& executable, const QStringList& arguments, const QString& workingFolder,
                      const QHash<QString, QString>& environment, const QString& standardOutputFile) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child is given no display unless environment puts these back; that is why environment is
    // applied after the removal.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    for (auto it = environment.begin(); it != environment.end(); ++it) env.insert(it.key(), it.value());
    program.setProcessEnvironment(env);
    if (!workingFolder.isEmpty()) program.setWorkingDirectory(workingFolder);
    if (!standardOutputFile.isEmpty()) program.setStandardOutputFile(standardOutputFile);
    program.start(executable, arguments);
    // Generous: the largest files, in the sanitizer build on a busy machine,
    // take a minute or more. A run given up on says so.
    constexpr int limitMs = 180000;
    const bool finished = program.waitForFinished(limitMs);
    // Killed, then waited for again, so the process is reaped and its output and status can still
    // be read.
    if (!finished) {
        program.kill();
        program.waitForFinished();
    }
    ProgramRun run;
    // A crash or a kill yields -1, never an exit code.
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    if (!finished) run.err += QString("(the test stopped %1 after %2 s)").arg(executable).arg(limitMs / 1000);
    return run;
}

// suggested gets the dialog's folder joined with its proposed name, read before path replaces that
// name.
void answerSaveDialog(QWidget* modal, const QString& path, QString* suggested) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(files, modal->metaObject()->className());
    QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
    auto* name = files->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    if (suggested) *suggested = files->directory().filePath(name->text());
    name->setText(path);
    static_cast<QDialog*>(files)->accept();  // public in QDialog, QFileDialog's own runs
}

// A shown-after delay of 0 makes the dialog appear at once. It polls for up to 1000 ticks of 10
// ms, about 10 s, for a progress dialog whose label reads "page N of M", as in "page 2 of 5".
void cancelProgressWhenShown(bool* cancelled) {
    PageProgressDialog::setShownAfterMs(0);
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, cancelled] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        const bool counted = progress && progress->labelText().contains(QRegularExpression("page \\d+ of \\d+"));
        if (!counted && ++*tries < 1000) return;
        poll->stop();
        poll->deleteLater();
        // The usual delay is restored whether or not the dialog was found, so later tests see it
        // unchanged.
        PageProgressDialog::setShownAfterMs(PageProgressDialog::usualShownAfterMs);
        if (!counted) return;
        progress->cancel();
        if (cancelled) *cancelled = true;
    });
    poll->start(10);
}

namespace {
// The update handler is a plain function with no object, so it reaches the listener through this
// pointer; only the latest listener constructed receives events.
NotificationListener* activeListener = nullptr;
}  // namespace

// The handler that was installed before is kept, so stop() can put it back.
NotificationListener::NotificationListener() {
    activeListener = this;
    previous_ = QAccessible::installUpdateHandler(&NotificationListener::listen);
    listening_ = true;
}

// Calling it again does nothing, so stopping explicitly and then destroying the listener restores
// the handler once.
void NotificationListener::stop() {
    if (!listening_) return;
    QAccessible::installUpdateHandler(previous_);
    listening_ = false;
    activeListener = nullptr;
}

QStringList NotificationListener::messages() const {
    QStringList all;
    for (const Heard& h : heard_) all << h.message;
    return all;
}

// Only the showing of an interface with the Notification role counts; each is recorded with its
// unique id, its name and its parent's object, or null when it has no parent.
void NotificationListener::listen(QAccessibleEvent* event) {
    if (!activeListener || event->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface || iface->role() != QAccessible::Notification) return;
    activeListener->heard_.push_back({QAccessible::uniqueId(iface), iface->text(QAccessible::Name),
                                      iface->parent() ? iface->parent()->object() : nullptr});
}

}  // namespace tarvel::test
