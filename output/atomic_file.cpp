#include "atomic_file.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "temporary_file_signal_removal.h"
#include "whole_write_device.h"
#include "write_target.h"

namespace tarvel {

namespace {

// Gives up the temporary file, the target left as it was.
std::optional<QString> discard(QSaveFile& file, TemporaryFileSignalRemoval& removal, const QString& reason) {
    const SignalsHeld held;
    file.cancelWriting();
    file.commit();  // after cancelWriting() this only removes the temporary file
    removal.forget();
    return reason;
}

// The temporary file replaces the target.
std::optional<QString> commit(QSaveFile& file, TemporaryFileSignalRemoval& removal) {
    const SignalsHeld held;
    const bool committed = file.commit();
    removal.forget();
    if (!committed) return file.errorString();
    return std::nullopt;
}

}  // namespace

bool writeHasFailed(const QIODevice& device) {
    const auto* whole = dynamic_cast<const WholeWriteDevice*>(&device);
    return whole && whole->failure();
}

std::optional<QString> writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (std::optional<QString> reason = writeTargetRefusal(path)) return reason;
    TemporaryFileSignalRemoval removal;
    QSaveFile file(path);
    // Never fall back to writing the target in place: a failure would leave
    // half a file where the old one was.
    file.setDirectWriteFallback(false);
    {
        const SignalsHeld held;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
        removal.track(file.handle());
    }
    WholeWriteDevice device(file);
    const bool made = write(device);
    if (!device.finish()) return discard(file, removal, *device.failure());
    if (!made)
        return discard(file, removal, QCoreApplication::translate("FileWriting", "The content could not be made"));
    return commit(file, removal);
}

}  // namespace tarvel
