#include "print_server_reach.h"

#include <QString>

#include "printer_configuration.h"

namespace tarvel {

namespace {

// A server named by its local socket ("/run/cups/cups.sock") or as this
// computer ("localhost", "localhost:631", "127.0.0.1", "[::1]:631"). Of a
// server elsewhere this computer's configuration says nothing.
bool onThisComputer(const QString& server) {
    if (server.startsWith('/')) return true;
    QString host = server;
    if (host.startsWith('[')) host = host.mid(1, host.indexOf(']') - 1);
    else if (host.count(':') == 1) host = host.section(':', 0, 0);
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || host.startsWith("127.") || host == "::1";
}

}  // namespace

HttpConnection connectToPrintServer(const CupsLibrary& cups, int timeLimitMs) {
    return HttpConnection(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                            cups.cupsEncryption(), 1, timeLimitMs, nullptr),
                          CloseHttp{&cups});
}

PrintOutcome::Kind unreachableServerOutcome(const CupsLibrary& cups) {
    const bool ownServer = onThisComputer(QString::fromUtf8(cups.cupsServer()));
    return ownServer && printersSetUpIn(printServerConfigurationFolder()) ? PrintOutcome::ServerNotRunning
                                                                          : PrintOutcome::NoPrinter;
}

}  // namespace tarvel
