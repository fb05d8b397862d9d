#include "cups_library.h"

#include <dlfcn.h>
#include <QtGlobal>

#include <memory>

namespace tarvel {

namespace {

// libcups by its ABI version, 2 since CUPS 1.2; printing uses functions of
// CUPS 1.7 and later.
constexpr const char* CupsSoname = "libcups.so.2";

std::unique_ptr<CupsLibrary> openCups() {
    // Never closed: libcups keeps per-thread state and handlers of its own.
    void* handle = dlopen(CupsSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qWarning("Printing: the CUPS library cannot be loaded: %s", dlerror());
        return nullptr;
    }
    auto cups = std::make_unique<CupsLibrary>();
    bool complete = true;
#define TARVEL_CUPS_RESOLVE(name)                                                        \
    cups->name = reinterpret_cast<decltype(cups->name)>(dlsym(handle, #name));           \
    if (!cups->name) {                                                                   \
        qWarning("Printing: the CUPS library %s has no function %s", CupsSoname, #name); \
        complete = false;                                                                \
    }
    TARVEL_CUPS_FUNCTIONS(TARVEL_CUPS_RESOLVE)
#undef TARVEL_CUPS_RESOLVE
    return complete ? std::move(cups) : nullptr;
}

}  // namespace

const CupsLibrary* CupsLibrary::load() {
    static const std::unique_ptr<CupsLibrary> cups = openCups();
    return cups.get();
}

const CupsLibrary* CupsLibrary::ifAlreadyLoaded() {
    void* loaded = dlopen(CupsSoname, RTLD_NOW | RTLD_NOLOAD);
    if (!loaded) return nullptr;
    dlclose(loaded);  // only asked; load() holds the library from here on
    return load();
}

}  // namespace tarvel
