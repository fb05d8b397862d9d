#pragma once
// Every quantity of the dimension engine in one table: its name, the member
// of KiteDimensions that holds it, its unit and the pattern it is shown in.
// The command line prints the figures from it and the tests walk it.

#include <string>
#include <string_view>
#include <vector>

#include "kite_dimensions.h"

namespace tarvel {

struct KiteQuantity {
    const char* name;  // the member's name: "SailB", "ClassicA1MidPoint"
    Quantity member;
    const char* unit;  // "cm", "m" or "m²" (UTF-8)
    // As the windows show it: "##0" for PanelAHeight, "#0.0" for SailArea,
    // "##0.0" for the rest, Scale included, which no window shows.
    DisplayPattern pattern;
};

// In the order of the members of KiteDimensions, each once.
const std::vector<KiteQuantity>& kiteQuantities();

// The quantity of that name, or nullptr.
const KiteQuantity* kiteQuantityNamed(std::string_view name);
// The quantity held in that member, or nullptr.
const KiteQuantity* kiteQuantityOf(Quantity member);

// The quantity's figure in `record` as the windows show it and the command
// line prints it, with "." as the decimal separator.
std::string quantityText(const KiteDimensions& record, const KiteQuantity& quantity);

// Every quantity of the record, for scripts, with "." as the decimal
// separator whatever the user's: one line each of name, text and unit,
// separated by tabs ...
std::string quantityLines(const KiteDimensions& record);
// ... or one JSON object, {"PanelAHeight": {"text": "150", "unit": "cm"}, ...},
// in the table's order.
std::string quantityJson(const KiteDimensions& record);

}  // namespace tarvel
