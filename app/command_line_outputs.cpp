/*
 * Defines the four outputs the command line can produce (cutting pattern, plan, cut list and
 * dimensions) as a table of entries, each with its own options, an optional checker and a
 * producer. Checkers only throw usage errors and write nothing; producers write and return an exit
 * status, 0 or cannotWriteStatus. Every producer takes the same OutputRequest, reads its own
 * options from the parser again, and turns a name the system refuses as too long into a write
 * failure instead of a format error. The pattern producer checks its arguments itself, and it is
 * first in the table, so its usage errors still come before anything is written.
 */
#include "command_line_outputs.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "command_line_numbers.h"
#include "command_line_problems.h"
#include "cutting_pattern.h"
#include "kite_quantities.h"
#include "line_cut_list.h"
#include "line_cut_list_file.h"
#include "pattern_formats.h"
#include "pattern_title.h"
#include "plan_pdf.h"
#include "roll_layout.h"

namespace tarvel {

namespace {

// The paper of a tiled pattern; only a .pdf pattern takes one.
TiledPaper parsePaper(const OutputRequest& request, bool tiled) {
    // Both options are read even when they will be refused, so that a repeated --paper is reported
    // as repeated.
    const std::optional<QString> size = singleValue(request.parser, request.options.paper);
    const bool landscape = request.parser.isSet(request.options.landscape);
    // The SVG, DXF and single-page formats have no pages to lay out, so paper options given for
    // them are usage errors, not ignored.
    if (!tiled) {
        if (size) throw UsageError{QCoreApplication::translate("CommandLine", "--paper goes with --pattern FILE.pdf")};
        if (landscape)
            throw UsageError{QCoreApplication::translate("CommandLine", "--landscape goes with --pattern FILE.pdf")};
        // The default TiledPaper is returned but not used by a format that is not tiled.
        return {};
    }
    TiledPaper paper;
    paper.landscape = landscape;
    // Without --paper the size stays at TiledPaper's default; the name is compared in lower case,
    // so "A4" and "Letter" are accepted, and the error repeats the text as typed.
    if (size) {
        const QString name = size->toLower();
        if (name == "a4") paper.size = Paper::A4;
        else if (name == "letter") paper.size = Paper::Letter;
        else
            throw UsageError{
                QCoreApplication::translate("CommandLine", "--paper must be a4 or letter, not '%1'").arg(*size)};
    }
    return paper;
}

// Returns the status so that producers can end with "return reportCannotWrite(...)".
int reportCannotWrite(const QString& path, const QString& reason) {
    reportProblem(QCoreApplication::translate("CommandLine", "cannot write %1: %2").arg(path, reason));
    return cannotWriteStatus;
}

// The system's words when it refuses the name itself as too long. Asked
// before the name's extension is judged, since Qt misreads the extension of
// a name of more than 32767 characters; the write would fail for this reason.
std::optional<QString> nameTooLong(const QString& path) {
    // access() leaves errno unset on success, so the || stops there; a name that exists, or that
    // fails for any other reason, gives nothing, and errno is read only after a failure.
    if (::access(QFile::encodeName(path).constData(), F_OK) == 0 || errno != ENAMETOOLONG) return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
}

int writePatternFile(const OutputRequest& request) {
    const QString path = *singleValue(request.parser, request.options.pattern);
    // Done before the format is judged, so that an overlong name gives status 1 with the system's
    // reason rather than a usage error about its extension.
    if (const std::optional<QString> reason = nameTooLong(path)) return reportCannotWrite(path, *reason);
    const std::optional<PatternFormat> format = patternFormatOfFile(path);
    if (!format)
        throw UsageError{
            QCoreApplication::translate("CommandLine", "--pattern needs a file ending in .svg, .dxf or .pdf, not '%1'")
                .arg(path)};
    // Paper and landscape are judged only once the format is known, since they are valid only for
    // the tiled PDF.
    const TiledPaper paper = parsePaper(request, *format == PatternFormat::TiledPdf);
    const std::optional<QString> seam = singleValue(request.parser, request.options.seamAllowance);
    // 10 mm and 20 mm match the defaults of 1 cm and 2 cm given in the help.
    const int seamMm = seam ? seamAllowanceMmFromArgument(*seam) : 10;
    const std::optional<QString> hem = singleValue(request.parser, request.options.hemAllowance);
    const int hemMm = hem ? hemAllowanceMmFromArgument(*hem) : 20;
    const std::optional<QString> rollWidth = singleValue(request.parser, request.options.rollWidth);
    // The roll width is optional; without it the pattern is saved as computed, with no layout on a
    // roll.
    const std::optional<int> rollWidthCm =
        rollWidth ? std::optional<int>(rollWidthCmFromArgument(*rollWidth)) : std::nullopt;
    const KiteDimensions dimensions = computeKiteDimensions(request.heightCm);
    // A combination the pattern cannot be cut from, such as height 0 as the help says, is refused
    // as a usage error before any drawing or writing.
    if (const std::optional<PatternProblem> problem = cuttingPatternProblem(dimensions, seamMm, hemMm))
        throw UsageError{patternProblemText(*problem)};

    CuttingPattern pattern = computeCuttingPattern(dimensions, seamMm, hemMm);
    // The laid-out pattern replaces the computed one, so the saved file shows the layout on the
    // roll.
    if (rollWidthCm) pattern = layOutOnRoll(pattern, *rollWidthCm);
    // saveCuttingPattern returns a reason only on failure; no reason means the file was written.
    if (const std::optional<QString> reason = saveCuttingPattern(path, *format, pattern, paper))
        return reportCannotWrite(path, *reason);
    return 0;
}

void checkPlanFileName(const OutputRequest& request) {
    const QString path = *singleValue(request.parser, request.options.plan);
    // An overlong name is not a usage error; the producer reports it as a write failure with
    // status 1.
    if (nameTooLong(path)) return;  // writePlanFile reports it
    // Only the suffix is checked, ignoring case, so "plan.PDF" is accepted and a name with no
    // suffix is refused.
    if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0)
        throw UsageError{
            QCoreApplication::translate("CommandLine", "--plan needs a file ending in .pdf, not '%1'").arg(path)};
}

// At height 0 too: every sheet then shows its figures for no kite at all.
int writePlanFile(const OutputRequest& request) {
    const QString path = *singleValue(request.parser, request.options.plan);
    if (const std::optional<QString> reason = nameTooLong(path)) return reportCannotWrite(path, *reason);
    if (const std::optional<QString> reason = savePlanPdf(path, request.heightCm))
        return reportCannotWrite(path, *reason);
    return 0;
}

// The list's format, and its allowance where given, before anything is written.
void checkCutListArguments(const OutputRequest& request) {
    const QString path = *singleValue(request.parser, request.options.cutList);
    // The value is converted only so that a bad allowance throws now, before any output is
    // written; the result is dropped.
    if (const std::optional<QString> allowance = singleValue(request.parser, request.options.lineAllowance))
        lineAllowanceCmFromArgument(*allowance);
    // Returning here also means that writeCutListFile, seeing the same overlong name, returns
    // before it reads the format; otherwise the format check below has already passed, so the
    // lookup that producer dereferences cannot be empty.
    if (nameTooLong(path)) return;  // writeCutListFile reports it
    if (!lineCutListFormatOfFile(path))
        throw UsageError{QCoreApplication::translate("CommandLine",
                                                     "--cut-list needs a file ending in .pdf, .csv or .json, not '%1'")
                             .arg(path)};
}

// At height 0 too: the fixed lengths of the totals are still line to buy.
int writeCutListFile(const OutputRequest& request) {
    const QString path = *singleValue(request.parser, request.options.cutList);
    if (const std::optional<QString> reason = nameTooLong(path)) return reportCannotWrite(path, *reason);
    const std::optional<QString> allowance = singleValue(request.parser, request.options.lineAllowance);
    // DefaultLineAllowanceCm applies when --line-allowance is absent; the help gives it as 5 cm.
    const double allowanceCm = allowance ? lineAllowanceCmFromArgument(*allowance) : DefaultLineAllowanceCm;
    if (const std::optional<QString> reason =
            saveLineCutList(path, *lineCutListFormatOfFile(path), request.heightCm, allowanceCm))
        return reportCannotWrite(path, *reason);
    return 0;
}

int printDimensions(const OutputRequest& request) {
    const KiteDimensions record = computeKiteDimensions(request.heightCm);
    const bool json = request.parser.isSet(request.options.json);
    // --json changes only how the same record is printed, as one JSON object instead of
    // tab-separated lines.
    const std::string text = json ? quantityJson(record) : quantityLines(record);
    // Standard output may be a full disk or a closed pipe: a script must not
    // take half a list for the whole.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        // errno is read right after the failing fwrite or fflush, before any other call can
        // overwrite it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        reportProblem(QCoreApplication::translate("CommandLine", "cannot write the dimensions: %1").arg(reason));
        return cannotWriteStatus;
    }
    return 0;
}

}  // namespace

// Order matters: outputs are checked and produced in this order, and the pattern comes first
// because it has no separate checker. The dimensions go to standard output, so the same-file check
// skips them, and --json is refused unless --dimensions is given.
std::vector<CommandLineOutput> commandLineOutputs(const CommandLineOptions& options) {
    // clang-format off
    return {
        {&options.pattern,    Destination::FileNamedByOption, {&options.seamAllowance, &options.hemAllowance, &options.rollWidth, &options.paper, &options.landscape},
         writePatternFile},
        {&options.plan,       Destination::FileNamedByOption, {}, writePlanFile, checkPlanFileName},
        {&options.cutList,    Destination::FileNamedByOption, {&options.lineAllowance}, writeCutListFile, checkCutListArguments},
        {&options.dimensions, Destination::StandardOutput,    {&options.json}, printDimensions},
    };
    // clang-format on
}

}  // namespace tarvel
