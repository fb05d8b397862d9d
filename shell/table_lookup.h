#pragma once
// Finding things in the window tables by name, before any window is built:
// a window's table, a label's row, and the quantity a figure shows.

#include <vector>

#include "element_table.h"

namespace tarvel {

// The table of that name among `tables`, or nullptr.
const WindowTable* tableNamed(const std::vector<const WindowTable*>& tables, const char* name);
// The row of the label of that name, or nullptr.
const ElementRow* labelRowNamed(const WindowTable& table, const char* name);

// The quantity a label shows: its own bound quantity, or for a field that
// takes another field's text, the quantity that field shows, followed from
// window to window. nullptr for a label that shows no quantity, and for a
// copy whose source is missing or copies itself round.
Quantity shownQuantity(const std::vector<const WindowTable*>& tables, const ElementRow& label);

}  // namespace tarvel
