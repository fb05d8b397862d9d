#pragma once
// The cutting pattern at true size over the pages of a home printer, to a
// printer's device or a PDF file. The pages are drawn and handed on one at
// a time, so that a pattern of a thousand pages needs no more memory than
// one of ten.

#include <QString>
#include <functional>
#include <optional>

#include "cutting_pattern.h"
#include "tiled_page_layout.h"

class QIODevice;
class QPagedPaintDevice;

namespace tarvel {

// Told after each page has been handed to the device, with the number of
// pages done and of all pages; false stops the drawing there.
using PageProgress = std::function<bool(int pagesDone, int pageCount)>;

// Draws the whole tiled pattern onto a device at its page size, its margins
// raised as withTiledPageMargins does: page by page. False when painting
// could not begin or `progress` stopped it.
bool drawTiledPattern(const CuttingPattern& pattern, QPagedPaintDevice& device, const PageProgress& progress = {});

// The tiled pattern as a PDF written into `device` as the pages are drawn.
bool writeTiledPatternPdf(const CuttingPattern& pattern, const TiledPaper& paper, QIODevice& device,
                          const PageProgress& progress = {});

// How writing the tiled pattern to a file ended.
struct TiledSaveOutcome {
    bool cancelled = false;         // `progress` stopped it: nothing written
    std::optional<QString> reason;  // the file could not be written, in words
    bool saved() const { return !cancelled && !reason; }
};

// Writes the tiled pattern to `path`, all or nothing: a cancelled or failed
// write leaves no file and an existing file as it was. Where the pages' face
// is missing (page_font.h) nothing is written and that is the reason.
TiledSaveOutcome saveTiledPattern(const QString& path, const CuttingPattern& pattern, const TiledPaper& paper,
                                  const PageProgress& progress = {});

}  // namespace tarvel
