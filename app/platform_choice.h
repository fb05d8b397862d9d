#pragma once
// Which window system the windows are shown on. A program on Wayland cannot
// place its own windows or tell the window manager that a sheet is not to
// be moved, so the sheets' placement would silently stop working there. A
// Wayland session usually serves X11 programs too (XWayland): the program
// then shows its windows through X11, unless the user chose a platform.

namespace tarvel {

// In a Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland)
// where an X server answers on DISPLAY, asks Qt for its X11 platform ("xcb")
// and returns true. Changes nothing when the user chose a platform
// (QT_QPA_PLATFORM, or a -platform / --platform argument: see
// program_arguments.h). Runs before the application object is made, which
// picks the platform.
bool preferX11InWaylandSession(bool platformChosenByUser);

}  // namespace tarvel
