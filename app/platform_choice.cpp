#include "platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace tarvel {

namespace {

bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// Only a server that completes the handshake counts: a DISPLAY left over
// from elsewhere would make the X11 platform abort at start.
bool xServerAnswers() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

bool preferX11InWaylandSession(bool platformChosenByUser) {
    if (platformChosenByUser || !waylandSession() || !xServerAnswers()) return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

}  // namespace tarvel
