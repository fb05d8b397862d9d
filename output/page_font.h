#pragma once
// The face the windows, their printed pages, the plan and the tiled pattern
// are drawn in: Liberation Sans, with Arial's metrics, from Debian's
// fonts-liberation, which the package depends on. Where it is missing,
// another face would change every caption's fit, or no face at all would
// draw each letter as a box: the program says so instead.

#include <QString>
#include <optional>

namespace tarvel {

inline constexpr char pageFontFamily[] = "Liberation Sans";

// Nothing when the face is installed; otherwise the reason, in words, that
// a page drawn now would come out wrong. Needs the application object.
std::optional<QString> missingPageFont();

}  // namespace tarvel
