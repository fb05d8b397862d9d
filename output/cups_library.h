#pragma once
// The part of libcups that printing uses, loaded when the program first
// prints rather than when it starts: linked in, libcups and the libraries it
// brings (TLS, Kerberos, service discovery) would be loaded at every start
// of the program, printing or not.

#include <cups/cups.h>

// Every libcups function printing calls, each resolved once by its own name.
#define TARVEL_CUPS_FUNCTIONS(F) \
    F(cupsCancelDestJob)         \
    F(cupsCopyDestInfo)          \
    F(cupsCreateDestJob)         \
    F(cupsDoRequest)             \
    F(cupsEncryption)            \
    F(cupsFindDestDefault)       \
    F(cupsFinishDestDocument)    \
    F(cupsFreeDestInfo)          \
    F(cupsFreeDests)             \
    F(cupsGetDestMediaByName)    \
    F(cupsGetDestMediaDefault)   \
    F(cupsGetNamedDest)          \
    F(cupsGetOption)             \
    F(cupsLastError)             \
    F(cupsLastErrorString)       \
    F(cupsServer)                \
    F(cupsStartDestDocument)     \
    F(cupsUser)                  \
    F(cupsWriteRequestData)      \
    F(httpAssembleURIf)          \
    F(httpClose)                 \
    F(httpConnect2)              \
    F(httpError)                 \
    F(httpSetTimeout)            \
    F(ippAddString)              \
    F(ippDelete)                 \
    F(ippErrorString)            \
    F(ippFindAttribute)          \
    F(ippGetInteger)             \
    F(ippGetStatusCode)          \
    F(ippGetString)              \
    F(ippNewRequest)             \
    F(ippPort)

namespace tarvel {

// libcups's functions, called as cups.httpConnect2(...) with the types its
// header gives them.
struct CupsLibrary {
#define TARVEL_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    TARVEL_CUPS_FUNCTIONS(TARVEL_CUPS_POINTER)
#undef TARVEL_CUPS_POINTER

    // The library, loaded by the first call from any thread and kept for the
    // rest of the run; null, with a warning saying why, if it or one of its
    // functions cannot be found.
    static const CupsLibrary* load();
    // The library only if the process has loaded it already (Qt's CUPS
    // print support does when it prints); never loads it.
    static const CupsLibrary* ifAlreadyLoaded();
};

}  // namespace tarvel
