/*
 * Caches pictures by resource path: startDecoding loads a QImage on its own async thread, and
 * picture waits for it, turns it into a pixmap on the calling thread and keeps that pixmap.
 */
#include "picture_cache.h"

namespace tarvel {

void PictureCache::startDecoding(const char* resourcePath) {
    if (!resourcePath || decoding_.count(resourcePath) || decoded_.count(resourcePath)) return;
    const QString path = QString::fromUtf8(resourcePath);
    decoding_.emplace(resourcePath, std::async(std::launch::async, [path] { return QImage(path); }).share());
}

QPixmap PictureCache::picture(const char* resourcePath) const {
    if (!resourcePath) return QPixmap();
    const auto done = decoded_.find(resourcePath);
    if (done != decoded_.end()) return done->second;
    const auto decode = decoding_.find(resourcePath);
    // This blocks until the decoding ends; a path whose decoding never started is decoded here,
    // synchronously.
    const QImage image = decode != decoding_.end() ? decode->second.get() : QImage(QString::fromUtf8(resourcePath));
    // It is erased once taken, so each path stays in only one of the two maps.
    if (decode != decoding_.end()) decoding_.erase(decode);
    return decoded_.emplace(resourcePath, QPixmap::fromImage(image)).first->second;
}

}  // namespace tarvel
