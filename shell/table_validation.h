#pragma once
// Every window table checked once, before any window is built: a mistake in
// a table (an unknown style word, a copy whose source does not exist) is
// named with its window and element instead of showing a wrong figure.

#include <QStringList>
#include <vector>

#include "element_table.h"

namespace tarvel {

// One line per problem, "window: element ..."; empty when all tables hold.
// Copies may name any window of `tables`.
QStringList tableProblems(const std::vector<const WindowTable*>& tables);

// Prints the problems to stderr and ends the program with status 1 if any.
void exitOnTableProblems(const std::vector<const WindowTable*>& tables);

}  // namespace tarvel
