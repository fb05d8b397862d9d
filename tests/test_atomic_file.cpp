// Writing a file all or nothing: on a full disk, in a folder that cannot be
// written, or when the content cannot be made, the old file stays as it was
// and nothing else is left in the folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "atomic_file.h"
#include "folder_entries.h"
#include "small_disk.h"

using namespace tarvel;
using tarvel::test::entries;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

auto writing(const QByteArray& content) {
    return [content](QIODevice& device) { return device.write(content) == content.size(); };
}

const QByteArray oldContent = "the pattern as it was\n";

}  // namespace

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
};

void TestAtomicFile::writesANewFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.svg");
    QCOMPARE(writeFileAtomically(path, writing("<svg/>\n")), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("<svg/>\n"));
    QCOMPARE(entries(dir.path()), QStringList{"pattern.svg"});
}

void TestAtomicFile::replacesAnExistingFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.dxf");
    writeAll(path, QByteArray(100000, 'x'));
    QCOMPARE(writeFileAtomically(path, writing("short\n")), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("short\n"));
    QCOMPARE(entries(dir.path()), QStringList{"pattern.dxf"});
}

void TestAtomicFile::contentThatCannotBeMadeLeavesTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.svg");
    writeAll(path, oldContent);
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
    test::SmallDisk disk(dir.path(), "12k");
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = dir.filePath("pattern.dxf");
    writeAll(path, oldContent);
    // Far more than the 12 KiB the disk holds, written in pieces as the
    // writers do.
    const std::optional<QString> reason = writeFileAtomically(path, [](QIODevice& device) {
        const QByteArray line(1000, 'x');
        for (int i = 0; i < 200; ++i)
            if (device.write(line) != line.size()) return false;
        return true;
    });
    QVERIFY(reason);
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
    if (geteuid() == 0) {
        readOnly = std::make_unique<test::SmallDisk>(dir.path(), "64k");
        if (!readOnly->mounted()) QSKIP("cannot mount a file system here");
        if (existing) writeAll(path, oldContent);
        QVERIFY(readOnly->makeReadOnly());
        expected = "Read-only file system";
    } else {
        if (existing) writeAll(path, oldContent);
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        expected = "Permission denied";
    }
    const std::optional<QString> reason = writeFileAtomically(path, writing("new content\n"));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(reason);
    QCOMPARE(*reason, expected);
    if (existing) {
        QCOMPARE(readAll(path), oldContent);
        QCOMPARE(entries(dir.path()), QStringList{"pattern.svg"});
    } else {
        QVERIFY(entries(dir.path()).isEmpty());
    }
}

void TestAtomicFile::missingFolderIsReported() {
    QTemporaryDir dir;
    const std::optional<QString> reason = writeFileAtomically(dir.filePath("no/such/folder/pattern.svg"), writing("x"));
    QVERIFY(reason);
    QVERIFY2(reason->contains("No such file or directory"), qPrintable(*reason));
    QVERIFY(entries(dir.path()).isEmpty());
}

QTEST_APPLESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
