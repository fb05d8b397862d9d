#include "atomic_file.h"

#include <unistd.h>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace tarvel {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why an existing file cannot be replaced, in the system's words rather
// than the file class's own sentence; nothing when it can be.
std::optional<QString> cannotReplace(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::access(name.constData(), F_OK) != 0 || ::access(name.constData(), W_OK) == 0) return std::nullopt;
    return systemReason(errno);
}

}  // namespace

std::optional<QString> writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (std::optional<QString> reason = cannotReplace(path)) return reason;
    QSaveFile file(path);
    // Never fall back to writing the target in place: a failure would leave
    // half a file where the old one was.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const bool written = write(file);
    if (file.error() != QFileDevice::NoError) {
        // A write that fails while the buffer is emptied is not told why;
        // emptying it once more names the cause ("No space left on device").
        file.flush();
        const QString reason = file.errorString();
        file.cancelWriting();  // the temporary file goes with `file`
        return reason;
    }
    if (!written) {
        file.cancelWriting();
        return QStringLiteral("The content could not be made");
    }
    // The last buffered bytes reach the disk only now, and commit() renames
    // the temporary file even when they do not: empty the buffer first.
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace tarvel
