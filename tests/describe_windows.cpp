// Tells the desktop test (e2e_desktop.sh) what the program's windows are,
// from the program's registry and its element tables, so that the script
// copies none of it. Boxes are in twips, as the tables write them: left,
// top, width, height on the window's client area; colours 0x00BBGGRR.
//
//   describe_windows sheets
//       one line per sheet, in the order of the main window's buttons:
//       NAME|BUTTON|BUTTON BOX|CAPTION|CLIENT WIDTH,HEIGHT|sizable or fixed|PRINT LABEL|BUTTON COLOUR
//       where PRINT LABEL is LABEL@L,T,W,H=COLOUR, the label clicked to print
//   describe_windows window NAME
//       CAPTION|CLIENT WIDTH,HEIGHT of any window, "Main" included
//   describe_windows faces WINDOW ELEMENT...
//       ELEMENT@L,T,W,H=COLOUR for each: the colour that fills its box
//   describe_windows ink WINDOW ELEMENT...
//       ELEMENT@L,T,W,H=COLOUR for each: the colour of its text
//   describe_windows arc-points WINDOW
//       ARC@X,Y (pixels) for each arc drawn when the sheet opens: the middle
//       of its sweep and the points 45 degrees either side of it
//
// The colours are read from the style texts here, not through the
// program's own parser, so that the screenshots are checked against the
// tables and not against what the program made of them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "main_window_table.h"
#include "program_windows.h"

using namespace tarvel;

namespace {

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "describe_windows: %s\n", why.c_str());
    std::exit(1);
}

const WindowTable& windowNamed(const std::string& name) {
    for (const WindowTable* table : allWindowTables())
        if (name == table->name) return *table;
    fail("no window named " + name);
}

const ElementRow& rowNamed(const WindowTable& window, const std::string& name) {
    for (const ElementRow& row : window.rows)
        if (name == row.name) return row;
    fail(std::string(window.name) + " has no element named " + name);
}

std::string box(const ElementRow& row) {
    const int* g = row.geometry;
    return std::to_string(g[0]) + "," + std::to_string(g[1]) + "," + std::to_string(g[2]) + "," + std::to_string(g[3]);
}

// The style text's items, each split into its words.
std::vector<std::vector<std::string>> styleItems(const ElementRow& row) {
    std::vector<std::vector<std::string>> items;
    std::stringstream style(row.style);
    std::string item;
    while (std::getline(style, item, ',')) {
        std::stringstream text(item);
        std::vector<std::string> words;
        for (std::string word; text >> word;) words.push_back(word);
        if (!words.empty()) items.push_back(words);
    }
    return items;
}

std::string colour(const ElementRow& row, const std::string& word) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(word.c_str(), &end, 16);
    if (word.rfind("0x", 0) != 0 || *end != '\0') fail(std::string(row.name) + ": bad colour " + word);
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", value);
    return text;
}

// The colour that fills the element's box: a label's or text box's back
// colour, a shape's solid fill or opaque interior.
std::string faceColour(const ElementRow& row) {
    const auto items = styleItems(row);
    if (row.kind == Kind::Label || row.kind == Kind::TextBox) {
        for (const auto& words : items)
            if (words == std::vector<std::string>{"transparent"}) fail(std::string(row.name) + " is transparent");
        for (const auto& words : items)
            if (words.size() == 2 && words[0] == "bg") return colour(row, words[1]);
    } else if (row.kind == Kind::Shape) {
        for (const auto& words : items)
            if (words.size() == 3 && words[0] == "fill" && words[2] == "solid") return colour(row, words[1]);
        for (const auto& words : items)
            if (words.size() == 3 && words[0] == "opaque" && words[1] == "bg") return colour(row, words[2]);
    }
    fail(std::string(row.name) + " fills its box with no colour of its own");
}

std::string inkColour(const ElementRow& row) {
    for (const auto& words : styleItems(row))
        if (words.size() == 2 && words[0] == "fg") return colour(row, words[1]);
    fail(std::string(row.name) + " writes its text in no colour of its own");
}

void printSheets() {
    const WindowTable& main = mainWindowTable();
    for (const ProgramSheet& sheet : programSheets()) {
        const WindowTable& table = sheet.table();
        const ElementRow& button = rowNamed(main, sheet.button);
        if (!table.printLabel || !*table.printLabel) fail(std::string(table.name) + " has no print label");
        const ElementRow& printLabel = rowNamed(table, table.printLabel);
        std::printf("%s|%s|%s|%s|%d,%d|%s|%s@%s=%s|%s\n", table.name, sheet.button, box(button).c_str(), table.caption,
                    table.clientWidth, table.clientHeight, table.sizable ? "sizable" : "fixed", printLabel.name,
                    box(printLabel).c_str(), faceColour(printLabel).c_str(), faceColour(button).c_str());
    }
}

void printElements(const WindowTable& window, char** names, int count, std::string (*colourOf)(const ElementRow&)) {
    for (int i = 0; i < count; ++i) {
        const ElementRow& row = rowNamed(window, names[i]);
        std::printf("%s%s@%s=%s", i ? " " : "", row.name, box(row).c_str(), colourOf(row).c_str());
    }
    std::printf("\n");
}

void printArcPoints(const WindowTable& window) {
    if (window.openingArcs.empty()) fail(std::string(window.name) + " draws no arcs when it opens");
    const double quarter = std::atan(1.0);  // 45 degrees
    const double turn = 8 * quarter;
    std::string points;
    int n = 0;
    for (const CodeArc& arc : window.openingArcs) {
        ++n;
        // Counter-clockwise from the first angle to the second.
        const double sweep = std::fmod(std::fmod(arc.toAngle - arc.fromAngle, turn) + turn, turn);
        const double middle = arc.fromAngle + sweep / 2;
        for (const double angle : {middle, middle + quarter, middle - quarter}) {
            char point[64];
            std::snprintf(point, sizeof point, "arc%d@%.1f,%.1f", n, arc.centreX + arc.radius * std::cos(angle),
                          arc.centreY - arc.radius * std::sin(angle));
            points += (points.empty() ? "" : " ") + std::string(point);
        }
    }
    std::printf("%s\n", points.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "sheets" && argc == 2) {
        printSheets();
    } else if (command == "window" && argc == 3) {
        const WindowTable& window = windowNamed(argv[2]);
        std::printf("%s|%d,%d\n", window.caption, window.clientWidth, window.clientHeight);
    } else if (command == "faces" && argc > 3) {
        printElements(windowNamed(argv[2]), argv + 3, argc - 3, faceColour);
    } else if (command == "ink" && argc > 3) {
        printElements(windowNamed(argv[2]), argv + 3, argc - 3, inkColour);
    } else if (command == "arc-points" && argc == 3) {
        printArcPoints(windowNamed(argv[2]));
    } else {
        fail("usage: describe_windows sheets | window NAME | faces WINDOW ELEMENT... | ink WINDOW ELEMENT... | "
             "arc-points WINDOW");
    }
    return 0;
}
