#pragma once
// Screen-reader access to the painted windows, installed once at start.
// Every caption of a window is painted by one ElementView, so assistive
// technology sees the window through an accessible interface of its own
// (element_view_accessible.h) that offers each label as a child
// (label_accessible.h), described and spoken with the program's meanings
// (element_meanings.h, figure_words.h). Drop-down lists speak their
// current choice (choice_field_accessible.h), and one-line text fields
// their whole text (line_edit_accessible.h).

#include <vector>

#include "element_table.h"
#include "figure_meaning.h"

namespace tarvel {

// Installs the accessible interface of every ElementView, with the meanings
// of the program's figures and buttons found in `tables`; each view tells of
// the captions that change while it is shown and of the label that takes
// the keyboard focus; and those of every drop-down list and
// one-line text field. A meaning that does not hold ends the program
// (ElementMeanings).
void installAccessibility(const std::vector<FigureMeaning>& meanings, const std::vector<const WindowTable*>& tables);

}  // namespace tarvel
