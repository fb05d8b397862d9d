#include "line_cut_list.h"

#include <cmath>
#include <stdexcept>

namespace tarvel {

namespace {

std::string lengthText(double cm) { return displayText(cm, DisplayPattern::OneDecimal); }

// The row already holding lines of this kind shown at this length, or null.
CutListRow* rowFor(std::vector<CutListRow>& rows, const BridleLine& line, double finishedCm) {
    for (CutListRow& row : rows)
        if (row.kind == line.kind && lengthText(row.finishedCm) == lengthText(finishedCm)) return &row;
    return nullptr;
}

std::vector<CutListRow> cutRows(const KiteDimensions& record, double allowanceCm) {
    std::vector<CutListRow> rows;
    for (const BridleLine& line : bridleLines()) {
        const double finished = record.*line.finishedLength;
        if (CutListRow* row = rowFor(rows, line, finished)) {
            row->names.push_back(line.name);
            row->count += line.count;
            continue;
        }
        rows.push_back({line.bridle, line.kind, {line.name}, finished, finished + 2 * allowanceCm, line.count});
    }
    return rows;
}

// Summed line by line, not row by row: lines cut together may differ below
// the tenth the sheets show.
LineToBuy lineToBuy(const KiteDimensions& record, const LineKindTotal& kind, double allowanceCm) {
    LineToBuy buy{kind.kind, 0, 0, kind.fixedLengthCm / 100, 0};
    double cutCm = 0;
    for (const BridleLine& line : bridleLines()) {
        if (line.kind != kind.kind) continue;
        buy.lineCount += line.count;
        cutCm += line.count * (record.*line.finishedLength + 2 * allowanceCm);
    }
    buy.cutLinesM = cutCm / 100;
    // The sheets' own total, so that with no allowance the two agree to the digit.
    buy.totalM = record.*kind.sheetTotal + buy.lineCount * 2 * allowanceCm / 100;
    return buy;
}

}  // namespace

LineCutList computeLineCutList(const KiteDimensions& record, double allowanceCm) {
    if (!(allowanceCm >= 0 && allowanceCm <= MaximumLineAllowanceCm))
        throw std::invalid_argument("line allowance outside 0 to 30 cm");
    LineCutList list{record.PanelAHeight, allowanceCm, cutRows(record, allowanceCm), {}, {}};
    for (const LineKindTotal& kind : lineKinds()) list.toBuy.push_back(lineToBuy(record, kind, allowanceCm));
    for (const BridleLine& line : bridleLines())
        list.checks.push_back({line.bridle, line.kind, line.name, record.*line.finishedLength, line.count});
    return list;
}

}  // namespace tarvel
