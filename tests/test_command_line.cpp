// The program's command line, run as a user runs it: the built program in
// its own process, with no display and no platform chosen.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "height_entry.h"
#include "pattern_files.h"
#include "small_disk.h"
#include "support.h"

using namespace tarvel;
using tarvel::test::entries;

namespace {

// Starts the built program in its own process and hands it the test's temporary folder. Relative
// output names in the arguments therefore resolve there, which is where entries() then looks.
test::ProgramRun runTarvel(const QStringList& arguments, const QString& folder) {
    return test::runProgram(TARVEL_EXECUTABLE, arguments, folder);
}

}  // namespace

// Every slot starts the program afresh in a new QTemporaryDir. Most check the exit status,
// standard error, standard output and what was left in the folder.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void badCommandLines_data();
    void badCommandLines();
    void goodExports_data();
    void goodExports();
    void writeFailureExitsWithOne_data();
    void writeFailureExitsWithOne();
    void helpAndVersion();
    void tiledPdfExports_data();
    void tiledPdfExports();
    void planFiles_data();
    void planFiles();
    void cutListPdfs_data();
    void cutListPdfs();
    void outputsNamingOneFile_data();
    void outputsNamingOneFile();
    void namesNotInUtf8_data();
    void namesNotInUtf8();
    void noDisplayNeeded_data();
    void noDisplayNeeded();
    void platformThatCannotStart_data();
    void platformThatCannotStart();
    void heightRangeWrittenAlike();
};

// Every row is a refusal, checked in badCommandLines as exit status 2, one line on standard error
// and nothing written. The messages are compared whole, so any change of wording fails here.
void TestCommandLine::badCommandLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Shared message prefixes; the refused value follows in single quotes, exactly as given.
    const QString heightRule = "tarvel: --height must be a whole number of centimetres from 0 to 800, not ";
    const QString allowanceRule = "tarvel: --seam-allowance must be 0 to 5 cm in millimetre steps, not ";
    // Height 0 passes the range check but is refused for --pattern, while planFiles accepts it for
    // --plan.
    QTest::newRow("height 0") << QStringList{"--height", "0", "--pattern", "p.svg"}
                              << "tarvel: There is nothing to cut at height 0";
    // "000" is read as the number 0, so it reaches the same refusal as "0" rather than the range
    // message.
    QTest::newRow("height 000") << QStringList{"--height", "000", "--pattern", "p.dxf"}
                                << "tarvel: There is nothing to cut at height 0";
    QTest::newRow("height above 800") << QStringList{"--height", "801", "--pattern", "p.svg"} << heightRule + "'801'";
    QTest::newRow("height with decimals") << QStringList{"--height", "15.5", "--pattern", "p.svg"}
                                          << heightRule + "'15.5'";
    // Written with "=" so that "-5" reaches the height check as a value instead of being read as
    // an option.
    QTest::newRow("negative height") << QStringList{"--height=-5", "--pattern", "p.svg"} << heightRule + "'-5'";
    QTest::newRow("height in words") << QStringList{"--height", "tall", "--pattern", "p.svg"}
                                     << heightRule + "'tall'";
    QTest::newRow("empty height") << QStringList{"--height", "", "--pattern", "p.svg"} << heightRule + "''";
    // A repeated option is refused even when both values are valid on their own.
    QTest::newRow("height given twice") << QStringList{"--height", "100", "--height", "200", "--pattern", "p.svg"}
                                        << "tarvel: --height is given more than once";
    QTest::newRow("no height") << QStringList{"--pattern", "p.svg"} << "tarvel: --pattern needs --height H or --area M2";
    // A size without any output to write is refused, naming --pattern as an example.
    QTest::newRow("height alone") << QStringList{"--height", "100"}
                                  << "tarvel: --height needs something to write, such as --pattern FILE";
    // The parser's own messages, like this one and "Missing value after", end with a full stop;
    // the program's own rules do not.
    QTest::newRow("unknown option") << QStringList{"--height", "100", "--colour", "red", "--pattern", "p.svg"}
                                    << "tarvel: Unknown option 'colour'.";
    QTest::newRow("pattern without file") << QStringList{"--height", "100", "--pattern"}
                                          << "tarvel: Missing value after '--pattern'.";
    // The extension is checked on the name alone, before anything is written.
    QTest::newRow("unknown extension") << QStringList{"--height", "100", "--pattern", "p.png"}
                                       << "tarvel: --pattern needs a file ending in .svg, .dxf or .pdf, not 'p.png'";
    QTest::newRow("no extension") << QStringList{"--height", "100", "--pattern", "pattern"}
                                  << "tarvel: --pattern needs a file ending in .svg, .dxf or .pdf, not 'pattern'";
    // --paper and --landscape apply only to a PDF pattern; with an SVG or DXF pattern either one
    // is refused.
    QTest::newRow("paper for an SVG pattern") << QStringList{"--height", "100", "--pattern", "p.svg", "--paper", "a4"}
                                              << "tarvel: --paper goes with --pattern FILE.pdf";
    QTest::newRow("landscape for a DXF pattern") << QStringList{"--height", "100", "--pattern", "p.dxf", "--landscape"}
                                                 << "tarvel: --landscape goes with --pattern FILE.pdf";
    QTest::newRow("unknown paper") << QStringList{"--height", "100", "--pattern", "p.pdf", "--paper", "a3"}
                                   << "tarvel: --paper must be a4 or letter, not 'a3'";
    QTest::newRow("paper given twice")
        << QStringList{"--height", "100", "--pattern", "p.pdf", "--paper", "a4", "--paper", "letter"}
        << "tarvel: --paper is given more than once";
    // With no pattern at all, the message drops the "FILE.pdf" part.
    QTest::newRow("paper without pattern") << QStringList{"--height", "100", "--paper", "letter"}
                                           << "tarvel: --paper goes with --pattern";
    QTest::newRow("landscape without pattern") << QStringList{"--height", "100", "--landscape"}
                                               << "tarvel: --landscape goes with --pattern";
    QTest::newRow("tiled PDF at height 0") << QStringList{"--height", "0", "--pattern", "p.pdf"}
                                           << "tarvel: There is nothing to cut at height 0";
    // The allowance is 0 to 5 cm in whole millimetres: 5.1 is above the range, -1 below it, and
    // 0.25 falls between two millimetres.
    QTest::newRow("allowance above 5 cm")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "5.1"} << allowanceRule + "'5.1'";
    QTest::newRow("negative allowance")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance=-1"} << allowanceRule + "'-1'";
    QTest::newRow("allowance between millimetres")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "0.25"} << allowanceRule + "'0.25'";
    // A comma is refused as a decimal separator, whatever the locale.
    QTest::newRow("allowance with a decimal comma")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "1,5"} << allowanceRule + "'1,5'";
    // Every number by one rule: digits and a decimal point, nothing else.
    QTest::newRow("allowance with a group separator")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "0,005"}
        << allowanceRule + "'0,005'";
    QTest::newRow("allowance with a space before")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", " 1"} << allowanceRule + "' 1'";
    // The newline is shown escaped as \n inside the quotes, so the message stays on one line.
    QTest::newRow("allowance with a newline after")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "1\n"} << allowanceRule + "'1\\n'";
    QTest::newRow("allowance with an exponent")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "1e0"} << allowanceRule + "'1e0'";
    QTest::newRow("allowance with a plus sign")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "+1"} << allowanceRule + "'+1'";
    QTest::newRow("allowance a decimal point alone")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "."} << allowanceRule + "'.'";
    QTest::newRow("height with a space before") << QStringList{"--height", " 100", "--pattern", "p.svg"}
                                                << heightRule + "' 100'";
    // The same height rule applies when the output is --dimensions or --plan.
    QTest::newRow("height with a newline after") << QStringList{"--height", "100\n", "--dimensions"}
                                                 << heightRule + "'100\\n'";
    QTest::newRow("height with a group separator") << QStringList{"--height", "1,000", "--plan", "p.pdf"}
                                                   << heightRule + "'1,000'";
    QTest::newRow("allowance not a number")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "nan"} << allowanceRule + "'nan'";
    QTest::newRow("allowance without pattern") << QStringList{"--height", "100", "--seam-allowance", "1"}
                                               << "tarvel: --seam-allowance goes with --pattern";
    QTest::newRow("stray argument") << QStringList{"--height", "100", "--pattern", "p.svg", "extra"}
                                    << "tarvel: unexpected argument 'extra'";
    QTest::newRow("plan not a PDF") << QStringList{"--height", "100", "--plan", "plan.svg"}
                                    << "tarvel: --plan needs a file ending in .pdf, not 'plan.svg'";
    QTest::newRow("plan without height") << QStringList{"--plan", "plan.pdf"} << "tarvel: --plan needs --height H or --area M2";
    QTest::newRow("plan without file") << QStringList{"--height", "100", "--plan"}
                                       << "tarvel: Missing value after '--plan'.";
    QTest::newRow("plan given twice") << QStringList{"--height", "100", "--plan", "a.pdf", "--plan", "b.pdf"}
                                      << "tarvel: --plan is given more than once";
    // The range is checked for a plan as well; 900 is refused before any file is made.
    QTest::newRow("plan above 800") << QStringList{"--height", "900", "--plan", "plan.pdf"} << heightRule + "'900'";
    // Checked before the pattern, which comes first, is written.
    QTest::newRow("good pattern, plan not a PDF")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--plan", "plan"}
        << "tarvel: --plan needs a file ending in .pdf, not 'plan'";
    QTest::newRow("dimensions without height") << QStringList{"--dimensions"}
                                               << "tarvel: --dimensions needs --height H or --area M2";
    QTest::newRow("dimensions in words") << QStringList{"--height", "tall", "--dimensions"} << heightRule + "'tall'";
    // --json only changes how --dimensions writes, so on its own it is refused.
    QTest::newRow("json without dimensions") << QStringList{"--height", "100", "--json"}
                                             << "tarvel: --json goes with --dimensions";
    // Two outputs that name one file: the plan would replace the pattern.
    QTest::newRow("pattern and plan in one file")
        << QStringList{"--height", "100", "--pattern", "x.pdf", "--plan", "x.pdf"}
        << "tarvel: --pattern 'x.pdf' and --plan 'x.pdf' are the same file";
    // Names are compared after resolving "." and "..", even through a folder that does not exist.
    // The message names --pattern first although --plan came first on the command line.
    QTest::newRow("one file spelt twice")
        << QStringList{"--height", "100", "--plan", "./x.pdf", "--pattern", "no-folder/../x.pdf"}
        << "tarvel: --pattern 'no-folder/../x.pdf' and --plan './x.pdf' are the same file";
    // A value after one of the program's options is its value, whatever it looks like.
    QTest::newRow("plan named like a Qt option") << QStringList{"--height", "100", "--plan", "-platform", "x.pdf"}
                                                 << "tarvel: unexpected argument 'x.pdf'";
    // A value beginning with "-" after --pattern is still the file name; it is refused only for
    // its extension.
    QTest::newRow("pattern named like a Qt option")
        << QStringList{"--height", "100", "--pattern", "-style"}
        << "tarvel: --pattern needs a file ending in .svg, .dxf or .pdf, not '-style'";
    QTest::newRow("height like a Qt option") << QStringList{"--height", "-reverse", "--dimensions"}
                                             << heightRule + "'-reverse'";
    QTest::newRow("allowance like a Qt option")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--seam-allowance", "-session"}
        << allowanceRule + "'-session'";
    // The hem allowance by the same rule, named in its own words.
    const QString hemRule = "tarvel: --hem-allowance must be 0 to 5 cm in millimetre steps, not ";
    // Besides the seam cases, 5.01 and 0.05 fail the millimetre step (0.05 cm is half a
    // millimetre), and "abc" is not a number.
    for (const char* bad : {"5.1", "5.01", "-1", "0.25", "0.05", "1,5", "nan", "abc", "1e0", "+1", ".", "-session"})
        QTest::addRow("hem allowance '%s'", bad)
            << QStringList{"--height", "100", "--pattern", "p.svg", "--hem-allowance", bad} << hemRule + "'" + bad + "'";
    // The seam allowance of 2 is valid; only the hem value 6 is reported, with the hem's own
    // wording.
    QTest::newRow("good seam, bad hem") << QStringList{"--height", "100", "--pattern", "p.dxf", "--seam-allowance",
                                                       "2", "--hem-allowance", "6"}
                                        << hemRule + "'6'";
    // Like the seam allowance, the hem allowance needs --pattern, and repeating it is refused.
    QTest::newRow("hem allowance without pattern") << QStringList{"--height", "100", "--hem-allowance", "1"}
                                                   << "tarvel: --hem-allowance goes with --pattern";
    QTest::newRow("hem allowance given twice")
        << QStringList{"--height", "100", "--pattern", "p.svg", "--hem-allowance", "1", "--hem-allowance", "2"}
        << "tarvel: --hem-allowance is given more than once";
    // The roll's width: whole centimetres from 50 to 320, by the same kind of rule.
    const QString rollRule = "tarvel: --roll-width must be a whole number of centimetres from 50 to 320, not ";
    // The roll width must be a plain whole number. "0150" is refused here, while goodExports
    // accepts the height "0800"; an empty value and a unit suffix are refused too.
    for (const char* bad : {"49", "321", "0", "150.5", "1e2", "+150", "-150", " 150", "150cm", "", "wide", "0150"})
        QTest::addRow("roll width '%s'", bad)
            << QStringList{"--height", "150", "--pattern", "p.svg", "--roll-width", bad} << rollRule + "'" + bad + "'";
    // --roll-width without a pattern is refused like the other pattern options.
    QTest::newRow("roll width without pattern") << QStringList{"--height", "100", "--roll-width", "150"}
                                                << "tarvel: --roll-width goes with --pattern";
    // Exactly one line, whatever the arguments hold and whatever Qt makes of its own.
    QTest::newRow("a newline in a file name") << QStringList{"--height", "100", "--pattern", "two\nlines.png"}
                                              << "tarvel: --pattern needs a file ending in .svg, .dxf or .pdf, not "
                                                 "'two\\nlines.png'";
    QTest::newRow("terminal codes in a value") << QStringList{"--height", "100", "--pattern", "p.pdf", "--paper",
                                                              "\x1b[2J\r\u0085"}
                                               << "tarvel: --paper must be a4 or letter, not '\\x1B[2J\\r\\u0085'";
    // An unknown option name is escaped the same way.
    QTest::newRow("a newline in an unknown option") << QStringList{"--height", "100", "--col\nour", "--dimensions"}
                                                    << "tarvel: Unknown option 'col\\nour'.";
    // Qt's own -style and -platform options with unknown values do not stop the height check; the
    // one line on standard error is still the program's own.
    QTest::newRow("a style Qt does not have")
        << QStringList{"-style", "no-such-style", "--height", "801", "--dimensions"} << heightRule + "'801'";
    QTest::newRow("a platform Qt does not have")
        << QStringList{"-platform", "no-such-platform", "--height", "801", "--dimensions"} << heightRule + "'801'";
    // --dimensions takes no value, so "=all" is refused.
    QTest::newRow("dimensions with a value") << QStringList{"--height", "100", "--dimensions=all"}
                                             << "tarvel: Unexpected value after '--dimensions'.";
    // --area stands instead of --height, never beside it.
    const QString areaRule = "tarvel: --area must be a sail area in square metres above 0 and at most 77.30, not ";
    // --height and --area are refused together in either order, as the next row shows.
    QTest::newRow("height and area") << QStringList{"--height", "150", "--area", "3", "--dimensions"}
                                     << "tarvel: --height and --area cannot be given together";
    QTest::newRow("area and height, area first") << QStringList{"--area", "3", "--plan", "p.pdf", "--height", "150"}
                                                 << "tarvel: --height and --area cannot be given together";
    // --area, like --height, needs an output to write.
    QTest::newRow("area alone") << QStringList{"--area", "3"}
                                << "tarvel: --area needs something to write, such as --pattern FILE";
    QTest::newRow("area given twice") << QStringList{"--area", "3", "--area", "4", "--dimensions"}
                                      << "tarvel: --area is given more than once";
    // The area must be above 0 and at most 77.30. Zero, values over the maximum, inf, a comma, a
    // trailing space, an exponent and a plus sign all fail. Written with "=" so that "-1" and ""
    // reach the area check.
    for (const char* bad : {"0", "0.0", "77.31", "100", "-1", "nan", "inf", "3,0", "3 ", "1e1", "", ".", "+3"})
        QTest::addRow("area '%s'", bad) << QStringList{"--area=" + QString(bad), "--pattern", "p.svg"}
                                        << areaRule + "'" + bad + "'";
    // The cut list needs a size like every other output.
    QTest::newRow("cut list without height") << QStringList{"--cut-list", "l.csv"}
                                             << "tarvel: --cut-list needs --height H or --area M2";
    // Only .pdf, .csv and .json are accepted for a cut list; a name with no extension is refused
    // the same way.
    QTest::newRow("cut list of another kind") << QStringList{"--height", "150", "--cut-list", "l.txt"}
                                              << "tarvel: --cut-list needs a file ending in .pdf, .csv or .json, not "
                                                 "'l.txt'";
    QTest::newRow("cut list without extension") << QStringList{"--area", "3", "--cut-list", "lines"}
                                                << "tarvel: --cut-list needs a file ending in .pdf, .csv or .json, "
                                                   "not 'lines'";
    const QString lineRule = "tarvel: --line-allowance must be 0 to 30 cm in millimetre steps, not ";
    // The line allowance is 0 to 30 cm in whole millimetres: 30.1 is over, 0.25 between
    // millimetres, and an empty value is refused.
    for (const char* bad : {"30.1", "-1", "0.25", "5,5", "nan", "1e1", "", "-session"})
        QTest::addRow("line allowance '%s'", bad)
            << QStringList{"--height", "150", "--cut-list", "l.csv", "--line-allowance", bad} << lineRule + "'" + bad + "'";
    // --line-allowance goes only with --cut-list.
    QTest::newRow("line allowance without cut list") << QStringList{"--height", "150", "--line-allowance", "5"}
                                                     << "tarvel: --line-allowance goes with --cut-list";
    // The plan and cut list clash once "./" is resolved. The message names them in command-line
    // order here, unlike the "one file spelt twice" row.
    QTest::newRow("cut list and plan in one file")
        << QStringList{"--height", "150", "--plan", "x.pdf", "--cut-list", "./x.pdf"}
        << "tarvel: --plan 'x.pdf' and --cut-list './x.pdf' are the same file";
}

// The folder must stay empty after a refusal: nothing is written, not even part of a file.
void TestCommandLine::badCommandLines() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const test::ProgramRun run = runTarvel(arguments, dir.path());
    QCOMPARE(run.status, 2);
    // Exactly the message followed by one newline, so nothing else may be printed before or after
    // it.
    QCOMPARE(run.err, message + '\n');  // one line, nothing else
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(entries(dir.path()), QStringList());
}

// Each row gives the one file expected and the height and allowances, in millimetres, that it must
// hold. Where none is given, the seams default to 10 mm and the hem to 20 mm.
void TestCommandLine::goodExports_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("allowanceMm");  // on the seams
    QTest::addColumn<int>("hemMm");        // on the outer edges
    QTest::newRow("SVG, default allowance") << QStringList{"--height", "150", "--pattern", "kite.svg"} << "kite.svg"
                                            << 150 << 10 << 20;
    QTest::newRow("DXF, 2.5 cm") << QStringList{"--pattern", "kite.dxf", "--seam-allowance", "2.5", "--height", "150"}
                                 << "kite.dxf" << 150 << 25 << 20;
    // The "=" form with an upper-case extension, at the smallest height 1, with the seam allowance
    // set to 0.
    QTest::newRow("upper-case SVG, no allowance")
        << QStringList{"--height=1", "--pattern=KITE.SVG", "--seam-allowance=0"} << "KITE.SVG" << 1 << 0 << 20;
    // "0800" is read as 800, and 5 cm is the largest seam allowance, 50 mm.
    QTest::newRow("DXF, 5 cm, leading zeros") << QStringList{"--height", "0800", "--pattern", "kite.dxf",
                                                             "--seam-allowance", "5"}
                                              << "kite.dxf" << 800 << 50 << 20;
    // ".5" gives 5 mm and "05." gives 50 mm: the digits on one side of the point may be left out.
    QTest::newRow("allowance with the point first") << QStringList{"--height", "150", "--pattern", "k.svg",
                                                                   "--seam-allowance", ".5"}
                                                    << "k.svg" << 150 << 5 << 20;
    QTest::newRow("allowance with the point last") << QStringList{"--height", "150", "--pattern", "k.dxf",
                                                                  "--seam-allowance", "05."}
                                                   << "k.dxf" << 150 << 50 << 20;
    // A UTF-8 name is written under exactly that name.
    QTest::newRow("a name in UTF-8, written as given") << QStringList{"--height", "150", "--pattern", "drachen-ü.svg"}
                                                       << "drachen-ü.svg" << 150 << 10 << 20;
    // A value after one of the program's options is its value.
    QTest::newRow("a name like a Qt option") << QStringList{"--height", "150", "--pattern", "-style=k.svg"}
                                             << "-style=k.svg" << 150 << 10 << 20;
    // Qt's own options are taken out; without windows they change nothing.
    QTest::newRow("a platform chosen") << QStringList{"-platform", "minimal", "--height", "333", "--pattern", "k.svg"}
                                       << "k.svg" << 333 << 10 << 20;
    // Qt options such as -style and -reverse may stand anywhere among the program's options and
    // are taken out before they are parsed.
    QTest::newRow("a widget style chosen") << QStringList{"--height", "150", "-style", "fusion", "--pattern", "k.svg"}
                                           << "k.svg" << 150 << 10 << 20;
    QTest::newRow("right to left") << QStringList{"-reverse", "--height", "150", "--pattern", "k.svg"} << "k.svg" << 150
                                   << 10 << 20;
    // Setting only the hem allowance leaves the seams at their default 10 mm.
    QTest::newRow("hem allowance given") << QStringList{"--height", "150", "--pattern", "k.dxf", "--hem-allowance", "3.5"}
                                         << "k.dxf" << 150 << 10 << 35;
    // The hem may be smaller than the seam allowance; the two are independent.
    QTest::newRow("both allowances, hem smaller")
        << QStringList{"--height", "150", "--hem-allowance=0.5", "--seam-allowance=2.5", "--pattern", "k.svg"} << "k.svg"
        << 150 << 25 << 5;
    QTest::newRow("no allowance at all") << QStringList{"--height", "333", "--pattern", "k.svg", "--seam-allowance",
                                                        "0", "--hem-allowance", "0"}
                                         << "k.svg" << 333 << 0 << 0;
    QTest::newRow("largest hem") << QStringList{"--height", "800", "--pattern", "k.dxf", "--hem-allowance", "5"}
                                 << "k.dxf" << 800 << 10 << 50;
    // The height whose sail area is closest: 3 m² is 158 cm (3.013 m²), 77.3 m² the largest kite.
    QTest::newRow("by area") << QStringList{"--area", "3", "--pattern", "k.svg"} << "k.svg" << 158 << 10 << 20;
    // 0.5 m² comes out as 64 cm by the same closest-area rule.
    QTest::newRow("by area, decimal point") << QStringList{"--pattern=k.dxf", "--area=0.5"} << "k.dxf" << 64 << 10 << 20;
    // The largest area, 77.30, gives the largest height, 800.
    QTest::newRow("by the largest area") << QStringList{"--area", "77.30", "--pattern", "k.dxf"} << "k.dxf" << 800 << 10
                                         << 20;
}

void TestCommandLine::goodExports() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(int, height);
    QFETCH(int, allowanceMm);
    QFETCH(int, hemMm);
    QTemporaryDir dir;
    const test::ProgramRun run = runTarvel(arguments, dir.path());
    // On failure, the program's standard error is shown as the message.
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QByteArray());
    // Exactly the named file and nothing else, so no temporary file is left behind.
    QCOMPARE(entries(dir.path()), QStringList{file});
    // The file holds the pattern for the height and allowance asked for.
    const CuttingPattern expected = computeCuttingPattern(computeKiteDimensions(height), allowanceMm, hemMm);
    const QString path = dir.filePath(file);
    // The checker is told the format from the lower-cased extension, so "KITE.SVG" is read as SVG.
    pattern_files::check(expected, dir.path(), {file.toLower().endsWith(".svg") ? "--svg" : "--dxf", path});
}

// A file that cannot be written: one line naming it and the reason, exit
// status 1, and nothing left behind (nor a temporary file).
void TestCommandLine::writeFailureExitsWithOne_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("file");  // in the test's folder
    // Each size is passed to SmallDisk as given, to mount a file system small enough for that
    // output to run out of space.
    QTest::addColumn<QString>("disk");  // the size of a small disk mounted there; none if empty
    QTest::addColumn<QString>("reason");
    // The missing folder is not created, and the test folder stays empty.
    QTest::newRow("pattern in a missing folder") << "--pattern" << "no-such-folder/kite.svg" << ""
                                                 << "No such file or directory";
    QTest::newRow("tiled PDF on a full disk") << "--pattern" << "kite.pdf" << "64k" << "No space left on device";
    QTest::newRow("plan on a full disk") << "--plan" << "plan.pdf" << "12k" << "No space left on device";
    QTest::newRow("cut list in a missing folder") << "--cut-list" << "no-such-folder/lines.csv" << ""
                                                  << "No such file or directory";
    QTest::newRow("cut list PDF on a full disk") << "--cut-list" << "lines.pdf" << "12k" << "No space left on device";
    // Longer than Qt reads an extension in, and than the system takes.
    const QString tooLong(32768, 'a');
    // 32768 letters plus an extension; the expected reason is the system's "File name too long".
    QTest::newRow("pattern name too long") << "--pattern" << tooLong + ".svg" << "" << "File name too long";
    QTest::newRow("plan name too long") << "--plan" << tooLong + ".pdf" << "" << "File name too long";
    QTest::newRow("cut list name too long") << "--cut-list" << tooLong + ".json" << "" << "File name too long";
    // Even with an extension the program does not take, this row expects the write failure with
    // status 1, not the extension refusal that badCommandLines expects with status 2.
    QTest::newRow("pattern name too long, not an extension of ours") << "--pattern" << tooLong + ".png" << ""
                                                                     << "File name too long";
}

void TestCommandLine::writeFailureExitsWithOne() {
    QFETCH(QString, option);
    QFETCH(QString, file);
    QFETCH(QString, disk);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Left empty for rows without a disk. Declared after dir, so it is destroyed before the folder
    // is removed.
    std::optional<test::SmallDisk> small;
    if (!disk.isEmpty()) {
        small.emplace(dir.path(), disk.toUtf8().constData());
        // A mount that did not succeed skips the row instead of failing it.
        if (!small->mounted()) QSKIP("mounting a small file system needs root");
    }
    // The absolute path is passed, so the message must quote the full path.
    const QString path = dir.filePath(file);
    const test::ProgramRun run = runTarvel({"--height", "150", option, path}, dir.path());
    QCOMPARE(run.status, 1);
    // The message quotes the path as given, then the system's reason for the failure.
    QCOMPARE(run.err, "tarvel: cannot write " + path + ": " + reason + "\n");
    QCOMPARE(run.out, QByteArray());
    // The folder, or the small disk mounted on it, is left empty: no partial output and no
    // temporary file.
    QCOMPARE(entries(dir.path()), QStringList());
}

void TestCommandLine::helpAndVersion() {
    QTemporaryDir dir;
    const test::ProgramRun help = runTarvel({"--help"}, dir.path());
    QCOMPARE(help.status, 0);
    // --help must list each option together with its value placeholder.
    for (const char* option : {"--height <H>", "--pattern <FILE>", "--seam-allowance <CM>", "--version",
                               "--paper <PAPER>", "--landscape",
                               "--plan <FILE>", "--dimensions", "--json", "--area <M2>", "--cut-list <FILE>",
                               "--line-allowance <CM>"})
        QVERIFY2(QString::fromUtf8(help.out).contains(option), help.out.constData());
    const test::ProgramRun version = runTarvel({"--version"}, dir.path());
    QCOMPARE(version.status, 0);
    // The version goes to standard output as exactly one line.
    QCOMPARE(version.out, QByteArray("Tarvel Kite Calculator 1.0.0\n"));
    // Neither --help nor --version writes a file.
    QCOMPARE(entries(dir.path()), QStringList());
}

void TestCommandLine::tiledPdfExports_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pdfinfo");  // pages and page size, as pdfinfo reads them
    // With no --paper or --landscape the pages are A4 portrait, 595 x 842 points.
    QTest::newRow("A4 portrait unless told") << QStringList{"--height", "150", "--pattern", "kite.pdf"}
                                            << "67 pages, 595 x 842 pts";
    // Letter landscape swaps the sides to 792 x 612 points and gives 73 pages at this height.
    QTest::newRow("Letter landscape") << QStringList{"--height", "150", "--pattern", "kite.pdf", "--paper", "letter",
                                                     "--landscape", "--seam-allowance", "1"}
                                      << "73 pages, 792 x 612 pts";
    QTest::newRow("upper-case paper and extension") << QStringList{"--height=150", "--pattern=kite.PDF", "--paper=A4"}
                                                    << "67 pages, 595 x 842 pts";
    // At the largest height the tiling takes 1750 Letter pages.
    QTest::newRow("800 cm on Letter") << QStringList{"--height", "800", "--pattern", "kite.pdf", "--paper", "letter"}
                                      << "1750 pages, 612 x 792 pts";
}

void TestCommandLine::tiledPdfExports() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, pdfinfo);
    QTemporaryDir dir;
    const test::ProgramRun run = runTarvel(arguments, dir.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QByteArray());
    const QStringList files = entries(dir.path());
    QCOMPARE(files.size(), 1);
    QProcess info;
    // pdfinfo reads the written PDF; its "Pages:" and "Page size:" lines are picked out with the
    // two regular expressions below.
    info.start("pdfinfo", {dir.filePath(files.front())});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QString pages = QRegularExpression("Pages:\\s+(\\d+)").match(text).captured(1);
    const QString size = QRegularExpression("Page size:\\s+(\\d+ x \\d+ pts)").match(text).captured(1);
    // Both captures are joined into the same form as the data column, so a missing match shows up
    // as an empty part in the comparison.
    QCOMPARE(pages + " pages, " + size, pdfinfo);
}


// A plan alone, with a pattern in the same call, and at height 0, where
// there is nothing to cut but every sheet shows its figures.
void TestCommandLine::planFiles_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("height");
    QTest::newRow("plan") << QStringList{"--height", "150", "--plan", "plan.pdf"} << QStringList{"plan.pdf"}
                          << "plan.pdf" << 150;
    // A plan and a pattern in one call are both written, and the upper-case ".PDF" is accepted.
    QTest::newRow("plan and pattern") << QStringList{"--plan", "PLAN.PDF", "--height", "800", "--pattern", "k.svg"}
                                      << QStringList{"k.svg", "PLAN.PDF"} << "PLAN.PDF" << 800;
    // Height 0, which --pattern refuses, is accepted for a plan.
    QTest::newRow("plan at height 0") << QStringList{"--height", "0", "--plan", "plan.pdf"} << QStringList{"plan.pdf"}
                                      << "plan.pdf" << 0;
    // 10 m² chooses height 288 cm, which the plan's title must name.
    QTest::newRow("plan by area") << QStringList{"--area", "10", "--plan", "plan.pdf"} << QStringList{"plan.pdf"}
                                  << "plan.pdf" << 288;
}

void TestCommandLine::planFiles() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QString, plan);
    QFETCH(int, height);
    QTemporaryDir dir;
    const test::ProgramRun run = runTarvel(arguments, dir.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QByteArray());
    // Exactly the listed files are in the folder.
    QCOMPARE(entries(dir.path()), files);
    // Read back by poppler, which did not write it.
    QProcess info;
    info.start("pdfinfo", {dir.filePath(plan)});
    QVERIFY(info.waitForFinished(60000));
    QCOMPARE(info.exitCode(), 0);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // The plan has 8 pages at every height in these rows, 0 included.
    QVERIFY2(QRegularExpression("^Pages: +8$", QRegularExpression::MultilineOption).match(text).hasMatch(),
             qPrintable(text));
    // The Title metadata names the height used, so a run by --area shows the height it chose.
    const QRegularExpression title(QString("^Title: +Tarvel plan, panel A height %1 cm$").arg(height),
                                   QRegularExpression::MultilineOption);
    QVERIFY2(title.match(text).hasMatch(), qPrintable(text));
}

// The cut list as a PDF, read back by poppler: its title names the height
// taken, by --height or by --area, and the table holds the cutting length of
// lines A2 to A8 with the allowance asked for.
void TestCommandLine::cutListPdfs_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("a2ToA8");  // finished and cutting length, cm
    // The finished length 184.4 plus the default 5.0 cm at each end gives 184.4 + 2 * 5.0 = 194.4.
    QTest::newRow("150 cm") << QStringList{"--height", "150", "--cut-list", "l.pdf"} << 150 << "184.4 +5.0 +194.4";
    // At 158 cm: 194.2 + 2 * 12.5 = 219.2.
    QTest::newRow("3 m², 12.5 cm") << QStringList{"--area", "3", "--cut-list", "L.PDF", "--line-allowance", "12.5"}
                                   << 158 << "194.2 +12.5 +219.2";
    // With an allowance of 0 the cutting length equals the finished length, and the plan is
    // written in the same call.
    QTest::newRow("with the plan") << QStringList{"--plan", "p.pdf", "--cut-list", "l.pdf", "--area", "10",
                                                  "--line-allowance", "0"}
                                   << 288 << "354.0 +0.0 +354.0";
}

void TestCommandLine::cutListPdfs() {
    QFETCH(QStringList, arguments);
    QFETCH(int, height);
    QFETCH(QString, a2ToA8);
    QTemporaryDir dir;
    const test::ProgramRun run = runTarvel(arguments, dir.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    // The file is the argument after --cut-list, so the rows may spell its name in any case.
    const QString file = arguments.at(arguments.indexOf("--cut-list") + 1);
    QProcess info;
    info.start("pdfinfo", {dir.filePath(file)});
    QVERIFY(info.waitForFinished(60000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QString("Tarvel bridle line cut list, panel A height %1 cm").arg(height)), qPrintable(text));
    QProcess words;
    // -layout keeps each table row on one line, and "-" sends the text to standard output.
    words.start("pdftotext", {"-layout", dir.filePath(file), "-"});
    QVERIFY(words.waitForFinished(60000));
    const QString content = QString::fromUtf8(words.readAllStandardOutput());
    // " +" matches however many spaces the layout puts between the columns.
    QVERIFY2(QRegularExpression("A2, A3, A4, A5, A6, A7, A8 +" + a2ToA8 + " +14").match(content).hasMatch(),
             qPrintable(content));
}

// Two outputs naming one file through links and folders: refused before
// anything is written, and a file already there is left as it was.
void TestCommandLine::outputsNamingOneFile_data() {
    QTest::addColumn<QStringList>("arguments");  // "{dir}" stands for the test's folder
    QTest::addColumn<QString>("message");
    // An absolute name and a relative name for the same file in the test's folder.
    QTest::newRow("absolute and relative") << QStringList{"--pattern", "{dir}/x.pdf", "--plan", "x.pdf"}
                                           << "--pattern '{dir}/x.pdf' and --plan 'x.pdf' are the same file";
    // "here" is a link to ".", so "here/x.pdf" is "x.pdf".
    QTest::newRow("through a linked folder") << QStringList{"--pattern", "here/x.pdf", "--plan", "x.pdf"}
                                             << "--pattern 'here/x.pdf' and --plan 'x.pdf' are the same file";
    // The same spelling given for both outputs, through a folder and back.
    QTest::newRow("through a folder and back")
        << QStringList{"--pattern", "sub/../x.pdf", "--plan", "sub/../x.pdf"}
        << "--pattern 'sub/../x.pdf' and --plan 'sub/../x.pdf' are the same file";
    // link.pdf points at x.pdf, which does not exist yet, and the clash is still found.
    QTest::newRow("a link to the other") << QStringList{"--pattern", "link.pdf", "--plan", "x.pdf"}
                                         << "--pattern 'link.pdf' and --plan 'x.pdf' are the same file";
    // old.pdf exists before the run, and its contents must be unchanged afterwards.
    QTest::newRow("a file already there") << QStringList{"--pattern", "old.pdf", "--plan", "./sub/../old.pdf"}
                                          << "--pattern 'old.pdf' and --plan './sub/../old.pdf' are the same file";
}

void TestCommandLine::outputsNamingOneFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The folder "sub" makes "sub/.." resolvable.
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // A relative link to ".", so following "here" leads back into the test folder.
    QVERIFY(QFile::link(".", dir.filePath("here")));
    QVERIFY(QFile::link("x.pdf", dir.filePath("link.pdf")));
    QFile old(dir.filePath("old.pdf"));
    // Three known bytes, read back at the end to prove the refusal did not touch the file.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    // A snapshot of the folder, with the links and old.pdf, to compare after the run.
    const QStringList before = entries(dir.path());
    // "{dir}" in the arguments becomes the absolute folder path before the run.
    arguments.replaceInStrings("{dir}", dir.path());
    // Every row shares the same valid height in front of its output options.
    const test::ProgramRun run = runTarvel(QStringList{"--height", "150"} + arguments, dir.path());
    QCOMPARE(run.status, 2);
    // The expected message gets the same substitution as the arguments.
    QCOMPARE(run.err, "tarvel: " + QString(message).replace("{dir}", dir.path()) + '\n');
    // Nothing was added or removed in the folder, not even for the link whose target did not
    // exist.
    QCOMPARE(entries(dir.path()), before);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

// An argument whose bytes are not UTF-8 could not be written under the name
// given: refused, the bytes shown as \xNN. The shell passes the bytes as they
// are, which QProcess, taking text, cannot.
void TestCommandLine::namesNotInUtf8_data() {
    // Shell text added after "--height 150"; the shell's printf builds the argument bytes.
    QTest::addColumn<QString>("arguments");  // for the shell, after --height 150
    QTest::addColumn<QString>("shown");
    // printf turns each octal escape into one raw byte; the program shows it in hex, as the
    // expected column gives.
    QTest::newRow("a Latin-1 byte") << R"sh(--pattern "$(printf 'k\377.svg')")sh" << "k\\xFF.svg";
    // With "=" the option and the file name are one argument, so the whole argument is quoted in
    // the message.
    QTest::newRow("a character cut short") << R"sh("--plan=$(printf 'pl\303an.pdf')")sh" << "--plan=pl\\xC3an.pdf";
    QTest::newRow("an overlong slash") << R"sh(--pattern "$(printf 'a\300\257b.dxf')")sh" << "a\\xC0\\xAFb.dxf";
    // Valid UTF-8 before the bad byte is shown as its character; only the invalid byte is escaped.
    QTest::newRow("after valid UTF-8") << R"sh(--pattern "$(printf 'k\303\274\351.svg')")sh" << "kü\\xE9.svg";
}

void TestCommandLine::namesNotInUtf8() {
    QFETCH(QString, arguments);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    // $0 is the executable, passed as the first argument after the script, and exec replaces the
    // shell, so the status and output are the program's own.
    const QString script = R"(exec "$0" --height 150 )" + arguments;
    const test::ProgramRun run = test::runProgram("/bin/sh", {"-c", script, TARVEL_EXECUTABLE}, dir.path());
    QCOMPARE(run.status, 2);
    // One line, status 2, and nothing written, as for the other refused command lines.
    QCOMPARE(run.err, "tarvel: the argument '" + shown + "' is not valid UTF-8\n");
    QCOMPARE(entries(dir.path()), QStringList());
}

// Nothing is shown without windows, so no platform is needed: not the one
// QT_QPA_PLATFORM or -platform names, nor a display.
void TestCommandLine::noDisplayNeeded_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM
    QTest::addColumn<QString>("display");   // DISPLAY, not served
    QTest::addColumn<QString>("file");      // written; none for standard output
    // An empty file means the output goes to standard output, and the folder must stay empty.
    const QStringList dimensions{"--height", "150", "--dimensions"};
    const QStringList pattern{"--height", "150", "--pattern", "k.svg"};
    const QStringList plan{"--height", "150", "--plan", "p.pdf"};
    // xcb with no DISPLAY set at all.
    QTest::newRow("dimensions, X11") << dimensions << "xcb" << "" << "";
    QTest::newRow("pattern, X11") << pattern << "xcb" << "" << "k.svg";
    QTest::newRow("plan, X11") << plan << "xcb" << "" << "p.pdf";
    QTest::newRow("help, X11") << QStringList{"--help"} << "xcb" << "" << "";
    // DISPLAY names ":97", where no server answers.
    QTest::newRow("dimensions, X11 on a display nobody serves") << dimensions << "xcb" << ":97" << "";
    QTest::newRow("dimensions, Wayland") << dimensions << "wayland" << "" << "";
    // A plugin that does not exist still lets the pattern be written.
    QTest::newRow("pattern, a platform not installed") << pattern << "no-such-platform" << "" << "k.svg";
    // The platform is chosen on the command line instead of in the environment.
    QTest::newRow("plan, -platform xcb") << QStringList{"-platform", "xcb"} + plan << "" << "" << "p.pdf";
}

void TestCommandLine::noDisplayNeeded() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QHash<QString, QString> environment;
    // Only non-empty values are passed as environment entries for the run.
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    const test::ProgramRun run = test::runProgram(TARVEL_EXECUTABLE, arguments, dir.path(), environment);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    QCOMPARE(entries(dir.path()), file.isEmpty() ? QStringList() : QStringList{file});
    // Output appears on standard output exactly when no file is written: --dimensions and --help
    // print, --pattern and --plan print nothing.
    QCOMPARE(run.out.isEmpty(), !file.isEmpty());
}

// The windows on a platform that cannot start: why, on one line, status 1.
void TestCommandLine::platformThatCannotStart_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM
    QTest::addColumn<QString>("display");   // DISPLAY, not served
    QTest::addColumn<QString>("why");       // in Qt's words
    // No arguments at all means opening the windows, which needs the platform.
    QTest::newRow("X11 without a display") << QStringList() << "xcb" << "" << "could not connect to display";
    QTest::newRow("X11 on a display nobody serves") << QStringList() << "xcb" << ":97"
                                                    << "could not connect to display :97";
    // The same failure when xcb comes from -platform and no display is set.
    QTest::newRow("-platform xcb without a display") << QStringList{"-platform", "xcb"} << "" << ""
                                                     << "could not connect to display";
    // Qt's own wording, with the empty folder it searched, follows the program's prefix on the
    // same line.
    QTest::newRow("a platform not installed")
        << QStringList() << "no-such-platform" << ""
        << "Could not find the Qt platform plugin \"no-such-platform\" in \"\"";
}

void TestCommandLine::platformThatCannotStart() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QHash<QString, QString> environment;
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    const test::ProgramRun run = test::runProgram(TARVEL_EXECUTABLE, arguments, dir.path(), environment);
    QCOMPARE(run.status, 1);
    // The program's prefix, then Qt's reason, on one line with status 1.
    QCOMPARE(run.err, "tarvel: cannot open the windows: " + why + '\n');
    QCOMPARE(run.out, QByteArray());
}

// --help, the README and the manual page give the one range of heights the
// program takes, and say alike what height 0 does to each output; the
// behaviour itself is pinned above (badCommandLines, planFiles) and in
// test_dimensions_output.
void TestCommandLine::heightRangeWrittenAlike() {
    QTemporaryDir dir;
    const test::ProgramRun help = runTarvel({"--help"}, dir.path());
    QCOMPARE(help.status, 0);
    // The README and manual page are read from the source tree that TARVEL_SOURCE_DIR names.
    QFile readme(TARVEL_SOURCE_DIR "/README.md");
    QFile manual(TARVEL_SOURCE_DIR "/packaging/tarvel.1");
    QVERIFY(readme.open(QIODevice::ReadOnly) && manual.open(QIODevice::ReadOnly));
    // MaximumHeight gives the one range, "0 to 800", that all three texts must state.
    const QString range = QString("0 to %1").arg(MaximumHeight);
    // simplified() folds line breaks and runs of spaces, so a phrase wrapped across lines still
    // matches. Backslashes are removed from the manual page first, which strips its roff escapes.
    const QStringList texts{QString::fromUtf8(help.out).simplified(), QString::fromUtf8(readme.readAll()).simplified(),
                            QString::fromUtf8(manual.readAll()).remove("\\").simplified()};
    for (const QString& text : texts) {
        // Either "centimetres, 0 to 800" or "centimetres (0 to 800" is accepted.
        QVERIFY2(text.contains("centimetres, " + range) || text.contains("centimetres (" + range), qPrintable(text));
        QVERIFY2(text.contains("At height 0 there is nothing to cut"), qPrintable(text));
        // None of the texts may state a range starting at 1.
        QVERIFY2(!text.contains(QString("1 to %1").arg(MaximumHeight)), qPrintable(text));
    }
}


QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
