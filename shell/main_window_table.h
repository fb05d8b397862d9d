/*
 * Declares mainWindowTable, which hands out a WindowTable by const reference.
 */
#pragma once
#include "element_table.h"

namespace tarvel {
const WindowTable& mainWindowTable();
}
