#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "application_name.h"
#include "area_sizing.h"
#include "command_line_numbers.h"
#include "command_line_options.h"
#include "command_line_outputs.h"
#include "command_line_problems.h"
#include "file_identity.h"
#include "platform_start.h"

namespace tarvel {

namespace {

// Without windows Qt's notes concern nothing the program does (the runtime
// folder of a desktop session, a font substituted); they would break the
// one-line errors and the silent success. A critical or fatal message is a
// problem and is told, on one line.
void withoutQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) reportProblem(message);
}

// The outputs asked for, in the order they are produced; a usage error for
// an option given without the output it goes with.
std::vector<const CommandLineOutput*> outputsAskedFor(const QCommandLineParser& parser,
                                                      const std::vector<CommandLineOutput>& outputs) {
    std::vector<const CommandLineOutput*> asked;
    for (const CommandLineOutput& output : outputs) {
        if (parser.isSet(*output.option)) {
            asked.push_back(&output);
            continue;
        }
        for (const QCommandLineOption* own : output.ownOptions)
            if (parser.isSet(*own))
                throw UsageError{QCoreApplication::translate("CommandLine", "%1 goes with %2")
                                     .arg(optionName(*own), optionName(*output.option))};
    }
    return asked;
}

// Two outputs naming one file, however spelt: the second would replace the first.
void checkFilesApart(const QCommandLineParser& parser, const std::vector<const CommandLineOutput*>& asked) {
    std::vector<std::pair<const CommandLineOutput*, QString>> files;
    for (const CommandLineOutput* output : asked) {
        if (output->destination != Destination::FileNamedByOption) continue;
        const QString path = *singleValue(parser, *output->option);
        for (const auto& [earlier, earlierPath] : files)
            if (fileIdentity(earlierPath) == fileIdentity(path))
                throw UsageError{
                    QCoreApplication::translate("CommandLine", "%1 '%2' and %3 '%4' are the same file")
                        .arg(optionName(*earlier->option), earlierPath, optionName(*output->option), path)};
        files.emplace_back(output, path);
    }
}

// The height asked for by --height, or the one --area picks; a usage error
// for both or neither.
double askedHeight(const QCommandLineParser& parser, const CommandLineOptions& options,
                   const std::vector<const CommandLineOutput*>& asked) {
    const std::optional<QString> height = singleValue(parser, options.height);
    const std::optional<QString> area = singleValue(parser, options.area);
    if (height && area)
        throw UsageError{QCoreApplication::translate("CommandLine", "--height and --area cannot be given together")};
    if (asked.empty())
        throw UsageError{
            QCoreApplication::translate("CommandLine", "%1 needs something to write, such as --pattern FILE")
                .arg(optionName(area ? options.area : options.height))};
    if (!height && !area)
        throw UsageError{QCoreApplication::translate("CommandLine", "%1 needs --height H or --area M2")
                             .arg(optionName(*asked.front()->option))};
    if (area) return *heightForArea(areaFromArgument(*area));
    return double(heightFromArgument(*height));
}

int produceOutputs(const QCommandLineParser& parser, const CommandLineOptions& options) {
    const std::vector<CommandLineOutput> outputs = commandLineOutputs(options);
    const std::vector<const CommandLineOutput*> asked = outputsAskedFor(parser, outputs);
    const OutputRequest request{parser, options, askedHeight(parser, options, asked)};
    for (const CommandLineOutput* output : asked)
        if (output->checkArguments) output->checkArguments(request);
    checkFilesApart(parser, asked);
    int status = 0;
    for (const CommandLineOutput* output : asked) status = std::max(status, output->produce(request));
    return status;
}

// A name not in UTF-8 could not be written as given.
void checkUtf8(const ProgramArguments& arguments) {
    if (!arguments.notUtf8.isEmpty())
        throw UsageError{
            QCoreApplication::translate("CommandLine", "the argument '%1' is not valid UTF-8").arg(arguments.notUtf8)};
}

int run(const QStringList& arguments) {
    const CommandLineOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Tarvel kite calculator. Without options it opens its windows; with them it writes the files asked for."));
    options.addTo(parser);
    if (!parser.parse(arguments)) throw UsageError{parser.errorText()};
    if (parser.isSet(options.help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(options.version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        throw UsageError{QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                             .arg(parser.positionalArguments().front())};
    return produceOutputs(parser, options);
}

}  // namespace

int runCommandLine(const ProgramArguments& arguments) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(withoutQtNotes);
    int argc = 1;
    char* argv[] = {arguments.programPath, nullptr};
    PlatformStart start;
    const QGuiApplication application(argc, argv);
    start.finished();
    nameApplication();
    try {
        checkUtf8(arguments);
        return run(arguments.own);
    } catch (const UsageError& error) {
        reportProblem(error.message);
        return usageErrorStatus;
    }
}

}  // namespace tarvel
