#include "write_target.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstring>

namespace tarvel {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString refusal(const char* text) { return QCoreApplication::translate("FileWriting", text); }

// The texts, marked for translation where they are written.
const char* const deviceText = QT_TRANSLATE_NOOP("FileWriting", "Is a device, not a regular file");
const char* const pipeText = QT_TRANSLATE_NOOP("FileWriting", "Is a named pipe, not a regular file");
const char* const socketText = QT_TRANSLATE_NOOP("FileWriting", "Is a socket, not a regular file");
const char* const otherText = QT_TRANSLATE_NOOP("FileWriting", "Is not a regular file");
const char* const sharedLinkText =
    QT_TRANSLATE_NOOP("FileWriting", "Is a symbolic link that another user made in a folder everyone may write to");

// Why an entry that is not a link cannot be replaced by a file; nothing for
// a regular file the user may write. The system's words for what it says,
// rather than the file class's own sentence.
std::optional<QString> kindRefusal(const QString& entry, mode_t mode) {
    if (S_ISREG(mode)) {
        if (::access(QFile::encodeName(entry).constData(), W_OK) == 0) return std::nullopt;
        return systemReason(errno);
    }
    if (S_ISDIR(mode)) return systemReason(EISDIR);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return refusal(deviceText);
    if (S_ISFIFO(mode)) return refusal(pipeText);
    if (S_ISSOCK(mode)) return refusal(socketText);
    return refusal(otherText);
}

// The kernel's protected-symlinks rule: in a sticky folder that everyone
// may write to, a link is followed only if it belongs to the user following
// it or to the folder's owner.
bool mayFollowLink(const QString& link, const struct stat& linkStatus) {
    struct stat folder {};
    if (::stat(QFile::encodeName(QFileInfo(link).absolutePath()).constData(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

// Where a link points, as a path from the folder the link is in.
std::optional<QString> linkTarget(const QString& link) {
    QByteArray target(PATH_MAX, '\0');
    const ssize_t size = ::readlink(QFile::encodeName(link).constData(), target.data(), target.size());
    if (size < 0) return std::nullopt;
    target.truncate(size);
    return QDir(QFileInfo(link).absolutePath()).absoluteFilePath(QFile::decodeName(target));
}

}  // namespace

std::optional<QString> writeTargetRefusal(const QString& path) {
    // As many links as the kernel follows in one path.
    constexpr int mostLinks = 40;
    QString entry = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links <= mostLinks; ++links) {
        struct stat status {};
        // A path that does not exist yet, or cannot be looked at, is for the
        // writing itself to report.
        if (::lstat(QFile::encodeName(entry).constData(), &status) != 0) return std::nullopt;
        if (!S_ISLNK(status.st_mode)) return kindRefusal(entry, status.st_mode);
        if (!mayFollowLink(entry, status)) return refusal(sharedLinkText);
        const std::optional<QString> target = linkTarget(entry);
        if (!target) return systemReason(errno);
        entry = *target;
    }
    return systemReason(ELOOP);
}

}  // namespace tarvel
