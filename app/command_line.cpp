#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "cutting_pattern.h"
#include "kite_quantities.h"
#include "pattern_formats.h"
#include "pattern_title.h"
#include "plan_pdf.h"

namespace tarvel {

namespace {

constexpr int badCommandLine = 2;
constexpr int cannotWrite = 1;

// A mistake in the arguments: reported on one line, exit status 2.
struct UsageError {
    QString message;
};

// Every option of the program, in one place.
struct Options {
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the program's version and exit."};
    QCommandLineOption height{"height", "The height of panel A in whole centimetres, 0 to 800.", "H"};
    QCommandLineOption pattern{"pattern",
                               "Write the sail's cutting pieces at true size to FILE, an .svg or a .dxf file, or "
                               "a .pdf file tiled over the pages of a home printer.",
                               "FILE"};
    QCommandLineOption seamAllowance{
        "seam-allowance", "The seam allowance around each piece, 0 to 5 cm in millimetre steps (default 1).", "CM"};
    QCommandLineOption paper{"paper", "The paper of a tiled .pdf pattern: a4 (the default) or letter.", "PAPER"};
    QCommandLineOption landscape{"landscape", "Lay the tiled .pdf pattern's pages landscape."};
    QCommandLineOption plan{"plan", "Write the whole plan, the eight sheets one to a page, to FILE.pdf.", "FILE"};
    QCommandLineOption dimensions{"dimensions",
                                  "Print every dimension of the kite: name, text as the sheets show it with a "
                                  "decimal point, and unit, separated by tabs."};
    QCommandLineOption json{"json", "With --dimensions, print them as one JSON object."};

    void addTo(QCommandLineParser& parser) const {
        for (const QCommandLineOption* option :
             {&help, &version, &height, &pattern, &seamAllowance, &paper, &landscape, &plan, &dimensions, &json})
            parser.addOption(*option);
    }
};

// What every export needs, read once from the arguments.
struct Request {
    const QCommandLineParser& parser;
    const Options& options;
    double heightCm;
};

// One kind of file the command line writes: the option that asks for it
// and the options that only it takes.
struct ExportAction {
    const QCommandLineOption* option;
    std::vector<const QCommandLineOption*> ownOptions;
    std::function<int(const Request&)> run;
    // Finds the mistakes in its arguments before any action writes a file.
    std::function<void(const Request&)> check = {};
};

QString optionName(const QCommandLineOption& option) { return "--" + option.names().constLast(); }

std::optional<QString> singleValue(const QCommandLineParser& parser, const QCommandLineOption& option) {
    const QStringList values = parser.values(option);
    if (values.isEmpty()) return std::nullopt;
    if (values.size() > 1) throw UsageError{optionName(option) + " is given more than once"};
    return values.front();
}

double parseHeight(const QString& text) {
    static const QRegularExpression digits("^[0-9]+$");
    bool ok = false;
    const int height = digits.match(text).hasMatch() ? text.toInt(&ok) : 0;
    if (!ok || height > 800)
        throw UsageError{"--height must be a whole number of centimetres from 0 to 800, not '" + text + "'"};
    return height;
}

int parseSeamAllowanceMm(const QString& text) {
    bool ok = false;
    const double cm = QLocale::c().toDouble(text, &ok);
    const double mm = cm * 10;
    if (!ok || !std::isfinite(cm) || cm < 0 || cm > maxSeamAllowanceMm / 10.0 || std::abs(mm - std::round(mm)) > 1e-9)
        throw UsageError{"--seam-allowance must be 0 to 5 cm in millimetre steps, not '" + text + "'"};
    return int(std::lround(mm));
}

// The paper of a tiled pattern; only a .pdf pattern takes one.
TiledPaper parsePaper(const Request& request, bool tiled) {
    const std::optional<QString> size = singleValue(request.parser, request.options.paper);
    const bool landscape = request.parser.isSet(request.options.landscape);
    if (!tiled) {
        if (size) throw UsageError{"--paper goes with --pattern FILE.pdf"};
        if (landscape) throw UsageError{"--landscape goes with --pattern FILE.pdf"};
        return {};
    }
    TiledPaper paper;
    paper.landscape = landscape;
    if (size) {
        const QString name = size->toLower();
        if (name == "a4") paper.size = Paper::A4;
        else if (name == "letter") paper.size = Paper::Letter;
        else throw UsageError{"--paper must be a4 or letter, not '" + *size + "'"};
    }
    return paper;
}

int exportPattern(const Request& request) {
    const QString path = *singleValue(request.parser, request.options.pattern);
    const std::optional<PatternFormat> format = patternFormatOfFile(path);
    if (!format) throw UsageError{"--pattern needs a file ending in .svg, .dxf or .pdf, not '" + path + "'"};
    const TiledPaper paper = parsePaper(request, *format == PatternFormat::TiledPdf);
    const std::optional<QString> allowance = singleValue(request.parser, request.options.seamAllowance);
    const int allowanceMm = allowance ? parseSeamAllowanceMm(*allowance) : 10;
    const KiteDimensions dimensions = computeKiteDimensions(request.heightCm);
    if (const std::optional<PatternProblem> problem = cuttingPatternProblem(dimensions, allowanceMm))
        throw UsageError{patternProblemText(*problem)};

    const CuttingPattern pattern = computeCuttingPattern(dimensions, allowanceMm);
    if (const std::optional<QString> reason = saveCuttingPattern(path, *format, pattern, paper)) {
        std::fprintf(stderr, "tarvel: cannot write %s: %s\n", qPrintable(path), qPrintable(*reason));
        return cannotWrite;
    }
    return 0;
}

void checkPlanFile(const Request& request) {
    const QString path = *singleValue(request.parser, request.options.plan);
    if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0)
        throw UsageError{"--plan needs a file ending in .pdf, not '" + path + "'"};
}

// At height 0 too: every sheet then shows its figures for no kite at all.
int exportPlan(const Request& request) {
    const QString path = *singleValue(request.parser, request.options.plan);
    if (const std::optional<QString> reason = savePlanPdf(path, request.heightCm)) {
        std::fprintf(stderr, "tarvel: cannot write %s: %s\n", qPrintable(path), qPrintable(*reason));
        return cannotWrite;
    }
    return 0;
}

int printDimensions(const Request& request) {
    const KiteDimensions record = computeKiteDimensions(request.heightCm);
    const bool json = request.parser.isSet(request.options.json);
    const std::string text = json ? quantityJson(record) : quantityLines(record);
    // Standard output may be a full disk or a closed pipe: a script must not
    // take half a list for the whole.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tarvel: cannot write the dimensions: %s\n", std::strerror(errno));
        return cannotWrite;
    }
    return 0;
}

int run(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tarvel kite calculator. Without options it opens its windows; with them it writes the files asked for.");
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
        throw UsageError{"unexpected argument '" + parser.positionalArguments().front() + "'"};

    const std::vector<ExportAction> exports = {
        {&options.pattern, {&options.seamAllowance, &options.paper, &options.landscape}, exportPattern},
        {&options.plan, {}, exportPlan, checkPlanFile},
        {&options.dimensions, {&options.json}, printDimensions},
    };
    std::vector<const ExportAction*> asked;
    for (const ExportAction& action : exports) {
        if (parser.isSet(*action.option)) {
            asked.push_back(&action);
            continue;
        }
        for (const QCommandLineOption* own : action.ownOptions)
            if (parser.isSet(*own)) throw UsageError{optionName(*own) + " goes with " + optionName(*action.option)};
    }
    const std::optional<QString> height = singleValue(parser, options.height);
    if (asked.empty()) throw UsageError{"--height needs something to write, such as --pattern FILE"};
    if (!height) throw UsageError{optionName(*asked.front()->option) + " needs --height H"};

    const Request request{parser, options, parseHeight(*height)};
    for (const ExportAction* action : asked)
        if (action->check) action->check(request);
    int status = 0;
    for (const ExportAction* action : asked) status = std::max(status, action->run(request));
    return status;
}

// Qt's own options, which the application object takes out of the
// arguments: the name after the dash, and whether a value follows it.
struct QtOption {
    const char* name;
    bool takesValue;
};
const QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// The Qt option that `argument` is ("-style", "-style=fusion"), if any.
const QtOption* qtOption(const char* argument, bool& valueFollows) {
    if (argument[0] != '-') return nullptr;
    const char* name = argument + (argument[1] == '-' ? 2 : 1);
    for (const QtOption& option : qtOptions) {
        const std::size_t length = std::strlen(option.name);
        if (std::strncmp(name, option.name, length) != 0) continue;
        if (name[length] == '\0') {
            valueFollows = option.takesValue;
            return &option;
        }
        if (name[length] == '=' && option.takesValue) {
            valueFollows = false;
            return &option;
        }
    }
    return nullptr;
}

QtMessageHandler qtHandler = nullptr;

// Without windows, Qt's note that the desktop session has no runtime folder
// concerns nothing the program does; it would break the one-line errors and
// the silent success.
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
    qtHandler(type, context, message);
}

}  // namespace

bool prepareForCommandLine(int argc, char* argv[]) {
    bool asksForSomething = false;
    bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        bool valueFollows = false;
        const QtOption* option = qtOption(argv[i], valueFollows);
        if (!option) {
            asksForSomething = true;
            continue;
        }
        if (std::strcmp(option->name, "platform") == 0) platformChosen = true;
        if (valueFollows) ++i;
    }
    if (!asksForSomething) return false;
    if (!platformChosen) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutRuntimeFolderNote);
    return true;
}

std::optional<int> runCommandLine(const QStringList& arguments) {
    if (arguments.size() <= 1) return std::nullopt;
    try {
        return run(arguments);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "tarvel: %s\n", qPrintable(error.message));
        return badCommandLine;
    }
}

}  // namespace tarvel
