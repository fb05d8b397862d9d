#pragma once
// The bridle line cut list as a PDF for the workshop: on the paper of the
// user's region, one page or more, a table of the lines to cut for each
// kind of line (line, finished length, allowance, cutting length, count),
// the metres of each kind to buy, then the check list of finished lengths
// to measure the tied bridle against.

#include <QString>

#include "line_cut_list.h"

class QIODevice;

namespace tarvel {

// "Tarvel bridle line cut list, panel A height 150 cm"
QString lineCutListTitle(double panelAHeightCm);
// "tarvel-lines-150cm.pdf", the name the list is offered under.
QString lineCutListFileName(double panelAHeightCm);

// Draws the list into `device` as a PDF; false if a page could not be drawn.
bool writeLineCutListPdf(QIODevice& device, const LineCutList& list, double sailAreaM2);

}  // namespace tarvel
