#pragma once
// libcups's objects held by unique pointers that give each back to libcups
// the way it was made: a connection closed, a printer's entry or its
// information freed, a request's answer deleted.

#include <memory>

#include "cups_library.h"

namespace tarvel {

struct CloseHttp {
    const CupsLibrary* cups;
    void operator()(http_t* http) const { cups->httpClose(http); }
};
struct FreeDest {
    const CupsLibrary* cups;
    void operator()(cups_dest_t* dest) const { cups->cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    const CupsLibrary* cups;
    void operator()(cups_dinfo_t* info) const { cups->cupsFreeDestInfo(info); }
};
struct FreeIpp {
    const CupsLibrary* cups;
    void operator()(ipp_t* ipp) const { cups->ippDelete(ipp); }
};

using HttpConnection = std::unique_ptr<http_t, CloseHttp>;
using CupsDest = std::unique_ptr<cups_dest_t, FreeDest>;
using CupsDestInfo = std::unique_ptr<cups_dinfo_t, FreeDestInfo>;
using IppMessage = std::unique_ptr<ipp_t, FreeIpp>;

}  // namespace tarvel
