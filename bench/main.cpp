// Prints the project's speed and memory figures, each against a baseline
// measured in the same run. Start-up and peak memory come first, before
// this program has grown (see startup.cpp). Windows are made on Qt's
// offscreen platform; the start-up figures are measured there and, when
// DISPLAY names an X server, on that server as well.
#include <unistd.h>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

void benchEnginePass();
void benchFullPass();
void benchPaintAndPrint();
void benchPatternExport();
void benchTiledPattern();
void benchRollLayout();
bool benchTiledPatternMemory();
bool benchStartup(const char* platform, int runs);

int main(int argc, char* argv[]) {
    // Without a runtime folder Qt warns at every start, in every child.
    char runtime[] = "/tmp/tarvel-bench-XXXXXX";
    const bool ownRuntime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
    if (ownRuntime) setenv("XDG_RUNTIME_DIR", runtime, 1);

    bool ok = benchStartup("offscreen", 21);
    if (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ok = benchStartup("xcb", 21) && ok;
    ok = benchTiledPatternMemory() && ok;

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    {
        QApplication app(argc, argv);
        benchEnginePass();
        benchFullPass();
        benchPaintAndPrint();
        benchPatternExport();
        benchTiledPattern();
        benchRollLayout();
    }
    if (ownRuntime) rmdir(runtime);
    return ok ? 0 : 1;
}
