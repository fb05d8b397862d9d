#include "whole_write_device.h"

#include <QCoreApplication>
#include <QFileDevice>

namespace tarvel {

namespace {

// Large enough that the many small pieces of a PDF become few system calls.
constexpr qsizetype bufferSize = 64 * 1024;

}  // namespace

WholeWriteDevice::WholeWriteDevice(QFileDevice& file) : file_(file) {
    buffer_.reserve(bufferSize);
    open(QIODevice::WriteOnly);
}

bool WholeWriteDevice::finish() {
    writeBuffered();
    return !failure_;
}

qint64 WholeWriteDevice::readData(char*, qint64) { return -1; }

qint64 WholeWriteDevice::writeData(const char* data, qint64 size) {
    if (failure_) return -1;
    buffer_.append(data, size);
    if (buffer_.size() >= bufferSize) writeBuffered();
    return failure_ ? -1 : size;
}

// A file takes part of a write when the disk fills up part-way; the next
// write of the rest then fails with the reason.
void WholeWriteDevice::writeBuffered() {
    qint64 written = 0;
    while (!failure_ && written < buffer_.size()) {
        const qint64 n = file_.write(buffer_.constData() + written, buffer_.size() - written);
        if (n > 0) {
            written += n;
        } else if (file_.error() != QFileDevice::NoError) {
            failure_ = file_.errorString();
        } else {
            failure_ = QCoreApplication::translate("FileWriting", "The file took no more of its content");
        }
    }
    buffer_.clear();
}

}  // namespace tarvel
