// Start-up time and peak memory: the calculator, started in its own process
// and quitting after its main window's first paint, against a minimal Qt
// Widgets program showing one empty window of the same size. Runs of the
// two alternate; the figures are medians.
//
// Peak memory is the child's ru_maxrss from wait4. Linux starts a spawned
// child's peak at its parent's resident size, so this runs before the
// benchmark program has made any window of its own.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "first_paint.h"
#include "harness.h"

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double toFirstPaint = 0;  // seconds from just before the start to the first paint
    double toExit = 0;        // seconds from just before the start to the end of the process
    double peakMegabytes = 0;
    int width = 0, height = 0;  // the painted window's outer size
};

std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string exe(path, n);
    return exe.substr(0, exe.rfind('/'));
}

// Starts `args` with QT_QPA_PLATFORM=platform and waits for it to end.
Run runOnce(const std::vector<std::string>& args, const char* platform) {
    setenv("QT_QPA_PLATFORM", platform, 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    pid_t child;
    const long long start = bench::monotonicNanoseconds();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    std::string printed;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const long long end = bench::monotonicNanoseconds();

    Run run;
    long long painted = 0;
    const bool read = std::sscanf(printed.c_str(), "%lld %d %d", &painted, &run.width, &run.height) == 3;
    run.ok = read && WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > start;
    run.toFirstPaint = (painted - start) / 1e9;
    run.toExit = (end - start) / 1e9;
    run.peakMegabytes = usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB
    return run;
}

struct Medians {
    double toFirstPaint = 0, toExit = 0, peakMegabytes = 0;
};

Medians mediansOf(const std::vector<Run>& runs) {
    std::vector<double> paint, exit, peak;
    for (const Run& r : runs) {
        paint.push_back(r.toFirstPaint);
        exit.push_back(r.toExit);
        peak.push_back(r.peakMegabytes);
    }
    return {bench::median(paint), bench::median(exit), bench::median(peak)};
}

}  // namespace

bool benchStartup(const char* platform, int runs) {
    const std::string folder = ownFolder();
    const std::vector<std::string> calculator{folder + "/startup_calculator"};
    const Run first = runOnce(calculator, platform);  // also fills the page cache
    if (!first.ok) {
        std::printf("start-up (%s): the calculator did not start; is the platform available?\n", platform);
        return false;
    }
    const std::string width = std::to_string(first.width), height = std::to_string(first.height);
    const std::vector<std::string> empty{folder + "/startup_empty_window", width, height};
    const std::vector<std::string> label{folder + "/startup_empty_window", width, height, "Panel A height"};

    std::vector<Run> calculatorRuns, emptyRuns, labelRuns;
    for (int i = 0; i < runs + 1; ++i) {
        const Run c = runOnce(calculator, platform), e = runOnce(empty, platform), l = runOnce(label, platform);
        if (!c.ok || !e.ok || !l.ok) {
            std::printf("start-up (%s): a start-up program failed\n", platform);
            return false;
        }
        if (i == 0) continue;  // warm-up
        calculatorRuns.push_back(c);
        emptyRuns.push_back(e);
        labelRuns.push_back(l);
    }
    const Medians c = mediansOf(calculatorRuns), e = mediansOf(emptyRuns), l = mediansOf(labelRuns);
    const std::string where = std::string(" (") + platform + ", " + width + "x" + height + ")";
    bench::report(("start-up to first paint" + where).c_str(), c.toFirstPaint, e.toFirstPaint,
                  "minimal program, empty window", 1.3);
    bench::report(("start-up to first paint" + where).c_str(), c.toFirstPaint, l.toFirstPaint,
                  "minimal program, one text label");
    bench::report(("start-up to first paint and quit" + where).c_str(), c.toExit, e.toExit,
                  "minimal program, empty window");
    const double more = c.peakMegabytes - e.peakMegabytes;
    std::printf("%-54s %10.1f MB  %-32s %10.1f MB  more  %+6.1f MB  (target <= +12 MB: %s)\n",
                ("peak memory, max RSS" + where).c_str(), c.peakMegabytes, "minimal program, empty window",
                e.peakMegabytes, more, more <= 12 ? "met" : "MISSED");
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf("  (this program's own peak when it started them: %.1f MB)\n", self.ru_maxrss / 1024.0);
    std::fflush(stdout);
    return true;
}
