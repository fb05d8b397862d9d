/*
 * Draws a PDF once and keeps it either as bytes or as a shared temporary file, then hands it out
 * in bounded pieces through a caller's write function. Any failure while drawing or keeping yields
 * an empty document.
 */
#include "kept_document.h"

#include <QFile>
#include <QTemporaryFile>
#include <algorithm>

namespace tarvel {

KeptDocument KeptDocument::draw(const QString& title, const QPageLayout& layout, const DrawPage& drawPage,
                                KeepDocument keep) {
    KeptDocument document;
    if (keep == KeepDocument::InMemory) {
        // If the drawing fails the bytes are empty, so isEmpty() reports it.
        document.bytes_ = drawPdfPage(title, layout, drawPage);
        return document;
    }
    auto file = std::make_shared<QTemporaryFile>();
    // Returning early drops the only shared_ptr, so the temporary file goes with it.
    if (!file->open()) return {};
    if (!drawPdfDocument(*file, title, layout, drawPage) || !file->flush() || file->error() != QFileDevice::NoError)
        return {};
    document.file_ = std::move(file);
    return document;
}

bool KeptDocument::sendInPieces(int chunk, const std::function<bool(const char*, int)>& write) const {
    if (!file_) {
        // A 150 KiB document with 64 KiB chunks is written as 64, 64 and 22 KiB.
        for (qsizetype at = 0; at < bytes_.size(); at += chunk)
            if (!write(bytes_.constData() + at, int(std::min<qsizetype>(chunk, bytes_.size() - at)))) return false;
        return true;
    }
    // A reader of its own: the file object belongs to the window thread.
    QFile reader(file_->fileName());
    if (!reader.open(QIODevice::ReadOnly)) return false;
    QByteArray piece;
    while (!(piece = reader.read(chunk)).isEmpty())
        if (!write(piece.constData(), int(piece.size()))) return false;
    // read() also returns empty on an error, so the error is checked only after the loop ends.
    return reader.error() == QFileDevice::NoError;
}

}  // namespace tarvel
