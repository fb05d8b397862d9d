#pragma once
// A full disk for a test: a tiny file system of its own (tmpfs) mounted over
// a folder, and unmounted when it goes out of scope. Mounting needs root;
// a test without it skips.
#include <QFile>
#include <QString>
#include <sys/mount.h>

namespace tarvel::test {

class SmallDisk {
public:
    SmallDisk(const QString& folder, const char* size) : folder_(folder) {
        const QByteArray options = QByteArray("size=") + size;
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount(QFile::encodeName(folder_).constData());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Mounts it again read-only, keeping what it holds.
    bool makeReadOnly() {
        return ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QString folder_;
    bool mounted_ = false;
};

}  // namespace tarvel::test
