/*
 * Holds the bridle tables as two namespace-scope vectors and hands out references to them, so
 * every caller reads the same entries for the life of the program. Each line entry names a
 * KiteDimensions member through a member pointer rather than holding a length, so one table serves
 * every height; the kind totals do the same for the sheet totals and add the part that does not
 * scale, 1656 cm for the classic kind and 828 cm for each cascade kind.
 */
#include "bridle_lines.h"

namespace tarvel {

namespace {

using K = KiteDimensions;

// clang-format off
const std::vector<BridleLine> lines{
    {Bridle::Classic, LineKind::ClassicLine, "A1", &K::ClassicA1, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A2", &K::ClassicA2, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A3", &K::ClassicA3, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A4", &K::ClassicA4, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A5", &K::ClassicA5, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A6", &K::ClassicA6, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A7", &K::ClassicA7, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A8", &K::ClassicA8, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A9", &K::ClassicA9, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A10", &K::ClassicA10, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A11", &K::ClassicA11, 2},
    {Bridle::Classic, LineKind::ClassicLine, "A12", &K::ClassicA12, 2},
    {Bridle::Classic, LineKind::ClassicLine, "B1", &K::ClassicB1, 2},
    {Bridle::Classic, LineKind::ClassicLine, "B2", &K::ClassicB2, 2},
    {Bridle::Classic, LineKind::ClassicLine, "B3", &K::ClassicB3, 2},
    {Bridle::Classic, LineKind::ClassicLine, "B4", &K::ClassicB4, 2},
    {Bridle::Classic, LineKind::ClassicLine, "B5", &K::ClassicB5, 2},
    {Bridle::Classic, LineKind::ClassicLine, "B6", &K::ClassicB6, 2},

    {Bridle::Cascade, LineKind::CascadeSecondary, "A1", &K::CascadeA1, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A2", &K::CascadeA2, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A3", &K::CascadeA3, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A4", &K::CascadeA4, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A5", &K::CascadeA5, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A6", &K::CascadeA6, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A7", &K::CascadeA7, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A8", &K::CascadeA8, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A9", &K::CascadeA9, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A10", &K::CascadeA10, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A11", &K::CascadeA11, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "A12", &K::CascadeA12, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "B1", &K::CascadeB1, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "B2", &K::CascadeB2, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "B3", &K::CascadeB3, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "B4", &K::CascadeB4, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "B5", &K::CascadeB5, 2},
    {Bridle::Cascade, LineKind::CascadeSecondary, "B6", &K::CascadeB6, 2},
    {Bridle::Cascade, LineKind::CascadePrimary, "A primary", &K::CascadeAPrimary, 12},
    {Bridle::Cascade, LineKind::CascadePrimary, "B primary", &K::CascadeBPrimary, 6},
};

// Each total adds a length that does not scale once for each side of the
// kite: 828 cm a side for the classic bridle, 414 cm for each cascade kind.
const std::vector<LineKindTotal> kinds{
    {LineKind::ClassicLine,      Bridle::Classic, "classic bridle line",    &K::ClassicBridleTotal,      828 * 2},
    {LineKind::CascadePrimary,   Bridle::Cascade, "cascade primary line",   &K::CascadePrimariesTotal,   414 * 2},
    {LineKind::CascadeSecondary, Bridle::Cascade, "cascade secondary line", &K::CascadeSecondariesTotal, 414 * 2},
};
// clang-format on

}  // namespace

// Thirty-eight entries: 18 classic lines, 18 cascade branch lines, then the two primaries; every
// count is 2 except the A primary's 12 and the B primary's 6.
const std::vector<BridleLine>& bridleLines() { return lines; }

// Three entries, one per LineKind, in the enum's order; lineKind depends on that order.
const std::vector<LineKindTotal>& lineKinds() { return kinds; }

// Indexes by the enum's underlying value, ClassicLine 0, CascadePrimary 1, CascadeSecondary 2, so
// reordering either the enum or the kinds table returns the wrong total; a value outside 0 to 2
// makes at() throw std::out_of_range.
const LineKindTotal& lineKind(LineKind kind) { return kinds.at(static_cast<std::size_t>(kind)); }

}  // namespace tarvel
