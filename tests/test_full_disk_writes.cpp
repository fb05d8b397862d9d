// Every kind of file the program writes, at its largest (800 cm), on a real
// small disk with little room left: the result is the whole new file or the
// old file byte for byte, with the system's reason. A large PDF fails
// part-way through its first page's write, which a disk with no room at
// all does not show: hence many amounts of free space.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/statvfs.h>
#include <map>
#include <memory>

#include "cutting_pattern.h"
#include "file_contents.h"
#include "folder_entries.h"
#include "kite_dimensions.h"
#include "pattern_files.h"
#include "pattern_formats.h"
#include "plan_pdf.h"
#include "small_disk.h"

using namespace tarvel;
using tarvel::test::entries;
using tarvel::test::readAll;
using tarvel::test::writeAll;

namespace {

constexpr double tallest = 800;
const QByteArray oldContent = "the file as it was\n";

const CuttingPattern& largestPattern() {
    static const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(tallest), 10, 10);
    return pattern;
}

// Writes the kind of file to `path` as the File menu and the command line do.
std::optional<QString> save(const QString& kind, const QString& path) {
    if (kind == "plan PDF") return savePlanPdf(path, tallest);
    const PatternFormat format = kind == "SVG"   ? PatternFormat::Svg
                                 : kind == "DXF" ? PatternFormat::Dxf
                                                 : PatternFormat::TiledPdf;
    return saveCuttingPattern(path, format, largestPattern());
}

QString fileName(const QString& kind) {
    return kind == "SVG" ? "kite.svg" : kind == "DXF" ? "kite.dxf" : "kite.pdf";
}

qint64 freeBytes(const QString& folder) {
    struct statvfs disk {};
    return ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0 ? qint64(disk.f_bavail) * disk.f_frsize : -1;
}

// Fills the disk at `folder` until exactly `freeKiB` are left.
void leaveFree(const QString& folder, qint64 freeKiB) {
    const qint64 available = freeBytes(folder);
    QVERIFY(available >= freeKiB * 1024);
    writeAll(folder + "/filler", QByteArray(available - freeKiB * 1024, 'f'));
    QCOMPARE(freeBytes(folder), freeKiB * 1024);
}

// What pdfinfo (poppler) says of a PDF; empty when it cannot open it.
QString pdfInfo(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {path});
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitStatus() != QProcess::NormalExit || pdfinfo.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

QString pageCount(const QString& info) {
    static const QRegularExpression pages("^Pages:\\s*(\\d+)$", QRegularExpression::MultilineOption);
    return pages.match(info).captured(1);
}

// The kind written where there is room, once: what a whole file is.
struct Reference {
    QTemporaryDir dir;
    QString path;
};

const Reference& reference(const QString& kind) {
    static std::map<QString, std::unique_ptr<Reference>> written;
    std::unique_ptr<Reference>& entry = written[kind];
    if (!entry) {
        entry = std::make_unique<Reference>();
        entry->path = entry->dir.filePath(fileName(kind));
        if (const std::optional<QString> reason = save(kind, entry->path)) qFatal("%s", qPrintable(*reason));
    }
    return *entry;
}

// The written file is whole: a PDF ends with its trailer, poppler opens it
// and finds every page; an SVG or DXF is the file written where there is
// room, and the programs people open it in read it as the pattern.
void checkWhole(const QString& kind, const QString& path, const QString& folder) {
    const QString whole = reference(kind).path;
    if (kind.endsWith("PDF")) {
        QVERIFY(readAll(path).trimmed().endsWith("%%EOF"));
        const QString info = pdfInfo(path);
        QVERIFY2(!info.isEmpty(), "poppler cannot open the written PDF");
        QCOMPARE(pageCount(info), pageCount(pdfInfo(whole)));
        return;
    }
    QCOMPARE(readAll(path), readAll(whole));
    const QString option = kind == "SVG" ? "--svg" : "--dxf";
    pattern_files::check(largestPattern(), folder, {option, path});
}

}  // namespace

class TestFullDiskWrites : public QObject {
    Q_OBJECT
private slots:
    void wholeNewFileOrTheOldOne_data();
    void wholeNewFileOrTheOldOne();
};

void TestFullDiskWrites::wholeNewFileOrTheOldOne_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("freeKiB");
    for (const char* kind : {"SVG", "DXF", "tiled PDF", "plan PDF"})
        // The last with room for the largest, the tiled PDF, so that every
        // kind is seen written whole on the small disk too.
        for (int freeKiB : {0, 4, 8, 16, 24, 48, 96, 1024, 4096}) QTest::addRow("%s, %d KiB free", kind, freeKiB) << QString(kind) << freeKiB;
}

void TestFullDiskWrites::wholeNewFileOrTheOldOne() {
    QFETCH(QString, kind);
    QFETCH(int, freeKiB);
    QTemporaryDir dir;
    test::SmallDisk disk(dir.path(), "8m");
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = dir.filePath(fileName(kind));
    writeAll(path, oldContent);
    leaveFree(dir.path(), freeKiB);
    const qint64 wholeSize = QFileInfo(reference(kind).path).size();

    const std::optional<QString> reason = save(kind, path);
    // A whole page of the disk spare is room enough, less than the file is not.
    const qint64 room = qint64(freeKiB) * 1024;
    if (room >= (wholeSize + 4095) / 4096 * 4096 + 4096) QCOMPARE(reason, std::nullopt);
    if (room < wholeSize) QVERIFY(reason);
    QCOMPARE(entries(dir.path()), QStringList({"filler", fileName(kind)}));
    if (reason) {
        QCOMPARE(*reason, QString("No space left on device"));
        QCOMPARE(readAll(path), oldContent);
    } else {
        QTemporaryDir checking;
        checkWhole(kind, path, checking.path());
    }
    qInfo("%s (%lld bytes whole), %d KiB free: %s", qPrintable(kind), wholeSize, freeKiB,
          reason ? qPrintable("old file kept, " + *reason) : "whole new file");
}

QTEST_MAIN(TestFullDiskWrites)
#include "test_full_disk_writes.moc"
