#include "platform_choice.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

#include <xcb/xcb.h>

namespace tarvel {

namespace {

// QT_QPA_PLATFORM, or Qt's own -platform argument in any of its spellings.
bool platformChosenByUser(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] != '-') continue;
        const char* name = argument + (argument[1] == '-' ? 2 : 1);
        if (std::strcmp(name, "platform") == 0 || std::strncmp(name, "platform=", 9) == 0) return true;
    }
    return false;
}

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

bool preferX11InWaylandSession(int argc, char* argv[]) {
    if (platformChosenByUser(argc, argv) || !waylandSession() || !xServerAnswers()) return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

}  // namespace tarvel
