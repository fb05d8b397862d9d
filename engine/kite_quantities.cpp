/*
 * Holds one table of every KiteDimensions quantity, built on the first call, with the lookups and
 * script outputs that walk it. The lookups scan the table in order and hand back pointers into it,
 * which stay valid for the program's life; quantityLines and quantityJson write each entry in
 * table order through quantityText, so both list the same quantities in the same order.
 */
#include "kite_quantities.h"

namespace tarvel {

namespace {

constexpr const char* centimetreSymbol = "cm";
constexpr const char* metreSymbol = "m";
constexpr const char* squareMetreSymbol = "m²";

}  // namespace

const std::vector<KiteQuantity>& kiteQuantities() {
    // The name is the member's own, so the two cannot drift apart.
    // clang-format off
#define Q(member, unit, pattern) {#member, &KiteDimensions::member, unit, DisplayPattern::pattern}
// A length in cm, shown in "##0.0".
#define L(member) Q(member, centimetreSymbol, OneDecimal)
    // A static local: initialised once on the first call, even if several threads make it at once,
    // and never rebuilt.
    static const std::vector<KiteQuantity> quantities = {
        Q(PanelAHeight, centimetreSymbol, Whole),
        Q(Scale, metreSymbol, OneDecimal),
        L(SailA), L(SailB), L(SailC), L(SailD), L(SailE), L(SailF), L(SailG), L(SailH), L(SailI), L(SailK),
        L(SailL), L(SailM), L(SailN), L(SailT),
        Q(SailArea, squareMetreSymbol, AreaOneDecimal),
        Q(TotalSewingLength, metreSymbol, OneDecimal),
        L(ClassicA1), L(ClassicA2), L(ClassicA3), L(ClassicA4), L(ClassicA5), L(ClassicA6), L(ClassicA7),
        L(ClassicA8), L(ClassicA9), L(ClassicA10), L(ClassicA11), L(ClassicA12), L(ClassicB1), L(ClassicB2),
        L(ClassicB3), L(ClassicB4), L(ClassicB5), L(ClassicB6), L(ClassicA1MidPoint), L(ClassicA2MidPoint),
        L(ClassicA3MidPoint), L(ClassicA4MidPoint), L(ClassicA5MidPoint), L(ClassicA6MidPoint),
        L(ClassicA7MidPoint), L(ClassicA8MidPoint), L(ClassicA9MidPoint), L(ClassicA10MidPoint),
        L(ClassicA11MidPoint), L(ClassicA12MidPoint), L(ClassicB1MidPoint), L(ClassicB2MidPoint),
        L(ClassicB3MidPoint), L(ClassicB4MidPoint), L(ClassicB5MidPoint), L(ClassicB6MidPoint),
        L(ClassicSpacingAA), L(ClassicSpacingBB),
        Q(ClassicBridleTotal, metreSymbol, OneDecimal),
        L(CascadeAPrimary), L(CascadeBPrimary), L(CascadeA1), L(CascadeA2), L(CascadeA3), L(CascadeA4),
        L(CascadeA5), L(CascadeA6), L(CascadeA7), L(CascadeA8), L(CascadeA9), L(CascadeA10), L(CascadeA11),
        L(CascadeA12), L(CascadeB1), L(CascadeB2), L(CascadeB3), L(CascadeB4), L(CascadeB5), L(CascadeB6),
        L(CascadePrimaryMidPoint), L(CascadeSecondaryMidPoint), L(CascadeA1A2), L(CascadeA3A4), L(CascadeA5A6),
        L(CascadeA7A8), L(CascadeA9A10), L(CascadeA11A12), L(CascadeB1B2), L(CascadeB3B4), L(CascadeB5B6),
        L(CascadeSpacingAA), L(CascadeSpacingBB),
        Q(CascadePrimariesTotal, metreSymbol, OneDecimal),
        Q(CascadeSecondariesTotal, metreSymbol, OneDecimal),
    };
#undef L
#undef Q
    // clang-format on
    return quantities;
}

// Exact, case-sensitive comparison of the text; "sailb" finds nothing.
const KiteQuantity* kiteQuantityNamed(std::string_view name) {
    for (const KiteQuantity& q : kiteQuantities())
        if (name == q.name) return &q;
    return nullptr;
}

// Matches by pointer-to-member equality, so it finds the entry for the very field, whatever its
// name.
const KiteQuantity* kiteQuantityOf(Quantity member) {
    for (const KiteQuantity& q : kiteQuantities())
        if (member == q.member) return &q;
    return nullptr;
}

std::string quantityText(const KiteDimensions& record, const KiteQuantity& quantity) {
    // Always with displayText's default "." separator, whatever the user's.
    return displayText(record.*quantity.member, quantity.pattern);
}

std::string quantityLines(const KiteDimensions& record) {
    std::string lines;
    for (const KiteQuantity& q : kiteQuantities())
        lines += std::string(q.name) + '\t' + quantityText(record, q) + '\t' + q.unit + '\n';
    return lines;
}

std::string quantityJson(const KiteDimensions& record) {
    // Names, texts and units are plain letters, digits, "." and "²": nothing
    // to escape.
    std::string json = "{";
    for (const KiteQuantity& q : kiteQuantities()) {
        // The object opens as "{", one character, so a comma goes before every entry but the
        // first.
        if (json.size() > 1) json += ',';
        json += "\n  \"" + std::string(q.name) + "\": {\"text\": \"" + quantityText(record, q) + "\", \"unit\": \"" +
                q.unit + "\"}";
    }
    return json + "\n}\n";
}

}  // namespace tarvel
