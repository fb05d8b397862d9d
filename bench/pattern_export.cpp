// Exporting the cutting pattern of the largest kite, 800 cm: the pattern
// computed and written as SVG and as DXF into memory (the file system's
// part is the disk's, not ours), against one engine pass.
#include <QBuffer>
#include <cstdio>

#include "engine_pass.h"
#include "harness.h"
#include "pattern_formats.h"

namespace {
volatile qint64 written;
}

void benchPatternExport() {
    using namespace tarvel;
    const KiteDimensions dimensions = computeKiteDimensions(800);
    bench::EnginePass engine;
    for (PatternFormat format : {PatternFormat::Svg, PatternFormat::Dxf}) {
        const bench::Medians m = bench::alternatingMedians(
            [&] {
                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                writeCuttingPattern(computeCuttingPattern(dimensions, 10, 10), format, buffer);
                written = buffer.size();
            },
            [&] { engine.run(); }, 50);
        const char* what = format == PatternFormat::Svg ? "cutting pattern export, 800 cm, SVG"
                                                        : "cutting pattern export, 800 cm, DXF";
        bench::report(what, m.seconds, m.baselineSeconds, "engine pass alone", 50.0);
    }
}
