// Printing and saving a page when things go wrong, on a real desktop (X and
// metacity) with a real print server: a CUPS scheduler of this test's own,
// with a CUPS-PDF queue, reached through CUPS_SERVER, through each print
// system (print_system.h): libcups on a thread of its own, and QPrinter.
// Each row makes one fault happen (a queue that rejects jobs, a scheduler
// stopped with SIGSTOP before or during the job, one killed mid-request, one
// shut down or killed with or without a printer set up, a full disk, no print
// server, no printer) and acts as a user
// would, through the X server: clicks with xdotool on PRINT THIS PAGE, on
// the message's buttons, on the main window. Needs root: the
// CUPS-PDF backend runs as root, and the full disk is a tiny tmpfs mounted
// here. Every scheduler and mount is stopped or undone by this test.
#include <QtTest>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include "not_printed_reason.h"
#include "page_progress_dialog.h"
#include "paper.h"
#include "pattern_printing.h"
#include "twips.h"
#include "print_job.h"
#include "print_system.h"
#include "program.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

enum Fault {
    NoFault,
    NoPrintServer,
    ServerShutDown,            // set up with the printer, then ended before the program starts
    ServerKilled,              // set up with the printer, then killed (SIGKILL) before the program starts
    ServerShutDownNoPrinter,   // set up without a printer, then ended before the program starts
    NoDefaultPrinter,
    RejectingQueue,
    HangingServer,             // stopped before the program asks it anything
    ServerHangingBeforeTheJob, // stopped after naming the printer, before it makes the job
    ServerDiesMidRequest,
};
enum Answer { NoMessage, Decline, SaveOverOlderFile, SaveOnFullDisk };

const QString sheetName = "frmSail";
const QString pdfName = "Tarvel - Sail Layout.pdf";

QString run(const QString& program, const QStringList& arguments, int* status = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (status) *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

bool clickAt(QPoint global) {
    return QProcess::execute("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()),
                                         "click", "1"}) == 0;
}

bool clickButton(QAbstractButton* button) { return clickAt(button->mapToGlobal(button->rect().center())); }

// A window the user can click: mapped, exposed, and left where the window
// manager put it.
bool settled(QWidget* window) {
    if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed()) return false;
    const QPoint before = window->mapToGlobal(QPoint());
    QTest::qWait(150);
    return window->isVisible() && window->mapToGlobal(QPoint()) == before;
}

template <typename Widget>
Widget* shownTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Widget*>(w); found && found->isVisible()) return found;
    return nullptr;
}

// Runs `act` once on the first shown top-level widget of that type that
// `matches`, looked for every 50 ms while the test goes on (a dialog that
// runs its own event loop keeps the test's code waiting until it is closed).
// The polls of the running test function: one that never found its widget
// (a "not saved" message on a page that was saved) ends with the function,
// and never acts in the next one.
std::unique_ptr<QObject> pollsOfThisTest;

template <typename Widget>
void whenShown(std::function<bool(Widget*)> matches, std::function<void(Widget*)> act) {
    if (!pollsOfThisTest) pollsOfThisTest = std::make_unique<QObject>();
    auto* poll = new QTimer(pollsOfThisTest.get());
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll, matches, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<Widget*>(w);
            if (!shown || !shown->isVisible() || !matches(shown) || !settled(shown)) continue;
            poll->stop();
            poll->deleteLater();
            act(shown);
            return;
        }
    });
    poll->start();
}

// A CUPS scheduler of this test's own: its own configuration, spool and
// socket, so that neither the machine's scheduler nor another test's is
// touched. Started and stopped by its process id.
class PrintServer {
public:
    // `socket`: the same path for every scheduler of the run, for libcups
    // keeps the server it first reached on each thread (QPrinter prints on
    // the window thread).
    PrintServer(const QString& folder, const QString& socket) : root_(folder), socket_(socket) {}
    ~PrintServer() { stop(); }

    QString socket() const { return socket_; }
    qint64 pid() const { return process_.processId(); }

    QString start(bool withPrinter) {
        QDir().mkpath(root_ + "/etc/ppd");
        for (const char* sub : {"/etc/ssl", "/spool/tmp", "/cache", "/state", "/log"}) QDir().mkpath(root_ + sub);
        write("/etc/cups-files.conf", QString("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                              "CacheDir %1/cache\nStateDir %1/state\nAccessLog %1/log/access_log\n"
                                              "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                                              "SystemGroup root\n")
                                          .arg(root_));
        write("/etc/cupsd.conf", QString("Listen %1\nLogLevel info\nAccessLogLevel all\nBrowsing No\nWebInterface No\n"
                                         "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                         "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                         "  </Limit>\n</Policy>\n")
                                     .arg(socket()));
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start("/usr/sbin/cupsd", {"-f", "-c", root_ + "/etc/cupsd.conf", "-s", root_ + "/etc/cups-files.conf"});
        if (!process_.waitForStarted(5000)) return "cupsd does not start: " + process_.errorString();
        QElapsedTimer waited;
        waited.start();
        while (!run("lpstat", {"-r"}).contains("scheduler is running")) {
            if (waited.elapsed() > 10000) return "cupsd does not answer within 10 s: " + log();
            QTest::qWait(100);
        }
        if (!withPrinter) return {};
        int status = 0;
        const QString added = run("lpadmin", {"-p", "PDF", "-v", "cups-pdf:/", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-E"}, &status);
        if (status != 0) return "adding the CUPS-PDF queue: " + added;
        run("lpadmin", {"-d", "PDF"});
        if (!run("lpstat", {"-d"}).contains("system default destination: PDF")) return "PDF is not the default printer";
        return {};
    }

    // Ends it at once, the way a crash does: its socket stays behind.
    void kill() {
        process_.kill();
        process_.waitForFinished(5000);
    }

    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        ::kill(pid_t(pid()), SIGCONT);  // a stopped scheduler takes no other signal
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }

    // The highest job number the scheduler has given, 0 for none.
    int lastJob() const {
        int last = 0;
        static const QRegularExpression job("^PDF-(\\d+) ", QRegularExpression::MultilineOption);
        for (auto m = job.globalMatch(run("lpstat", {"-W", "all", "-o"})); m.hasNext();)
            last = std::max(last, m.next().captured(1).toInt());
        return last;
    }
    bool jobCompleted(int job) const {
        return run("lpstat", {"-W", "completed", "-o", "PDF"}).contains(QString("PDF-%1 ").arg(job));
    }
    // How many requests of that IPP operation the scheduler has answered.
    int answered(const QString& operation) const {
        QFile file(root_ + "/log/access_log");
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count(" " + operation.toUtf8() + " ")) : 0;
    }
    QString log() const {
        QFile file(root_ + "/log/error_log");
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(2000)) : QString();
    }

private:
    void write(const char* name, const QString& text) const {
        QFile file(root_ + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QString root_;
    QString socket_;
    QProcess process_;
};

// The page CUPS-PDF wrote for that job since then, into the printing user's
// folder; empty while there is none.
QString printedPage(int job, const QDateTime& since) {
    const QString folder = QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + "/PDF";
    for (const QFileInfo& f : QDir(folder).entryInfoList({QString("*-job_%1.pdf").arg(job)}, QDir::Files))
        if (f.lastModified() >= since && f.size() > 0) return f.filePath();
    return {};
}

// Stops the scheduler between the program's question for the printer and
// its request for the job. The job is asked for only after the page has
// been drawn again at the printer's size on the window thread, so the
// window thread is held, from the first event after the print job is
// made, until the scheduler has answered for the printer.
class StopServerBeforeTheJob : public QObject {
public:
    StopServerBeforeTheJob(const PrintServer& server, int lookupsBefore)
        : server_(server), lookupsBefore_(lookupsBefore) {}
    bool stopped() const { return stopped_; }
    QString problem() const { return problem_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Sent while the job is being made, before its print thread starts.
        if (event->type() == QEvent::ChildAdded && !held_) {
            held_ = true;
            QMetaObject::invokeMethod(this, [this] { hold(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void hold() {
        QElapsedTimer held;
        held.start();
        while (server_.answered("Get-Printer-Attributes") == lookupsBefore_ && held.elapsed() < 10000)
            QThread::msleep(20);
        if (server_.answered("Get-Printer-Attributes") == lookupsBefore_)
            problem_ = "the program did not ask for the printer";
        else
            stopped_ = ::kill(pid_t(server_.pid()), SIGSTOP) == 0;
    }

    const PrintServer& server_;
    int lookupsBefore_;
    bool held_ = false;
    bool stopped_ = false;
    QString problem_;
};

}  // namespace

class TestDesktopPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void faults_data();
    void faults();
    void pageThatCannotBeDrawn_data();
    void pageThatCannotBeDrawn();
    void manyPagesAreDrawnOnlyForAPrinter_data();
    void manyPagesAreDrawnOnlyForAPrinter();
    void cancelledPatternDrawingPrintsNothing();

private:
    Sheet& sheet() { return program->sheet(sheetName); }
    void showSheet();
    void clickPrintLabel();
    void clickMainWindow();
    // The steps of faults().
    void setUpServer(Fault fault, int& jobsBefore);
    void printWhileTheServerFails(Fault fault);
    void checkWindowsAnswerMeanwhile();
    void checkPrintedSilently(int jobsBefore, const QDateTime& started);
    void saveInstead(QMessageBox* box, bool onFullDisk);
    void chooseFileWhenAsked(const QString& target, QString& failure);
    void checkOlderFileKept(const QString& target, const QByteArray& older, const QString& failure);
    void checkNothingPrintsOnWakingUp(Fault fault, int jobsBefore, const QDateTime& started);

    std::unique_ptr<QTemporaryDir> sockets;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<PrintServer> server;
    std::unique_ptr<Program> program;
    QString fullDisk;  // a mount point, while mounted
};

void TestDesktopPrinting::initTestCase() {
    if (geteuid() != 0) QSKIP("needs root: the CUPS-PDF backend runs as root and the full disk is a tmpfs mount");
    for (const char* tool : {"/usr/sbin/cupsd", "lpadmin", "lpstat", "cupsreject", "xdotool", "pdfinfo", "mount"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty() || QFile::exists(tool),
                 qPrintable(QString("%1 is not installed").arg(tool)));
    sockets = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tarvel-cups-XXXXXX");
    QVERIFY(sockets->isValid());
    // The program, the lp tools and the print thread all ask this test's scheduler.
    qputenv("CUPS_SERVER", sockets->filePath("cups.sock").toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

void TestDesktopPrinting::init() {
    // The print filters run as the lp user and must reach the spool.
    work = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tarvel-printing-XXXXXX");
    QVERIFY(work->isValid());
    QFile::setPermissions(work->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    server = std::make_unique<PrintServer>(work->path() + "/cups", sockets->filePath("cups.sock"));
    // The scheduler's configuration is this computer's: the program reads
    // there whether printers are set up.
    qputenv("CUPS_SERVERROOT", (work->path() + "/cups/etc").toLocal8Bit());
}

void TestDesktopPrinting::cleanup() {
    pollsOfThisTest.reset();
    // The program first: its print thread lets go of a stopped scheduler.
    program.reset();
    server.reset();
    // A killed scheduler leaves its socket behind.
    QFile::remove(sockets->filePath("cups.sock"));
    if (!fullDisk.isEmpty()) QCOMPARE(QProcess::execute("umount", {fullDisk}), 0);
    fullDisk.clear();
    work.reset();
    setPrintSystem(PrintSystem::Cups);
}

// The main window, and the sheet beside it, as the user opens it.
void TestDesktopPrinting::showSheet() {
    program = std::make_unique<Program>();
    MainWindow& main = program->mainWindow();
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTRY_VERIFY(main.frameGeometry().height() > main.geometry().height());
    program->openSheet(sheetName);
    QVERIFY(QTest::qWaitForWindowExposed(&sheet()));
    QTRY_VERIFY(sheet().isActiveWindow());
    QTRY_VERIFY(settled(&sheet()));
}

void TestDesktopPrinting::clickPrintLabel() {
    const SheetElement& label = elementNamed(sheet(), QString::fromUtf8(sheet().content().table().printLabel));
    QVERIFY(clickAt(sheet().mapToGlobal(pixelRect(label.box).center())));
}

// The middle of the main window's title bar, as a user brings it back.
void TestDesktopPrinting::clickMainWindow() {
    MainWindow& main = program->mainWindow();
    const QRect frame = main.frameGeometry();
    const int titleBar = main.geometry().top() - frame.top();
    QVERIFY(titleBar > 4);
    QVERIFY(clickAt(QPoint(frame.center().x(), frame.top() + titleBar / 2)));
}

void TestDesktopPrinting::faults_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");

    const QString offer = "\n\nSave the page as a PDF file instead?";
    const QString noPrinter = "No printer is set up on this computer, so the page was not printed." + offer;
    const QString notRunning =
        "The print server is not running, so the page was not printed. To start it, run: sudo service cups start" +
        offer;
    const QString refused =
        "The printer PDF refused the page, so it was not printed. The print server says: Destination \"PDF\" is "
        "not accepting jobs. (server-error-not-accepting-jobs)" + offer;
    const int cups = int(PrintSystem::Cups);
    const int qprinter = int(PrintSystem::QPrinter);
    QTest::newRow("printed") << cups << int(NoFault) << int(NoMessage) << QString();
    QTest::newRow("no print server; saved over an older file") << cups << int(NoPrintServer) << int(SaveOverOlderFile) << noPrinter;
    QTest::newRow("no default printer") << cups << int(NoDefaultPrinter) << int(Decline) << noPrinter;
    QTest::newRow("queue rejects jobs") << cups << int(RejectingQueue) << int(Decline) << refused;
    QTest::newRow("server hangs (SIGSTOP)")
        << cups << int(HangingServer) << int(Decline)
        << QString("The print server did not answer within %1 seconds, so the page was not printed. Should it answer "
                   "later, the job is cancelled there and the page does not print.")
                   .arg(PrintJob::DefaultTimeLimitMs / 1000) + offer;
    QTest::newRow("server hangs before making the job (SIGSTOP), wakes up later")
        << cups << int(ServerHangingBeforeTheJob) << int(Decline)
        << QString("The print server did not answer within %1 seconds, so the page was not printed. Should it answer "
                   "later, the job is cancelled there and the page does not print.")
                   .arg(PrintJob::DefaultTimeLimitMs / 1000) + offer;
    QTest::newRow("server dies mid-request (SIGKILL)")
        << cups << int(ServerDiesMidRequest) << int(Decline)
        << "The print server stopped while the page was being handed to it, so the page was not printed." + offer;
    QTest::newRow("full disk") << cups << int(NoPrintServer) << int(SaveOnFullDisk) << noPrinter;
    // A print server that cannot be reached while a printer is set up is
    // told apart from a computer with no printer at all.
    QTest::newRow("print server shut down") << cups << int(ServerShutDown) << int(Decline) << notRunning;
    QTest::newRow("print server killed; saved over an older file")
        << cups << int(ServerKilled) << int(SaveOverOlderFile) << notRunning;
    QTest::newRow("print server shut down, no printer set up")
        << cups << int(ServerShutDownNoPrinter) << int(Decline) << noPrinter;
    // QPrinter waits for the print server on the window thread: no row
    // stops the server in the middle of the job.
    QTest::newRow("QPrinter: printed") << qprinter << int(NoFault) << int(NoMessage) << QString();
    QTest::newRow("QPrinter: no print server") << qprinter << int(NoPrintServer) << int(Decline) << noPrinter;
    QTest::newRow("QPrinter: print server shut down") << qprinter << int(ServerShutDown) << int(Decline) << notRunning;
    QTest::newRow("QPrinter: print server killed; saved over an older file")
        << qprinter << int(ServerKilled) << int(SaveOverOlderFile) << notRunning;
    QTest::newRow("QPrinter: print server shut down, no printer set up")
        << qprinter << int(ServerShutDownNoPrinter) << int(Decline) << noPrinter;
    QTest::newRow("QPrinter: no default printer") << qprinter << int(NoDefaultPrinter) << int(Decline) << noPrinter;
    QTest::newRow("QPrinter: queue rejects jobs") << qprinter << int(RejectingQueue) << int(Decline) << refused;
}

// Each step below returns early with the test failed when a check fails;
// faults() then stops.
void TestDesktopPrinting::faults() {
    QFETCH(int, system);
    QFETCH(int, fault);
    QFETCH(int, answer);
    QFETCH(QString, message);

    int jobsBefore = 0;
    setUpServer(Fault(fault), jobsBefore);
    if (QTest::currentTestFailed()) return;
    // File times have whole seconds on some file systems.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    setPrintSystem(PrintSystem(system));

    showSheet();
    printWhileTheServerFails(Fault(fault));
    if (QTest::currentTestFailed()) return;

    if (answer == NoMessage) return checkPrintedSilently(jobsBefore, started);

    // Not printed: the message says why and offers the page as a PDF file.
    QMessageBox* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = shownTopLevel<QMessageBox>()), PrintJob::DefaultTimeLimitMs + 5000);
    QCOMPARE(box->text(), message);
    qInfo("message: \"%s\"", qPrintable(box->text()));
    QTRY_VERIFY(settled(box));

    if (answer == Decline) {
        QVERIFY(clickButton(box->button(QMessageBox::Cancel)));
        QTRY_VERIFY(!shownTopLevel<QMessageBox>());
    } else {
        saveInstead(box, answer == SaveOnFullDisk);
        if (QTest::currentTestFailed()) return;
    }

    if (fault == HangingServer || fault == ServerHangingBeforeTheJob) {
        checkNothingPrintsOnWakingUp(Fault(fault), jobsBefore, started);
        if (QTest::currentTestFailed()) return;
    }
    // A refused job leaves no job behind either.
    if (fault == RejectingQueue || fault == NoDefaultPrinter) QCOMPARE(server->lastJob(), jobsBefore);
}

// The scheduler as the row wants it before the program starts; `jobsBefore`
// is the highest job number it has given.
void TestDesktopPrinting::setUpServer(Fault fault, int& jobsBefore) {
    if (fault != NoPrintServer) {
        const QString problem = server->start(fault != NoDefaultPrinter && fault != ServerShutDownNoPrinter);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    if (fault == RejectingQueue) QCOMPARE(QProcess::execute("cupsreject", {"PDF"}), 0);
    jobsBefore = fault == NoPrintServer ? 0 : server->lastJob();
    if (fault == ServerShutDown || fault == ServerShutDownNoPrinter) server->stop();
    if (fault == ServerKilled) {
        server->kill();
        // The socket is there, and nothing answers on it.
        QVERIFY(QFileInfo::exists(server->socket()));
    }
}

// A click on PRINT THIS PAGE, with the scheduler stopped or killed at the
// moment the row wants.
void TestDesktopPrinting::printWhileTheServerFails(Fault fault) {
    if (fault == HangingServer || fault == ServerDiesMidRequest) QCOMPARE(::kill(pid_t(server->pid()), SIGSTOP), 0);
    std::unique_ptr<StopServerBeforeTheJob> stopper;
    if (fault == ServerHangingBeforeTheJob) {
        // That needs the page drawn again at the printer's size.
        const QPageLayout cupsPdfPage(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        QVERIFY2(!regionalPageLayout().isEquivalentTo(cupsPdfPage),
                 "this row needs the page drawn again at the printer's size");
        stopper = std::make_unique<StopServerBeforeTheJob>(*server, server->answered("Get-Printer-Attributes"));
        sheet().installEventFilter(stopper.get());
    }
    clickPrintLabel();
    if (stopper) {
        QTRY_VERIFY2(stopper->stopped() || !stopper->problem().isEmpty(), "no print job was made");
        QVERIFY2(stopper->stopped(), qPrintable(stopper->problem()));
        sheet().removeEventFilter(stopper.get());
    }
    const bool hangs = fault == HangingServer || fault == ServerHangingBeforeTheJob;
    // A stopped scheduler holds the job in the middle of being handed over.
    if (hangs || fault == ServerDiesMidRequest) QTRY_VERIFY(sheet().findChild<PrintJob*>());
    if (hangs) checkWindowsAnswerMeanwhile();
    if (fault == ServerDiesMidRequest) {
        QTest::qWait(300);
        QVERIFY(sheet().findChild<PrintJob*>());
        QCOMPARE(::kill(pid_t(server->pid()), SIGKILL), 0);
    }
}

// While the print server hangs, the program answers the user.
void TestDesktopPrinting::checkWindowsAnswerMeanwhile() {
    QTest::qWait(300);
    QElapsedTimer answered;
    answered.start();
    clickMainWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!sheet().isVisible(), 1000);
    qInfo("while the print server hangs, a click on the main window hid the sheet after %lld ms", answered.elapsed());
    QVERIFY(sheet().findChild<PrintJob*>());
    QVERIFY(!shownTopLevel<QMessageBox>());
}

// Printed: silent, and the page comes out of the printer.
void TestDesktopPrinting::checkPrintedSilently(int jobsBefore, const QDateTime& started) {
    QTRY_VERIFY_WITH_TIMEOUT(server->lastJob() > jobsBefore, 10000);
    const int job = server->lastJob();
    QTRY_VERIFY_WITH_TIMEOUT(server->jobCompleted(job), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!printedPage(job, started).isEmpty(), 30000);
    const QString printed = printedPage(job, started);
    const QString info = run("pdfinfo", {printed});
    QFile::remove(printed);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    // The printer's own paper: A4 on CUPS-PDF.
    QVERIFY2(info.contains("Page size:       595 x 842 pts (A4)"), qPrintable(info));
    QVERIFY(!shownTopLevel<QMessageBox>());
    QVERIFY(sheet().isVisible());
    qInfo("printed: job PDF-%d, one A4 page, no message", job);
}

// The message's Save, into a folder holding an older file of the same name
// (on a full disk if asked): the whole page replaces it, or it stays as it
// was, and nothing else is left there.
void TestDesktopPrinting::saveInstead(QMessageBox* box, bool onFullDisk) {
    const QString folder = work->path() + "/save";
    QVERIFY(QDir().mkpath(folder));
    if (onFullDisk) {
        QCOMPARE(QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=12k", "tmpfs", folder}), 0);
        fullDisk = folder;
    }
    const QString target = folder + "/" + pdfName;
    const QByteArray older = "%PDF-1.4\n% the plan saved last week\n%%EOF\n";
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(older), older.size());
    }
    QString failure;
    chooseFileWhenAsked(target, failure);
    QVERIFY(clickButton(box->button(QMessageBox::Save)));

    if (onFullDisk) {
        checkOlderFileKept(target, older, failure);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(target).size() > older.size(), 20000);
        QTRY_VERIFY(!shownTopLevel<QMessageBox>() && !shownTopLevel<QFileDialog>());
        const QString info = run("pdfinfo", {target});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Tarvel - Sail Layout\\n")), qPrintable(info));
        qInfo("saved over the older file: a whole one-page PDF of %lld bytes", QFileInfo(target).size());
    }
    if (QTest::currentTestFailed()) return;
    // No temporary or partial file next to it.
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(entries, QStringList{pdfName});
}

// Once the file dialog shows: chooses `target`, confirms replacing the older
// file, and keeps the text of a "not saved" message in `failure`.
void TestDesktopPrinting::chooseFileWhenAsked(const QString& target, QString& failure) {
    const auto any = [](auto*) { return true; };
    whenShown<QFileDialog>(any, [&failure, target](QFileDialog* files) {
        files->selectFile(target);
        // Replacing the older file is confirmed when asked.
        whenShown<QMessageBox>([](QMessageBox* m) { return m->text().contains("already exists"); },
                               [](QMessageBox* confirm) { clickButton(confirm->button(QMessageBox::Yes)); });
        whenShown<QMessageBox>([](QMessageBox* m) { return m->text().contains("not saved"); },
                               [&failure](QMessageBox* saved) {
                                   failure = saved->text();
                                   clickButton(saved->button(QMessageBox::Ok));
                               });
        auto* buttons = files->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        clickButton(buttons->button(QDialogButtonBox::Save));
    });
}

void TestDesktopPrinting::checkOlderFileKept(const QString& target, const QByteArray& older, const QString& failure) {
    QTRY_VERIFY_WITH_TIMEOUT(!failure.isEmpty(), 20000);
    QCOMPARE(failure, QString("The page was not saved as %1: No space left on device.\n\nA file of that "
                              "name that was there before is unchanged.")
                          .arg(target));
    qInfo("message: \"%s\"", qPrintable(failure));
    QTRY_VERIFY(!shownTopLevel<QMessageBox>() && !shownTopLevel<QFileDialog>());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), older);
    qInfo("the older file is unchanged (%lld bytes)", file.size());
}

// The scheduler wakes up after the user was told: the page must not print now.
void TestDesktopPrinting::checkNothingPrintsOnWakingUp(Fault fault, int jobsBefore, const QDateTime& started) {
    QCOMPARE(::kill(pid_t(server->pid()), SIGCONT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sheet().findChild<PrintJob*>(), 10000);
    QTest::qWait(1000);
    if (fault == HangingServer) {
        QCOMPARE(server->lastJob(), jobsBefore);
        qInfo("after the print server woke up: no job was made, nothing printed");
        return;
    }
    // The job it made late was cancelled at once, and nothing comes out.
    const int job = server->lastJob();
    QCOMPARE(job, jobsBefore + 1);
    QVERIFY2(server->log().contains(QString("[Job %1] Canceled by").arg(job)), qPrintable(server->log()));
    QTest::qWait(2000);
    QVERIFY(printedPage(job, started).isEmpty());
    qInfo("after the print server woke up: it made job PDF-%d, which the program cancelled; nothing printed", job);
}

void TestDesktopPrinting::pageThatCannotBeDrawn_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("drawable");  // how many drawings of the page succeed
    QTest::addColumn<int>("drawings");  // how many the job asks for
    QTest::addColumn<int>("outcome");

    const int cups = int(PrintSystem::Cups);
    const int qprinter = int(PrintSystem::QPrinter);
    QTest::newRow("not even at the start") << cups << 0 << 1 << int(PrintOutcome::NotDrawn);
    // The page is drawn again at CUPS-PDF's paper; when that fails the first
    // drawing goes.
    QTest::newRow("drawn at the start, not at the printer's size") << cups << 1 << 2 << int(PrintOutcome::Printed);
    QTest::newRow("QPrinter: not even at the start") << qprinter << 0 << 1 << int(PrintOutcome::NotDrawn);
    QTest::newRow("QPrinter: drawn at the start, not for the printer") << qprinter << 1 << 2
                                                                       << int(PrintOutcome::NotDrawn);
}

// A page the sheet's painter cannot draw (the temporary folder full, the
// drawing stopped): the job tells the outcome once, nothing reaches the
// printer, and the job deletes itself.
void TestDesktopPrinting::pageThatCannotBeDrawn() {
    QFETCH(int, system);
    QFETCH(int, drawable);
    QFETCH(int, drawings);
    QFETCH(int, outcome);
    const QString problem = server->start(true);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int jobsBefore = server->lastJob();
    setPrintSystem(PrintSystem(system));
    showSheet();

    int drawn = 0;
    QPointer<PrintJob> job =
        new PrintJob(&sheet(), [&](QPagedPaintDevice& page) { return ++drawn <= drawable && sheet().printTo(page); });
    QList<PrintOutcome> told;
    connect(job, &PrintJob::finished, this, [&told](const PrintOutcome& o) { told << o; });
    QTRY_VERIFY_WITH_TIMEOUT(!job, PrintJob::DefaultTimeLimitMs + 5000);
    QTest::qWait(500);

    QCOMPARE(told.size(), 1);
    QCOMPARE(int(told[0].kind), outcome);
    QCOMPARE(drawn, drawings);
    if (outcome == PrintOutcome::Printed) {
        QTRY_VERIFY_WITH_TIMEOUT(server->lastJob() > jobsBefore, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(server->jobCompleted(server->lastJob()), 60000);
        return;
    }
    QCOMPARE(notPrintedReason(told[0], "the page"), QString("The page could not be drawn, so it was not printed."));
    QCOMPARE(server->lastJob(), jobsBefore);
}

void TestDesktopPrinting::manyPagesAreDrawnOnlyForAPrinter_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("printer");  // a print server with CUPS-PDF, or none
    QTest::addColumn<bool>("drawable");
    QTest::addColumn<int>("drawingMs");    // how long the drawing takes
    QTest::addColumn<int>("timeLimitMs");  // the job's limit for the print server
    QTest::addColumn<int>("drawings");     // how many the job asks for
    QTest::addColumn<int>("outcome");

    const int cups = int(PrintSystem::Cups);
    const int qprinter = int(PrintSystem::QPrinter);
    const int limit = PrintJob::DefaultTimeLimitMs;
    QTest::newRow("printed: drawn once, at the printer's paper")
        << cups << true << true << 0 << limit << 1 << int(PrintOutcome::Printed);
    QTest::newRow("no print server: told at once, never drawn")
        << cups << false << true << 0 << limit << 0 << int(PrintOutcome::NoPrinter);
    QTest::newRow("not drawn for the printer") << cups << true << false << 0 << limit << 1 << int(PrintOutcome::NotDrawn);
    // The drawing lets the windows answer meanwhile; its time is not the
    // print server's.
    QTest::newRow("a drawing longer than the time limit")
        << cups << true << true << 2500 << 1000 << 1 << int(PrintOutcome::Printed);
    QTest::newRow("QPrinter: printed") << qprinter << true << true << 0 << limit << 1 << int(PrintOutcome::Printed);
    QTest::newRow("QPrinter: no print server")
        << qprinter << false << true << 0 << limit << 0 << int(PrintOutcome::NoPrinter);
}

// A document of many pages (kept in a temporary file) waits for the printer:
// with none, the user is told at once and nothing is drawn; with one, it is
// drawn once, on the printer's paper.
void TestDesktopPrinting::manyPagesAreDrawnOnlyForAPrinter() {
    QFETCH(int, system);
    QFETCH(bool, printer);
    QFETCH(bool, drawable);
    QFETCH(int, drawingMs);
    QFETCH(int, timeLimitMs);
    QFETCH(int, drawings);
    QFETCH(int, outcome);
    if (printer) {
        const QString problem = server->start(true);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    const int jobsBefore = printer ? server->lastJob() : 0;
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    setPrintSystem(PrintSystem(system));
    showSheet();

    int drawn = 0;
    QList<QSizeF> drawnOn;
    QElapsedTimer sinceStart;
    sinceStart.start();
    QPointer<PrintJob> job = new PrintJob(
        &sheet(),
        [&](QPagedPaintDevice& page) {
            ++drawn;
            drawnOn << page.pageLayout().fullRect(QPageLayout::Point).size();
            if (drawingMs) QTest::qWait(drawingMs);
            return drawable && sheet().printTo(page);
        },
        timeLimitMs, KeepDocument::InTemporaryFile);
    QList<PrintOutcome> told;
    connect(job, &PrintJob::finished, this, [&told](const PrintOutcome& o) { told << o; });
    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), PrintJob::DefaultTimeLimitMs + drawingMs + 5000);
    const qint64 toldAfterMs = sinceStart.elapsed();
    QTRY_VERIFY_WITH_TIMEOUT(!job, 10000);
    QTest::qWait(500);

    QCOMPARE(told.size(), 1);
    QCOMPARE(int(told[0].kind), outcome);
    QCOMPARE(drawn, drawings);
    // Nothing of many pages is offered back to be saved.
    QVERIFY(told[0].page.isEmpty());
    if (!printer) {
        QVERIFY2(toldAfterMs < 2000, qPrintable(QString("told after %1 ms").arg(toldAfterMs)));
        qInfo("no print server: told after %lld ms, nothing drawn", toldAfterMs);
        return;
    }
    // CUPS-PDF's paper, A4, with no margins.
    QCOMPARE(drawnOn.value(0), QSizeF(595, 842));
    if (outcome != PrintOutcome::Printed) {
        QCOMPARE(server->lastJob(), jobsBefore);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(server->lastJob() > jobsBefore, 10000);
    const int printedJob = server->lastJob();
    QTRY_VERIFY_WITH_TIMEOUT(server->jobCompleted(printedJob), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!printedPage(printedJob, started).isEmpty(), 30000);
    QFile::remove(printedPage(printedJob, started));
}

// The pattern's Cancel while its pages are drawn for the printer: no job
// reaches the print server, and no message says it was not printed.
void TestDesktopPrinting::cancelledPatternDrawingPrintsNothing() {
    const QString problem = server->start(true);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int jobsBefore = server->lastJob();
    program = std::make_unique<Program>();
    MainWindow& main = program->mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    PageProgressDialog::setShownAfterMs(0);
    bool cancelled = false;
    whenShown<QProgressDialog>([](QProgressDialog* p) { return p->labelText().contains("for the printer"); },
                               [&](QProgressDialog* p) {
                                   p->cancel();
                                   cancelled = true;
                               });
    // 1706 pages: the seam allowance's dialog, then the question.
    test::whenModal([](QWidget* choices) {
        test::whenModal<QMessageBox>([](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
        static_cast<QDialog*>(choices)->accept();
    });
    printCuttingPattern(&main, 800);
    QTRY_VERIFY_WITH_TIMEOUT(cancelled, 30000);
    PageProgressDialog::setShownAfterMs(PageProgressDialog::usualShownAfterMs);
    QTRY_COMPARE_WITH_TIMEOUT(main.findChild<PrintJob*>(), nullptr, 15000);
    QTest::qWait(500);
    QVERIFY(!shownTopLevel<QMessageBox>());
    QCOMPARE(server->lastJob(), jobsBefore);
}

QTEST_MAIN(TestDesktopPrinting)
#include "desktop_printing.moc"
