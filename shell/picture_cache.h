#pragma once
// The pictures of one window. Each is decoded on a thread of its own as soon
// as the window is built, so that the first paint waits little or not at
// all, and kept for every later paint.

#include <QImage>
#include <QPixmap>
#include <future>
#include <map>
#include <string>

namespace tarvel {

class PictureCache {
public:
    // Starts decoding the picture at a resource path; once is enough.
    void startDecoding(const char* resourcePath);
    // The picture, waiting for its decoding to end; one whose decoding was
    // not started is decoded here. A null path gives a null pixmap.
    QPixmap picture(const char* resourcePath) const;

private:
    mutable std::map<std::string, std::shared_future<QImage>> decoding_;
    mutable std::map<std::string, QPixmap> decoded_;  // made on the window thread, as pixmaps must be
};

}  // namespace tarvel
