// One engine pass (the record and the text of every quantity any window
// shows) against the floor of formatting as many doubles with snprintf.
#include "engine_pass.h"

#include <cstdio>
#include <string>

#include "harness.h"
#include "program_windows.h"

using namespace tarvel;

namespace bench {

namespace {
volatile std::size_t sink;
}

EnginePass::EnginePass() {
    for (const WindowTable* w : allWindowTables())
        for (const ElementRow& row : w->rows)
            if (row.content.quantity)
                fields_.push_back({row.content.quantity, *parseDisplayPattern(row.content.pattern)});
}

void EnginePass::run() {
    const KiteDimensions d = computeKiteDimensions(height_++ % 801);
    std::size_t n = 0;
    for (const ShownField& f : fields_) n += displayText(d.*f.quantity, f.pattern, ".").size();
    sink = n;
}

}  // namespace bench

void benchEnginePass() {
    bench::EnginePass engine;
    int step = 0;
    const bench::Medians m =
        bench::alternatingMedians([&] { engine.run(); },
                                  [&] {
                                      char text[32];
                                      std::size_t n = 0;
                                      // Values of the size the fields show, 0 to 983.2 cm.
                                      for (std::size_t i = 0; i < engine.fieldCount(); ++i)
                                          n += std::snprintf(text, sizeof text, "%.1f", (step++ % 9833) / 10.0 + 0.03);
                                      bench::sink = n;
                                  },
                                  2000);
    std::printf("engine pass: %zu value fields\n", engine.fieldCount());
    bench::report("engine pass (record + every field's text)", m.seconds, m.baselineSeconds,
                  "snprintf(\"%.1f\") of as many", 2.0);
}
