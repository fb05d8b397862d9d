#pragma once
// Whether a file may be written at a path: only a regular file that the
// user may write is replaced (or a new one made), never a device, a named pipe, a socket or a folder,
// nor through a symbolic link that the kernel's protected-symlinks rule
// would not follow (a link another user left in a shared folder such as
// /tmp, which would make the program write where that user chose).

#include <QString>
#include <optional>

namespace tarvel {

// Nothing when the path may be written, otherwise why not, in words.
std::optional<QString> writeTargetRefusal(const QString& path);

}  // namespace tarvel
