/*
 * Turns a table colour into a QColor: a colour with the top bit set is looked up in the
 * application's palette, any unlisted index falling back to WindowText.
 */
#include "colour_scheme.h"

#include <QGuiApplication>
#include <QPalette>

namespace tarvel {

QColor toQColor(Colour colour) {
    if (colour & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (colour) {
        case WindowBackground: return palette.color(QPalette::Base);
        case WindowText: return palette.color(QPalette::Text);
        case ButtonFace: return palette.color(QPalette::Button);
        case ButtonText: return palette.color(QPalette::ButtonText);
        default: return palette.color(QPalette::WindowText);
        }
    }
    // The low byte is red: 0x00C0FFC0 gives red 0xC0, green 0xFF, blue 0xC0.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace tarvel
