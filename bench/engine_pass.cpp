// One engine pass (the record and the text of every quantity any window
// shows) against the floor of formatting as many doubles with snprintf.
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "kite_dimensions.h"
#include "main_window_table.h"
#include "sheets.h"

using namespace tarvel;

namespace {

struct ShownField {
    Quantity quantity;
    DisplayPattern pattern;
};

std::vector<ShownField> shownFields() {
    std::vector<ShownField> fields;
    const WindowSpec* windows[] = {&mainWindowSpec(), &sheets::frmSail(), &sheets::frmFabric(),
                                   &sheets::frmBridleConnections(), &sheets::frmNailBoard(),
                                   &sheets::frmClassic(), &sheets::frmClassicBridling(),
                                   &sheets::frmCascade(), &sheets::frmCascadeBridling()};
    for (const WindowSpec* w : windows)
        for (const ElementRow& row : w->rows)
            if (row.content.quantity) fields.push_back({row.content.quantity, *parseDisplayPattern(row.content.pattern)});
    return fields;
}

volatile std::size_t sink;

}  // namespace

void benchEnginePass() {
    const std::vector<ShownField> fields = shownFields();
    int height = 0;
    const double pass = bench::medianSeconds(
        [&] {
            const KiteDimensions d = computeKiteDimensions(height++ % 801);
            std::size_t n = 0;
            for (const ShownField& f : fields) n += displayText(d.*f.quantity, f.pattern, ".").size();
            sink = n;
        },
        2000);
    int step = 0;
    const double floor = bench::medianSeconds(
        [&] {
            char text[32];
            std::size_t n = 0;
            // Values of the size the fields show, 0 to 983.2 cm.
            for (std::size_t i = 0; i < fields.size(); ++i)
                n += std::snprintf(text, sizeof text, "%.1f", (step++ % 9833) / 10.0 + 0.03);
            sink = n;
        },
        2000);
    std::printf("engine pass: %zu value fields\n", fields.size());
    bench::report("engine pass (record + every field's text)", pass, floor, "snprintf(\"%.1f\") of as many", 2.0);
}
