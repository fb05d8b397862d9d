/*
 * Prints the tiled pattern. drawTiledPattern raises the device's margins, builds the pages for the
 * layout the device then holds, and draws them one by one, asking progress after each.
 * writeTiledPatternPdf sets up a PDF writer over a stream and hands it to drawTiledPattern.
 * saveTiledPattern wraps that in an atomic file write, checking the page font first and telling a
 * cancel apart from a failure.
 */
#include "tiled_pattern.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "atomic_file.h"
#include "page_font.h"
#include "pattern_title.h"
#include "pdf_document.h"
#include "tiled_pattern_pages.h"

namespace tarvel {

bool drawTiledPattern(const CuttingPattern& pattern, QPagedPaintDevice& device, const PageProgress& progress) {
    const QPageLayout layout = withTiledPageMargins(device.pageLayout());
    if (!device.setPageLayout(layout)) return false;
    // Built from the layout the device holds after the change, so the tiles match the pages it
    // prints.
    const TiledPatternPages pages(pattern, device.pageLayout());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 0; page < pages.pageCount(); ++page) {
        // The painter begins on the first page; each later page needs newPage, and a failure there
        // ends the document.
        if (page > 0 && !device.newPage()) return false;
        pages.drawPage(painter, page);
        if (progress && !progress(page + 1, pages.pageCount())) return false;
    }
    return painter.end();
}

bool writeTiledPatternPdf(const CuttingPattern& pattern, const TiledPaper& paper, QIODevice& device,
                          const PageProgress& progress) {
    QPdfWriter writer(&device);
    setUpPdfDocument(writer, cuttingPatternTitle(pattern), tiledPageLayout(paper));
    writer.setCreator(QStringLiteral("Tarvel"));
    return drawTiledPattern(pattern, writer, progress);
}

TiledSaveOutcome saveTiledPattern(const QString& path, const CuttingPattern& pattern, const TiledPaper& paper,
                                  const PageProgress& progress) {
    TiledSaveOutcome outcome;
    // Before the file is touched: without their face the pages' words are wrong.
    outcome.reason = missingPageFont();
    if (outcome.reason) return outcome;
    outcome.reason = writeFileAtomically(path, [&](QIODevice& file) {
        return writeTiledPatternPdf(pattern, paper, file, [&](int done, int count) {
            // The caller's stop is recorded so that the outcome can tell a cancel from a failure.
            if (progress && !progress(done, count)) outcome.cancelled = true;
            // Once the file has failed (a full disk) the rest would be lost.
            return !outcome.cancelled && !writeHasFailed(file);
        });
    });
    // Whatever reason the stopped write left behind is dropped: a cancel is reported only as
    // cancelled.
    if (outcome.cancelled) outcome.reason.reset();
    return outcome;
}

}  // namespace tarvel
