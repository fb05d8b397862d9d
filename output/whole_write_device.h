#pragma once
// The device a file's content is written through: every write reaches the
// file whole or fails, and the first failure is kept in the system's words
// ("No space left on device"). A file device may take only part of a write
// without saying why, and a QDataStream (as in QPdfWriter) then drops the
// rest in silence; through this device nothing is dropped unnoticed.

#include <QByteArray>
#include <QIODevice>
#include <optional>

class QFileDevice;

namespace tarvel {

class WholeWriteDevice : public QIODevice {
public:
    // `file` is open for writing, unbuffered: this device keeps the buffer,
    // so that every failure is the system's own.
    explicit WholeWriteDevice(QFileDevice& file);

    // Writes what is still buffered; false when any write failed.
    bool finish();
    // Why a write failed, the first time one did.
    const std::optional<QString>& failure() const { return failure_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void writeBuffered();

    QFileDevice& file_;
    QByteArray buffer_;
    std::optional<QString> failure_;
};

}  // namespace tarvel
