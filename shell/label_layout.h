#pragma once
// How a label lays out its caption. Qt's own word wrap trims and collapses
// spaces; the captions of this program place words with runs of spaces, so
// the rule is written out here:
//  - a line takes as many whole words as fit; the run of spaces at which it
//    breaks is dropped, so the next line starts with the next word;
//  - leading spaces and runs of spaces inside a line are kept as they stand;
//  - a single word wider than the box breaks after its last fitting character;
//  - a line break in the caption starts a new line.

#include <QStringList>
#include <functional>

class QFontMetricsF;

namespace tarvel {

using TextWidth = std::function<double(const QString&)>;

QStringList layoutLabelLines(const QString& caption, double availableWidth, const TextWidth& width);
QStringList layoutLabelLines(const QString& caption, double availableWidth, const QFontMetricsF& metrics);

}  // namespace tarvel
