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
// reason in words ("No space left on device", "Permission denied").
std::optional<QString> writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace tarvel
