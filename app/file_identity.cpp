#include "file_identity.h"

#include <QDir>
#include <QFileInfo>

namespace tarvel {

namespace {

// As many as the kernel follows before it gives up (ELOOP).
constexpr int maximumLinksFollowed = 40;

}  // namespace

QString fileIdentity(const QString& path) {
    QFileInfo file(path);
    for (int followed = 0; file.isSymLink() && followed < maximumLinksFollowed; ++followed)
        file.setFile(file.symLinkTarget());
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty()) return QDir::cleanPath(file.absoluteFilePath());
    return QDir(folder).filePath(file.fileName());
}

}  // namespace tarvel
