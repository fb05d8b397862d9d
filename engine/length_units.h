#pragma once
// The pattern is drawn in millimetres; the kite's dimensions are centimetres.
// The one conversion between them.

namespace tarvel {

constexpr double millimetres(double centimetres) { return centimetres * 10; }
constexpr double centimetres(double millimetres) { return millimetres / 10; }

}  // namespace tarvel
