// Laying the pieces out on a roll: every height of the table and the
// common roll widths, each layout timed against one engine pass (the ratio)
// and against the one second it may take, with the cloth it uses.
#include <cstdio>

#include "cloth_on_roll.h"
#include "engine_pass.h"
#include "harness.h"
#include "roll_layout.h"

void benchRollLayout() {
    using namespace tarvel;
    bench::EnginePass engine;
    const double enginePass = bench::medianSeconds([&] { engine.run(); }, 200, 5);
    for (double height : {1.0, 100.0, 150.0, 200.0, 250.0, 400.0, 800.0})
        for (int width : {50, 137, 150, 160, 320}) {
            const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), 10, 10);
            CuttingPattern laidOut;
            const double seconds = bench::medianSeconds([&] { laidOut = layOutOnRoll(pattern, width); }, 1, 3);
            char what[96];
            std::snprintf(what, sizeof what, "roll layout, %3.0f cm on %3d cm, %2d split", height, width,
                          laidOut.piecesSplit);
            bench::report(what, seconds, enginePass, "engine pass alone");
            std::printf("    %s; %.3f s (within 1 s: %s)\n", clothOnRollText(laidOut).c_str(), seconds,
                        seconds <= 1.0 ? "met" : "MISSED");
        }
}
