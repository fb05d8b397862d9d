/*
 * Writes a LineCutList as CSV or JSON for scripts. Both give the kite's figures first (panel A
 * height, sail area, allowance), then the cut rows, the lines to buy by kind and the check rows,
 * each figure as its displayed text with a unit. The CSV puts one figure on each row of eight
 * fixed columns; the JSON nests them into top-level figures and cut, buy and check arrays.
 */
#include "line_cut_list_text.h"

#include <sstream>
#include <vector>

namespace tarvel {

namespace {

// Both write through displayText with its "." separator, so the CSV and the JSON read the same
// whatever the user's separator.
std::string tenths(double value) { return displayText(value, DisplayPattern::OneDecimal); }
std::string whole(double value) { return displayText(value, DisplayPattern::Whole); }

std::string joined(const std::vector<std::string>& names, const char* separator) {
    std::string text;
    // The separator goes only between names: "A2" and "A3" joined with ";" give "A2;A3"; no names
    // give an empty text.
    for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
    return text;
}

// A CSV field, quoted where it holds a separator, a quote or a line break.
std::string csvField(const std::string& text) {
    // Text without any of these is written bare; a row's lines are joined with ";" so they stay
    // one unquoted field. Inside quotes, each quote is doubled.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

struct CsvRow {
    std::string section, bridle, kind, lines, count, quantity, value, unit;
};

void writeCsvRow(std::ostringstream& out, const CsvRow& r) {
    const std::string fields[] = {r.section, r.bridle, r.kind, r.lines, r.count, r.quantity, r.value, r.unit};
    bool first = true;
    for (const std::string& field : fields) {
        out << (first ? "" : ",") << csvField(field);
        first = false;
    }
    // Every row, the header too, ends in CR LF.
    out << "\r\n";
}

std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Escapes only quotes and backslashes; every other byte, the UTF-8 of "²" included, is
        // copied as is.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string jsonFigure(const std::string& value, const char* unit) {
    // The value goes in unquoted as a JSON number, which holds because tenths and whole write "."
    // as separator: {"value": 75.0, "unit": "cm"}.
    return "{\"value\": " + value + ", \"unit\": " + jsonString(unit) + "}";
}

std::string jsonNames(const std::vector<std::string>& names) {
    std::string text = "[";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + jsonString(names[i]);
    return text + "]";
}

// The objects of one list, one to a line.
std::string jsonList(const std::vector<std::string>& objects) {
    // No objects still give a valid empty array, only with the line break and spaces inside.
    return "[\n    " + joined(objects, ",\n    ") + "\n  ]";
}

}  // namespace

// Any value other than Classic writes "cascade".
const char* bridleName(Bridle bridle) { return bridle == Bridle::Classic ? "classic" : "cascade"; }

std::string lineCutListCsv(const LineCutList& list, double sailAreaM2) {
    std::ostringstream out;
    // The header names the eight columns; each later row fills those it needs and leaves the rest
    // empty.
    writeCsvRow(out, {"section", "bridle", "kind", "lines", "count", "quantity", "value", "unit"});
    writeCsvRow(out, {"kite", "", "", "", "", "panel A height", whole(list.panelAHeightCm), "cm"});
    writeCsvRow(out, {"kite", "", "", "", "", "sail area", tenths(sailAreaM2), "m²"});
    writeCsvRow(out, {"kite", "", "", "", "", "allowance at each end", tenths(list.allowanceCm), "cm"});
    for (const CutListRow& row : list.rows) {
        const std::string bridle = bridleName(row.bridle), kind = lineKind(row.kind).name;
        const std::string lines = joined(row.names, ";"), count = std::to_string(row.count);
        writeCsvRow(out, {"cut", bridle, kind, lines, count, "finished length", tenths(row.finishedCm), "cm"});
        // Each cut row gives two CSV rows with the same leading columns, the finished and then the
        // cutting length.
        writeCsvRow(out, {"cut", bridle, kind, lines, count, "cutting length", tenths(row.cuttingCm), "cm"});
    }
    for (const LineToBuy& buy : list.toBuy) {
        const LineKindTotal& kind = lineKind(buy.kind);
        // The bridle comes from the kind's table entry; LineToBuy holds only the kind.
        const std::string bridle = bridleName(kind.bridle);
        const std::string count = std::to_string(buy.lineCount);
        writeCsvRow(out, {"buy", bridle, kind.name, "", count, "lines as cut", tenths(buy.cutLinesM), "m"});
        writeCsvRow(out, {"buy", bridle, kind.name, "", count, "fixed length", tenths(buy.fixedM), "m"});
        writeCsvRow(out, {"buy", bridle, kind.name, "", count, "total to buy", tenths(buy.totalM), "m"});
    }
    for (const LineCheck& check : list.checks)
        writeCsvRow(out, {"check", bridleName(check.bridle), lineKind(check.kind).name, check.name,
                          std::to_string(check.count), "finished length", tenths(check.finishedCm), "cm"});
    return out.str();
}

std::string lineCutListJson(const LineCutList& list, double sailAreaM2) {
    // Each array's objects are built first, then set one to a line by jsonList.
    std::vector<std::string> cut, buy, check;
    for (const CutListRow& row : list.rows)
        cut.push_back("{\"bridle\": " + jsonString(bridleName(row.bridle)) +
                      ", \"kind\": " + jsonString(lineKind(row.kind).name) + ", \"lines\": " + jsonNames(row.names) +
                      ", \"count\": " + std::to_string(row.count) +
                      ", \"finishedLength\": " + jsonFigure(tenths(row.finishedCm), "cm") +
                      ", \"cuttingLength\": " + jsonFigure(tenths(row.cuttingCm), "cm") + "}");
    for (const LineToBuy& line : list.toBuy)
        buy.push_back("{\"bridle\": " + jsonString(bridleName(lineKind(line.kind).bridle)) + ", \"kind\": " +
                      jsonString(lineKind(line.kind).name) + ", \"lineCount\": " + std::to_string(line.lineCount) +
                      ", \"linesAsCut\": " + jsonFigure(tenths(line.cutLinesM), "m") +
                      ", \"fixedLength\": " + jsonFigure(tenths(line.fixedM), "m") +
                      ", \"totalToBuy\": " + jsonFigure(tenths(line.totalM), "m") + "}");
    for (const LineCheck& line : list.checks)
        check.push_back("{\"bridle\": " + jsonString(bridleName(line.bridle)) +
                        ", \"kind\": " + jsonString(lineKind(line.kind).name) + ", \"line\": " + jsonString(line.name) +
                        ", \"count\": " + std::to_string(line.count) +
                        ", \"finishedLength\": " + jsonFigure(tenths(line.finishedCm), "cm") + "}");
    // Keys in the CSV's order: the kite figures, then cut, buy and check.
    return "{\n  \"panelAHeight\": " + jsonFigure(whole(list.panelAHeightCm), "cm") +
           ",\n  \"sailArea\": " + jsonFigure(tenths(sailAreaM2), "m²") +
           ",\n  \"allowanceAtEachEnd\": " + jsonFigure(tenths(list.allowanceCm), "cm") +
           ",\n  \"cut\": " + jsonList(cut) + ",\n  \"buy\": " + jsonList(buy) + ",\n  \"check\": " + jsonList(check) +
           "\n}\n";
}

}  // namespace tarvel
