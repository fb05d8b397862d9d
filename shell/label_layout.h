#pragma once
// How a label lays out its caption. Qt's own word wrap trims and collapses
// spaces; the captions of this program place words with runs of spaces, so
// the rule is written out here:
//  - a line takes as many whole words as fit; the run of spaces at which it
//    breaks is dropped, so the next line starts with the next word;
//  - leading spaces and runs of spaces inside a line are kept as they stand;
//  - a single word wider than the box breaks after its last fitting character;
//  - a line break in the caption starts a new line.
// The lines are then placed in the label's text area as they are painted.

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <vector>

class QFontMetricsF;

namespace tarvel {

struct SheetElement;

using TextWidth = std::function<double(const QString&)>;

QStringList layoutLabelLines(const QString& caption, double availableWidth, const TextWidth& width);
QStringList layoutLabelLines(const QString& caption, double availableWidth, const QFontMetricsF& metrics);

// The label's text area in pixels: its box, inside the frame if it has one.
QRect labelTextArea(const SheetElement& label);
// The font a label is drawn in: its own, or the window's.
QFont labelFont(const SheetElement& label);
// The lines a label shows, laid out in its text area.
QStringList labelLines(const SheetElement& label, const QString& caption);

// One shown line of a label: its text and where its text box stands, in pixels.
struct PlacedLine {
    QString text;
    QRectF rect;
    double baseline;
};
// The lines of a label placed as they are painted, those below the box left out.
std::vector<PlacedLine> placedLabelLines(const SheetElement& label, const QString& caption);

}  // namespace tarvel
