// Writing a file all or nothing: on a full disk, in a folder that cannot be
// written, or when the content cannot be made, the old file stays as it was
// and nothing else is left in the folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "atomic_file.h"
#include "file_contents.h"
#include "folder_entries.h"
#include "small_disk.h"

using namespace tarvel;
using tarvel::test::entries;
using tarvel::test::readAll;
using tarvel::test::writeAll;

namespace {

// The writer succeeds only if a single write takes every byte, so a short write is reported as
// failure. The content is captured by value, so the lambda keeps its own copy.
auto writing(const QByteArray& content) {
    return [content](QIODevice& device) { return device.write(content) == content.size(); };
}

// The file is given this content before each failing write and compared with it afterwards, to
// show the old file was not touched.
const QByteArray oldContent = "the pattern as it was\n";

// Fills the disk at `folder` until `freeKiB` are left.
void leaveFree(const QString& folder, qint64 freeKiB) {
    struct statvfs disk {};
    QCOMPARE(::statvfs(QFile::encodeName(folder).constData(), &disk), 0);
    // f_bavail counts the blocks an unprivileged writer may still use, and f_frsize is the size of
    // each in bytes.
    const qint64 available = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    // Fails when the disk already has less room than the test means to leave.
    QVERIFY(available >= freeKiB * 1024);
    // The filler takes the difference. For example, 200 KiB available with freeKiB 16 gives a
    // filler of 184 × 1024 bytes.
    writeAll(folder + "/filler", QByteArray(available - freeKiB * 1024, 'f'));
    QCOMPARE(::statvfs(QFile::encodeName(folder).constData(), &disk), 0);
    // The second statvfs must report exactly freeKiB left, so the filler has to take exactly its
    // own size on this disk.
    QCOMPARE(qint64(disk.f_bavail) * qint64(disk.f_frsize), freeKiB * 1024);
}

// A socket bound to `path`, which leaves it in the folder.
void makeSocket(const QString& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(socket >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path must hold the name plus a terminating zero; the address was zero-filled, so the
    // copied name ends in zero.
    QVERIFY(size_t(name.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    // Binding creates the socket's entry in the folder, and it stays there after the socket is
    // closed.
    QCOMPARE(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
}

// What is at `path` itself (a link is not followed): its kind and, for a
// regular file, its content.
QString describe(const QString& path) {
    struct stat status {};
    // lstat does not follow a link, so a link is described as a link, together with its target,
    // rather than as what it points at.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return "nothing";
    if (S_ISLNK(status.st_mode)) return "link to " + QFile::symLinkTarget(path);
    if (S_ISREG(status.st_mode)) return "file: " + QString::fromUtf8(readAll(path));
    if (S_ISDIR(status.st_mode)) return "folder";
    if (S_ISFIFO(status.st_mode)) return "named pipe";
    if (S_ISSOCK(status.st_mode)) return "socket";
    // Anything left over, a character or block device, is described as "device".
    return "device";
}

}  // namespace

// Every test runs in its own temporary folder, and checks the folder's entries so that a leftover
// temporary file shows.
class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void writesANewFile();
    void replacesAnExistingFileWhole();
    void contentThatCannotBeMadeLeavesTheOldFile();
    void fullDiskLeavesTheOldFile();
    void folderThatCannotBeWrittenLeavesTheOldFile_data();
    void folderThatCannotBeWrittenLeavesTheOldFile();
    void missingFolderIsReported();
    void diskFillingUpPartWayLeavesTheOldFile_data();
    void diskFillingUpPartWayLeavesTheOldFile();
    void targetThatIsNoRegularFileIsRefused_data();
    void targetThatIsNoRegularFileIsRefused();
    void linkIsFollowedOnlyWhereTheKernelWould_data();
    void linkIsFollowedOnlyWhereTheKernelWould();
};

void TestAtomicFile::writesANewFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.svg");
    // std::nullopt means success, and the folder then holds only the target.
    QCOMPARE(writeFileAtomically(path, writing("<svg/>\n")), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("<svg/>\n"));
    QCOMPARE(entries(dir.path()), QStringList{"pattern.svg"});
}

void TestAtomicFile::replacesAnExistingFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.dxf");
    // The old file is far longer than the new content, so a write in place that kept the old tail
    // would fail the comparison below.
    writeAll(path, QByteArray(100000, 'x'));
    QCOMPARE(writeFileAtomically(path, writing("short\n")), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("short\n"));
    QCOMPARE(entries(dir.path()), QStringList{"pattern.dxf"});
}

void TestAtomicFile::contentThatCannotBeMadeLeavesTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.svg");
    writeAll(path, oldContent);
    // The writer puts part of its content in and then reports failure; that part must not reach
    // the path.
    const std::optional<QString> reason = writeFileAtomically(path, [](QIODevice& device) {
        device.write("half of it");
        return false;
    });
    QVERIFY(reason && !reason->isEmpty());
    QCOMPARE(readAll(path), oldContent);
    QCOMPARE(entries(dir.path()), QStringList{"pattern.svg"});
}

void TestAtomicFile::fullDiskLeavesTheOldFile() {
    QTemporaryDir dir;
    // SmallDisk mounts a 12 KiB file system on the folder, which only root can do; otherwise the
    // test is skipped.
    test::SmallDisk disk(dir.path(), "12k");
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = dir.filePath("pattern.dxf");
    writeAll(path, oldContent);
    // Far more than the 12 KiB the disk holds, written in pieces as the
    // writers do.
    const std::optional<QString> reason = writeFileAtomically(path, [](QIODevice& device) {
        const QByteArray line(1000, 'x');
        // 200 lines of 1000 bytes make 200000 bytes. The writer gives up at the first short write,
        // as the program's writers do.
        for (int i = 0; i < 200; ++i)
            if (device.write(line) != line.size()) return false;
        return true;
    });
    QVERIFY(reason);
    // The reason is the system's text for a full disk, passed on unchanged.
    QCOMPARE(*reason, QString("No space left on device"));
    QCOMPARE(readAll(path), oldContent);
    QCOMPARE(entries(dir.path()), QStringList{"pattern.dxf"});
    // Once the disk has room the same write succeeds.
    QCOMPARE(writeFileAtomically(path, writing("fits\n")), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("fits\n"));
}

void TestAtomicFile::folderThatCannotBeWrittenLeavesTheOldFile_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("replacing a file") << true;
    QTest::newRow("a new file") << false;
}

void TestAtomicFile::folderThatCannotBeWrittenLeavesTheOldFile() {
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.svg");
    QString expected;
    // Root may write into any folder whatever its permissions, so as root
    // the folder is a read-only file system instead.
    std::unique_ptr<test::SmallDisk> readOnly;
    // Without root the folder's permissions would stop the write; with root, a small disk is
    // mounted and made read-only after the old file is put on it.
    if (geteuid() == 0) {
        readOnly = std::make_unique<test::SmallDisk>(dir.path(), "64k");
        if (!readOnly->mounted()) QSKIP("cannot mount a file system here");
        if (existing) writeAll(path, oldContent);
        QVERIFY(readOnly->makeReadOnly());
        expected = "Read-only file system";
    } else {
        if (existing) writeAll(path, oldContent);
        // Read and search only, so existing files can be read but no entry can be created in the
        // folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        expected = "Permission denied";
    }
    const std::optional<QString> reason = writeFileAtomically(path, writing("new content\n"));
    // Write permission is restored before any check, so a failing check still leaves a folder
    // QTemporaryDir can delete.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(reason);
    QCOMPARE(*reason, expected);
    if (existing) {
        QCOMPARE(readAll(path), oldContent);
        QCOMPARE(entries(dir.path()), QStringList{"pattern.svg"});
    } else {
        // For a new file, nothing at all may be created in the folder.
        QVERIFY(entries(dir.path()).isEmpty());
    }
}

void TestAtomicFile::missingFolderIsReported() {
    QTemporaryDir dir;
    const std::optional<QString> reason = writeFileAtomically(dir.filePath("no/such/folder/pattern.svg"), writing("x"));
    QVERIFY(reason);
    // contains rather than equality, so the reason may carry more than the system's text.
    QVERIFY2(reason->contains("No such file or directory"), qPrintable(*reason));
    // None of the missing folders may be created.
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestAtomicFile::diskFillingUpPartWayLeavesTheOldFile_data() {
    QTest::addColumn<int>("freeKiB");
    // Every amount of free room is less than the 60 KiB first piece, so that piece is always cut
    // short.
    for (int freeKiB : {0, 4, 8, 16, 24, 48})
        QTest::addRow("%d KiB free", freeKiB) << freeKiB;
}

// As QPdfWriter writes: a first piece larger than the disk has room for,
// which the file takes only part of, then small pieces through a
// QDataStream, which drops everything after a short write without a word.
void TestAtomicFile::diskFillingUpPartWayLeavesTheOldFile() {
    QFETCH(int, freeKiB);
    QTemporaryDir dir;
    test::SmallDisk disk(dir.path(), "256k");
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = dir.filePath("pattern.pdf");
    writeAll(path, oldContent);
    leaveFree(dir.path(), freeKiB);
    const std::optional<QString> reason = writeFileAtomically(path, [](QIODevice& device) {
        QDataStream stream(&device);
        // The first raw write is cut short by the full disk, and the 1000 small pieces after it
        // are then dropped by the stream.
        stream.writeRawData(QByteArray(60 * 1024, 'p').constData(), 60 * 1024);
        for (int i = 0; i < 1000; ++i) stream.writeRawData("0000012345 00000 n\n", 20);
        return true;  // as QPdfWriter says after such a failure
    });
    QVERIFY(reason);
    // Though the writer reports success, writeFileAtomically itself finds the disk full.
    QCOMPARE(*reason, QString("No space left on device"));
    QCOMPARE(readAll(path), oldContent);
    // The test's own filler stays, but no temporary file may be left beside the pattern.
    QCOMPARE(entries(dir.path()), QStringList({"filler", "pattern.pdf"}));
}

void TestAtomicFile::targetThatIsNoRegularFileIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    const QString notRegular = ", not a regular file";
    // Each kind is tried directly and through a link. Only a folder's reason is the system's plain
    // text; the others add ", not a regular file".
    for (bool link : {false, true}) {
        const char* by = link ? "a link to " : "";
        QTest::addRow("%sa folder", by) << QString("folder") << link << QString("Is a directory");
        QTest::addRow("%sa named pipe", by) << QString("named pipe") << link << "Is a named pipe" + notRegular;
        QTest::addRow("%sa socket", by) << QString("socket") << link << "Is a socket" + notRegular;
        QTest::addRow("%sa device", by) << QString("device") << link << "Is a device" + notRegular;
    }
}

void TestAtomicFile::targetThatIsNoRegularFileIsRefused() {
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString entry = dir.filePath("entry");
    if (kind == "folder") QVERIFY(QDir(dir.path()).mkdir("entry"));
    if (kind == "named pipe") QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0644), 0);
    if (kind == "socket") makeSocket(entry);
    // mknod fails without root; the direct row is then skipped, while the link row points at
    // /dev/null instead.
    if (kind == "device" && ::mknod(QFile::encodeName(entry).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        // Making a device needs root; without it, the one everyone has.
        if (!throughLink) QSKIP("making a device needs root");
        QVERIFY(QFile::link("/dev/null", entry));
    }
    // Through a link, the path is pattern.svg pointing at the entry; otherwise it is the entry
    // itself.
    const QString path = throughLink ? dir.filePath("pattern.svg") : entry;
    if (throughLink) QVERIFY(QFile::link(entry, path));
    // The folder listing and both descriptions are taken first, to show afterwards that nothing
    // was replaced, the link was not swapped for a file, and no temporary was left.
    const QStringList before = entries(dir.path());
    const QString entryBefore = describe(entry);
    const QString pathBefore = describe(path);

    const std::optional<QString> refused = writeFileAtomically(path, writing("<svg/>\n"));
    QVERIFY(refused);
    QCOMPARE(*refused, reason);
    QCOMPARE(describe(entry), entryBefore);
    QCOMPARE(describe(path), pathBefore);
    QCOMPARE(entries(dir.path()), before);
}

void TestAtomicFile::linkIsFollowedOnlyWhereTheKernelWould_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("linkOfAnotherUser");
    QTest::addColumn<bool>("folderOfThatUser");
    QTest::addColumn<bool>("followed");
    // Sticky and writable by everyone, as /tmp.
    QTest::newRow("own link, shared folder") << 01777 << false << false << true;
    // The rows follow Linux's protected-symlinks rule: in a sticky folder everyone may write to, a
    // link is followed only when the one following it, or the folder's owner, owns the link.
    QTest::newRow("another user's link, shared folder") << 01777 << true << false << false;
    QTest::newRow("the folder owner's link, shared folder") << 01777 << true << true << true;
    QTest::newRow("another user's link, folder writable by everyone, not sticky") << 0777 << true << false << true;
    QTest::newRow("another user's link, sticky folder only its owner writes") << 01755 << true << false << true;
}

// The link points at a file in another folder (as a root-only file), which
// is replaced only where the link is followed.
void TestAtomicFile::linkIsFollowedOnlyWhereTheKernelWould() {
    QFETCH(int, folderMode);
    QFETCH(bool, linkOfAnotherUser);
    QFETCH(bool, folderOfThatUser);
    QFETCH(bool, followed);
    // Giving a link another owner needs root, so rows that do this are skipped without it.
    if (linkOfAnotherUser && geteuid() != 0) QSKIP("giving a link to another user needs root");
    const uid_t anotherUser = 65534;  // nobody
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("shared"));
    QVERIFY(QDir(dir.path()).mkdir("private"));
    const QString shared = dir.filePath("shared");
    const QString target = dir.filePath("private/owned.txt");
    writeAll(target, oldContent);
    const QString link = shared + "/kite.svg";
    QVERIFY(QFile::link(target, link));
    // lchown changes the owner of the link itself, not of the file it points at.
    if (linkOfAnotherUser) QCOMPARE(::lchown(QFile::encodeName(link).constData(), anotherUser, -1), 0);
    // For the row where the folder owner made the link, the folder is given to that same user.
    if (folderOfThatUser) QCOMPARE(::chown(QFile::encodeName(shared).constData(), anotherUser, -1), 0);
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), folderMode), 0);

    const std::optional<QString> reason = writeFileAtomically(link, writing("<svg/>\n"));
    // Either way the link stays a link to the same target and neither folder gains an entry, so a
    // followed write replaces the target's content, not the link.
    QCOMPARE(describe(link), "link to " + target);
    QCOMPARE(entries(shared), QStringList{"kite.svg"});
    QCOMPARE(entries(dir.filePath("private")), QStringList{"owned.txt"});
    if (followed) {
        // Followed: success, and the new content is in the target.
        QCOMPARE(reason, std::nullopt);
        QCOMPARE(readAll(target), QByteArray("<svg/>\n"));
    } else {
        QVERIFY(reason);
        // Refused: the reason names the rule, and the target keeps its old content.
        QCOMPARE(*reason, QString("Is a symbolic link that another user made in a folder everyone may write to"));
        QCOMPARE(readAll(target), oldContent);
    }
}

// QTEST_APPLESS_MAIN creates no application object; these tests only work with files.
QTEST_APPLESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
