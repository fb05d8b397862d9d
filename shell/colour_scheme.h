#pragma once
// The colours of the tables: 0x00BBGGRR as written, or 0x80000000 + index
// for a colour of the desktop's scheme, which the application's palette gives.

#include <QColor>
#include <cstdint>

namespace tarvel {

using Colour = std::uint32_t;
constexpr Colour WindowBackground = 0x80000005;
constexpr Colour WindowText = 0x80000008;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour ButtonText = 0x80000012;

QColor toQColor(Colour colour);

}  // namespace tarvel
