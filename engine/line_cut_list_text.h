#pragma once
// The bridle line cut list as text for scripts and spreadsheets, with "."
// as the decimal point whatever the user's: CSV, one figure a row with its
// name and unit in their own columns, and JSON, each figure an object of
// value and unit. Figures are written as the sheets show them (one decimal;
// the height whole).

#include <string>

#include "line_cut_list.h"

namespace tarvel {

// "classic", "cascade"
const char* bridleName(Bridle bridle);

// Header "section,bridle,kind,lines,count,quantity,value,unit", then the
// sections kite, cut, buy and check. Lines cut together are joined by ";".
std::string lineCutListCsv(const LineCutList& list, double sailAreaM2);

// {"panelAHeight": ..., "sailArea": ..., "allowanceAtEachEnd": ...,
//  "cut": [...], "buy": [...], "check": [...]}
std::string lineCutListJson(const LineCutList& list, double sailAreaM2);

}  // namespace tarvel
