// The cutting pattern tiled over A4 pages for a home printer.
//
// Speed: the tiled PDF of the largest kite, 800 cm (some 1700 pages),
// against a PDF of the same number of pages that each hold only a frame
// round the printable area, both written into a device that keeps nothing
// (the disk's part is the disk's, not ours).
//
// Memory: the program's peak (max RSS) writing the tiled PDF from the
// command line, for 150 and 800 cm: pages are drawn and written one at a
// time, so some 25 times the pages must take no more memory. Measured before
// this program has grown, as start-up's peak is (see startup.cpp).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "pdf_document.h"
#include "tiled_pattern.h"
#include "tiled_pattern_pages.h"

extern char** environ;

namespace {

// A device that takes every byte and keeps none.
class Discard : public QIODevice {
public:
    Discard() { open(QIODevice::WriteOnly); }
    qint64 written = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override {
        written += length;
        return length;
    }
};

volatile qint64 sink;

void writeFramedPages(int pageCount) {
    Discard device;
    QPdfWriter writer(&device);
    tarvel::setUpPdfDocument(writer, QString(), tarvel::tiledPageLayout({}));
    QPainter painter(&writer);
    const double pxPerMm = writer.logicalDpiX() / 25.4;
    const QRectF printable = tarvel::printableAreaMm(writer.pageLayout());
    painter.setPen(QPen(Qt::black, 0.4 * pxPerMm));
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) writer.newPage();
        painter.drawRect(QRectF(QPointF(0, 0), printable.size() * pxPerMm));
    }
    painter.end();
    sink = device.written;
}

// Runs the program writing the tiled PDF and returns its peak resident
// memory in megabytes, or a negative number if it failed.
double peakMegabytesWriting(int heightCm, const std::string& pdf) {
    const std::vector<std::string> args{TARVEL_EXECUTABLE, "--height", std::to_string(heightCm), "--pattern", pdf};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB
}

}  // namespace

bool benchTiledPatternMemory() {
    char folder[] = "/tmp/tarvel-bench-pattern-XXXXXX";
    if (!mkdtemp(folder)) return false;
    const std::string pdf = std::string(folder) + "/pattern.pdf";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    double peak[2] = {0, 0};
    const int heights[2] = {150, 800};
    bool ok = true;
    for (int i = 0; i < 2 && ok; ++i) {
        std::vector<double> runs;
        for (int r = 0; r < 5 && ok; ++r) {
            const double megabytes = peakMegabytesWriting(heights[i], pdf);
            ok = megabytes > 0;
            runs.push_back(megabytes);
        }
        if (ok) peak[i] = bench::median(runs);
    }
    unlink(pdf.c_str());
    rmdir(folder);
    if (!ok) {
        std::printf("tiled pattern memory: the program did not write the pattern\n");
        return false;
    }
    int pages[2];
    for (int i = 0; i < 2; ++i) {
        const tarvel::CuttingPattern pattern =
            tarvel::computeCuttingPattern(tarvel::computeKiteDimensions(heights[i]), 10, 10);
        pages[i] = tarvel::TiledPatternPages(pattern, tarvel::tiledPageLayout({})).pageCount();
    }
    const double more = peak[1] - peak[0];
    const std::string what = "peak memory, tiled PDF, 800 cm, A4 (" + std::to_string(pages[1]) + " pages)";
    const std::string baseline = "the same, 150 cm (" + std::to_string(pages[0]) + " pages)";
    std::printf("%-54s %10.1f MB  %-32s %10.1f MB  more  %+6.1f MB  (target <= +3 MB: %s)\n", what.c_str(), peak[1],
                baseline.c_str(), peak[0], more, more <= 3 ? "met" : "MISSED");
    std::fflush(stdout);
    return true;
}

void benchTiledPattern() {
    using namespace tarvel;
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(800), 10, 10);
    const int pageCount = TiledPatternPages(pattern, tiledPageLayout({})).pageCount();
    const bench::Medians m = bench::alternatingMedians(
        [&] {
            Discard device;
            writeTiledPatternPdf(pattern, {}, device);
            sink = device.written;
        },
        [&] { writeFramedPages(pageCount); }, 1, 7);
    const std::string what = "tiled pattern PDF, 800 cm, A4 (" + std::to_string(pageCount) + " pages)";
    bench::report(what.c_str(), m.seconds, m.baselineSeconds, "as many pages, a frame on each", 3.0);
}
