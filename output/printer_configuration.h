#pragma once
// Whether this computer's own print server has printers set up, read from
// its configuration folder, so that it is known whether the server runs or
// not.
//
// The scheduler lists its printers in printers.conf, which only root and the
// lp group may read; every printer with a driver also has its PPD file in
// ppd/, a folder every user may list. Either one naming a printer is enough:
// a user who cannot read the list still sees the PPD files, and root sees a
// printer without a driver (a raw queue) in the list.

#include <QString>

namespace tarvel {

// The folder the scheduler and libcups take their configuration from:
// CUPS_SERVERROOT, else /etc/cups.
QString printServerConfigurationFolder();

// True when the configuration folder `folder` names at least one printer.
bool printersSetUpIn(const QString& folder);

}  // namespace tarvel
