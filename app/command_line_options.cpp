/*
 * Defines every option the command line accepts, with its names, help text and value name, and
 * puts them on a QCommandLineParser. The same option objects are then used to look values up, so a
 * parser must have been given them through addTo before it parses. Two helpers serve every caller:
 * one spells an option's long name for messages, and one reads a value that may be given only
 * once. The help for --height and --area is built from the height maximum and the largest sail
 * area, so it follows those figures.
 */
#include "command_line_options.h"

#include <QCoreApplication>
#include <QStringList>

#include "area_sizing.h"
#include "height_entry.h"

namespace tarvel {

namespace {

// The range, and what height 0 gives each output.
QString heightHelp() {
    // Two translated sentences joined by a space: the first gives the range from MaximumHeight,
    // the second gives what height 0 means for each output.
    return QCoreApplication::translate("CommandLine", "The height of panel A in whole centimetres, 0 to %1.")
               .arg(MaximumHeight) +
           ' ' +
           QCoreApplication::translate("CommandLine",
                                       "At height 0 there is nothing to cut: --pattern is refused, while --plan and "
                                       "--dimensions give every figure at 0.");
}

}  // namespace

// An option constructed with a value name ("H", "M2", "FILE", "CM", "PAPER") takes a value;
// landscape, dimensions, json, help and version take none and are only set or not set. Only help
// and version also have a one-letter name.
CommandLineOptions::CommandLineOptions()
    : help({"h", "help"}, QCoreApplication::translate("CommandLine", "Show this help and exit.")),
      version({"v", "version"}, QCoreApplication::translate("CommandLine", "Show the program's version and exit.")),
      height("height", heightHelp(), "H"),
      area("area",
           QCoreApplication::translate("CommandLine",
                                       "Instead of --height: the sail area in square metres, above 0 and at most %1; "
                                       "the whole height whose sail area is closest is taken.")
               .arg(QString::number(largestSailArea() + AreaHalfDisplayStep, 'f', 2)),
           "M2"),
      pattern("pattern",
              QCoreApplication::translate("CommandLine",
                                          "Write the sail's cutting pieces at true size to FILE, an .svg or a .dxf "
                                          "file, or a .pdf file tiled over the pages of a home printer."),
              "FILE"),
      seamAllowance(
          "seam-allowance",
          QCoreApplication::translate(
              "CommandLine", "The seam allowance around each piece, 0 to 5 cm in millimetre steps (default 1)."),
          "CM"),
      hemAllowance("hem-allowance",
                   QCoreApplication::translate("CommandLine",
                                               "The hem allowance on the sail's outer edges, 0 to 5 cm in millimetre "
                                               "steps (default 2)."),
                   "CM"),
      rollWidth("roll-width",
                QCoreApplication::translate("CommandLine",
                                            "Lay the pattern's pieces out along a roll of cloth this wide, 50 to 320 "
                                            "cm, and say how many metres of it to buy."),
                "CM"),
      paper(
          "paper",
          QCoreApplication::translate("CommandLine", "The paper of a tiled .pdf pattern: a4 (the default) or letter."),
          "PAPER"),
      landscape("landscape",
                QCoreApplication::translate("CommandLine", "Lay the tiled .pdf pattern's pages landscape.")),
      plan("plan",
           QCoreApplication::translate("CommandLine",
                                       "Write the whole plan, the eight sheets one to a page, to FILE.pdf."),
           "FILE"),
      cutList("cut-list",
              QCoreApplication::translate("CommandLine",
                                          "Write the bridle lines to cut, the line to buy and the check list of "
                                          "finished lengths to FILE: a .pdf, .csv or .json file."),
              "FILE"),
      lineAllowance("line-allowance",
                    QCoreApplication::translate("CommandLine",
                                                "The allowance for a knot or loop at each end of every bridle line, "
                                                "0 to 30 cm in millimetre steps (default 5)."),
                    "CM"),
      dimensions("dimensions",
                 QCoreApplication::translate("CommandLine",
                                             "Print every dimension of the kite: name, text as the sheets show it with "
                                             "a decimal point, and unit, separated by tabs.")),
      json("json", QCoreApplication::translate("CommandLine", "With --dimensions, print them as one JSON object.")) {}

// A member left out of this list is never added to the parser, so giving it on the command line
// would be a parse error, and asking the parser about it would find nothing.
std::vector<const QCommandLineOption*> CommandLineOptions::all() const {
    return {&help,       &version,      &height,        &area,  &pattern,   &seamAllowance, &hemAllowance,
            &rollWidth,  &paper,        &landscape,     &plan,  &cutList,   &lineAllowance, &dimensions,
            &json};
}

void CommandLineOptions::addTo(QCommandLineParser& parser) const {
    // Qt's own help and version options are not used; the help and version members are ordinary
    // options that the caller checks itself.
    for (const QCommandLineOption* option : all()) parser.addOption(*option);
}

// The last name is the long one wherever there are two: {"h", "help"} gives "--help".
QString optionName(const QCommandLineOption& option) { return "--" + option.names().constLast(); }

std::optional<QString> singleValue(const QCommandLineParser& parser, const QCommandLineOption& option) {
    // values() returns every occurrence, because QCommandLineParser accepts an option more than
    // once without complaint.
    const QStringList values = parser.values(option);
    if (values.isEmpty()) return std::nullopt;
    // A repeated option is refused rather than letting one occurrence silently win, so "--height
    // 100 --height 120" is a usage error.
    if (values.size() > 1)
        throw UsageError{
            QCoreApplication::translate("CommandLine", "%1 is given more than once").arg(optionName(option))};
    return values.front();
}

}  // namespace tarvel
