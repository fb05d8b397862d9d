#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "command_line_options.h"
#include "command_line_outputs.h"
#include "height_entry.h"

namespace tarvel {

namespace {

QtMessageHandler qtHandler = nullptr;

// Without windows, Qt's note that the desktop session has no runtime folder
// concerns nothing the program does; it would break the one-line errors and
// the silent success.
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
    qtHandler(type, context, message);
}

double parseHeight(const QString& text) {
    const std::optional<int> height = wholeHeight(text.toStdString());
    if (!height)
        throw UsageError{QCoreApplication::translate(
                             "CommandLine", "--height must be a whole number of centimetres from 0 to %1, not '%2'")
                             .arg(QString::number(MaximumHeight), text)};
    return *height;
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

int produceOutputs(const QCommandLineParser& parser, const CommandLineOptions& options) {
    const std::vector<CommandLineOutput> outputs = commandLineOutputs(options);
    const std::vector<const CommandLineOutput*> asked = outputsAskedFor(parser, outputs);
    const std::optional<QString> height = singleValue(parser, options.height);
    if (asked.empty())
        throw UsageError{
            QCoreApplication::translate("CommandLine", "--height needs something to write, such as --pattern FILE")};
    if (!height)
        throw UsageError{
            QCoreApplication::translate("CommandLine", "%1 needs --height H").arg(optionName(*asked.front()->option))};

    const OutputRequest request{parser, options, parseHeight(*height)};
    for (const CommandLineOutput* output : asked)
        if (output->checkArguments) output->checkArguments(request);
    int status = 0;
    for (const CommandLineOutput* output : asked) status = std::max(status, output->produce(request));
    return status;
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

void prepareRunWithoutWindows(const ProgramArguments& arguments) {
    if (!arguments.platformChosenByUser) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutRuntimeFolderNote);
}

int runCommandLine(const QStringList& ownArguments) {
    try {
        return run(ownArguments);
    } catch (const UsageError& error) {
        reportProblem(error.message);
        return usageErrorStatus;
    }
}

}  // namespace tarvel
