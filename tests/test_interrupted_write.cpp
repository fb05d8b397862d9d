// A write stopped by SIGINT, SIGTERM or SIGHUP leaves no temporary file,
// where the file system cannot make a file without a name and the program
// writes one under a temporary name beside the target: a vfat image, as on
// a memory stick. The program is run as the user runs it, writing the
// largest tiled PDF, and stopped while the temporary file is there.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>

#include "folder_entries.h"

using tarvel::test::entries;

namespace {

const QByteArray oldContent = "the pattern as it was\n";

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A small vfat file system mounted over a folder: from the kernel where it
// has vfat, otherwise through FUSE (fusefat). Unmounted when it goes.
class VfatDisk {
public:
    explicit VfatDisk(const QString& folder) : folder_(folder), image_(folder + ".img") {
        QFile image(image_);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(16 * 1024 * 1024)) return;
        image.close();
        if (!run("mkfs.vfat", {image_})) return;
        if (run("mount", {"-o", "loop", image_, folder_}))
            unmount_ = {"umount", {folder_}};
        else if (run("fusefat", {"-o", "rw+", image_, folder_}))
            unmount_ = {"fusermount", {"-u", folder_}};
    }
    ~VfatDisk() {
        if (mounted()) run(unmount_.first, unmount_.second);
        QFile::remove(image_);
    }
    VfatDisk(const VfatDisk&) = delete;
    VfatDisk& operator=(const VfatDisk&) = delete;

    bool mounted() const { return !unmount_.first.isEmpty(); }

private:
    QString folder_;
    QString image_;
    std::pair<QString, QStringList> unmount_;
};

// Waits until the folder holds an entry other than `target`: the temporary
// file. False if the program ended first.
bool waitForTemporaryFile(const QString& folder, const QString& target, QProcess& program) {
    QElapsedTimer waited;
    waited.start();
    while (program.state() == QProcess::Running && waited.elapsed() < 60000) {
        const QStringList now = entries(folder);
        if (now.size() > 1 || (now.size() == 1 && now.first() != target)) return true;
        QThread::msleep(1);
    }
    return false;
}

}  // namespace

class TestInterruptedWrite : public QObject {
    Q_OBJECT
private slots:
    void signalLeavesNoTemporaryFile_data();
    void signalLeavesNoTemporaryFile();
    void ignoredSignalStaysIgnored();
};

void TestInterruptedWrite::signalLeavesNoTemporaryFile_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// Starts the program writing the largest tiled PDF over an old k.pdf on
// the vfat disk at `folder`, and sends it `signal` while it writes.
void writeAndSignal(const QString& folder, int signal, QProcess& program) {
    const QString target = folder + "/k.pdf";
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldContent), oldContent.size());
    }
    program.start(TARVEL_EXECUTABLE, {"--height", "800", "--pattern", target});
    QVERIFY(program.waitForStarted());
    QVERIFY2(waitForTemporaryFile(folder, "k.pdf", program), "no temporary file was seen while the program wrote");
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(60000));
}

void TestInterruptedWrite::signalLeavesNoTemporaryFile() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString folder = dir.filePath("stick");
    QVERIFY(QDir(dir.path()).mkdir("stick"));
    VfatDisk disk(folder);
    if (!disk.mounted()) QSKIP("mounting a vfat image needs root and mkfs.vfat (dosfstools), and vfat or fusefat");
    QProcess program;
    writeAndSignal(folder, signal, program);
    if (QTest::currentTestFailed()) return;

    // Ended by the signal itself, as without the clean-up.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), signal);
    QCOMPARE(entries(folder), QStringList{"k.pdf"});
    QFile old(folder + "/k.pdf");
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), oldContent);
}

// A program started to ignore SIGHUP (under nohup) writes on to the end.
void TestInterruptedWrite::ignoredSignalStaysIgnored() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("stick");
    QVERIFY(QDir(dir.path()).mkdir("stick"));
    VfatDisk disk(folder);
    if (!disk.mounted()) QSKIP("mounting a vfat image needs root and mkfs.vfat (dosfstools), and vfat or fusefat");
    // The program inherits the ignoring, as from nohup.
    const sighandler_t previous = std::signal(SIGHUP, SIG_IGN);
    QProcess program;
    writeAndSignal(folder, SIGHUP, program);
    std::signal(SIGHUP, previous);
    if (QTest::currentTestFailed()) return;

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(entries(folder), QStringList{"k.pdf"});
    QFile written(folder + "/k.pdf");
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
}

QTEST_GUILESS_MAIN(TestInterruptedWrite)
#include "test_interrupted_write.moc"
