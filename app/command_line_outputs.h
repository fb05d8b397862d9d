#pragma once
// What the command line can be asked for: the cutting pattern, the plan,
// the bridle line cut list and the figures. Each is asked for by one option, takes options of its own,
// checks them before anything is written, and is then produced.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <functional>
#include <vector>

#include "command_line_options.h"

namespace tarvel {

// What every output needs, read once from the arguments.
struct OutputRequest {
    const QCommandLineParser& parser;
    const CommandLineOptions& options;
    double heightCm;
};

// Where an output goes: to the file its option names, or to standard output.
enum class Destination { FileNamedByOption, StandardOutput };

struct CommandLineOutput {
    const QCommandLineOption* option;                   // asks for it
    Destination destination;                            // where it goes
    std::vector<const QCommandLineOption*> ownOptions;  // go with it only
    std::function<int(const OutputRequest&)> produce;   // returns the exit status
    // Throws a usage error for a mistake in its arguments; run for every
    // output asked for before any is produced.
    std::function<void(const OutputRequest&)> checkArguments = {};
};

// In the order they are produced: the pattern, the plan, the cut list, the figures.
std::vector<CommandLineOutput> commandLineOutputs(const CommandLineOptions& options);

}  // namespace tarvel
