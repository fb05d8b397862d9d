#include "printer_configuration.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tarvel {

namespace {

// printers.conf holds a section "<Printer NAME>" or "<DefaultPrinter NAME>"
// for each printer; a scheduler whose last printer was deleted leaves the
// file with its comments only.
bool printerListNamesOne(const QString& folder) {
    QFile list(QDir(folder).filePath("printers.conf"));
    if (!list.open(QIODevice::ReadOnly)) return false;
    static const QRegularExpression printerSection("^\\s*<(Default)?Printer\\s+\\S",
                                                   QRegularExpression::MultilineOption);
    return printerSection.match(QString::fromUtf8(list.readAll())).hasMatch();
}

bool printerDriverPresent(const QString& folder) {
    return !QDir(QDir(folder).filePath("ppd")).entryList({"*.ppd"}, QDir::Files).isEmpty();
}

}  // namespace

QString printServerConfigurationFolder() { return qEnvironmentVariable("CUPS_SERVERROOT", "/etc/cups"); }

bool printersSetUpIn(const QString& folder) { return printerListNamesOne(folder) || printerDriverPresent(folder); }

}  // namespace tarvel
