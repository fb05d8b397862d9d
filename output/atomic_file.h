#pragma once
// The one way the program writes a file: all or nothing. The content goes
// to a temporary file in the target folder, which replaces the target only
// when everything has been written; on any failure the target is as it was
// and no temporary file is left behind.

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace tarvel {

// Calls `write` with the open temporary file; `write` returns false when it
// could not produce the content. Returns nothing on success, otherwise the
// reason in words ("No space left on device", "Permission denied"). Every
// write into the device given to `write` reaches the file whole, or the
// whole file fails. A target that is not a regular file, or a symbolic link
// that must not be followed (write_target.h), is refused.
std::optional<QString> writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

// Whether a write into the device that `write` was given has failed: a
// writer of many pages stops early, since the rest would be lost.
bool writeHasFailed(const QIODevice& device);

}  // namespace tarvel
