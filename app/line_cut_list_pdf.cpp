/*
 * Builds the bridle line cut list as a PDF in two stages. documentLines turns a LineCutList into a
 * flat sequence of styled PrintedLines: the title and subtitle, one cut table per kind from
 * lineKinds(), the line-to-buy table, then the check list. PageWriter then lays those lines out
 * from the top of each page, measuring every line with the device's font metrics and starting a
 * new page when the next one will not fit. It keeps the current height and the column heads of the
 * open table, so a table that runs onto the next page repeats its heads. writeLineCutListPdf hands
 * this drawing to drawPdfDocument on the user's regional paper.
 */
#include "line_cut_list_pdf.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <vector>

#include "page_font.h"
#include "paper.h"
#include "pdf_document.h"

namespace tarvel {

namespace {

// A figure as the sheets show it, with the user's decimal separator.
QString tenths(double value) {
    // Figures to one decimal take the system locale's decimal separator, so 12.5 may print as
    // "12,5".
    return QString::fromStdString(
        displayText(value, DisplayPattern::OneDecimal, QLocale::system().decimalPoint().toStdString()));
}
QString whole(double value) { return QString::fromStdString(displayText(value, DisplayPattern::Whole)); }

// The heading above each kind's cut table; a value outside the three cases falls through to an
// empty heading.
QString kindTitle(LineKind kind) {
    switch (kind) {
    case LineKind::ClassicLine: return QCoreApplication::translate("LineCutList", "Classic bridle: lines to cut");
    case LineKind::CascadePrimary:
        return QCoreApplication::translate("LineCutList", "Cascade bridle: primaries to cut");
    case LineKind::CascadeSecondary:
        return QCoreApplication::translate("LineCutList", "Cascade bridle: secondaries (branch lines) to cut");
    }
    return {};
}

// Names each kind in the first cell of the line-to-buy rows.
QString kindName(LineKind kind) {
    switch (kind) {
    case LineKind::ClassicLine: return QCoreApplication::translate("LineCutList", "Classic bridle line");
    case LineKind::CascadePrimary: return QCoreApplication::translate("LineCutList", "Cascade primary line");
    case LineKind::CascadeSecondary: return QCoreApplication::translate("LineCutList", "Cascade secondary line");
    }
    return {};
}

// "Classic A1", "Cascade A primary"
QString bridleLineName(Bridle bridle, const std::string& line) {
    return (bridle == Bridle::Classic ? QCoreApplication::translate("LineCutList", "Classic %1")
                                      : QCoreApplication::translate("LineCutList", "Cascade %1"))
        .arg(QString::fromStdString(line));
}

// One line of the document as it is laid out: its kind and its cells.
struct PrintedLine {
    // The style picks the font in pageFont and how PageWriter treats the line: a Gap is dropped at
    // the top of a new page, Row and CheckRow repeat their table's heads after a page break, and
    // ColumnHeads get a rule and are remembered.
    enum Style { Title, Subtitle, Heading, ColumnHeads, Row, CheckRow, Gap } style;
    // One cell spans the page's width; more cells fill the columns of columnEdges, which leaves
    // room for at most five.
    QStringList cells;
};

// One row can stand for several lines, so their names share its first cell, joined as "A1, A2".
QString names(const std::vector<std::string>& lineNames) {
    QStringList list;
    for (const std::string& name : lineNames) list << QString::fromStdString(name);
    return list.join(", ");
}

// Every kind from lineKinds() gets a heading and column heads, even one with no rows. Rows are
// picked by kind in list.rows order, and each shows the list's single allowance.
void addCutTables(std::vector<PrintedLine>& lines, const LineCutList& list) {
    for (const LineKindTotal& kind : lineKinds()) {
        lines.push_back({PrintedLine::Heading, {kindTitle(kind.kind)}});
        lines.push_back({PrintedLine::ColumnHeads,
                         {QCoreApplication::translate("LineCutList", "Line"),
                          QCoreApplication::translate("LineCutList", "Finished, cm"),
                          QCoreApplication::translate("LineCutList", "Allowance, cm"),
                          QCoreApplication::translate("LineCutList", "Cut length, cm"),
                          QCoreApplication::translate("LineCutList", "Count")}});
        for (const CutListRow& row : list.rows)
            if (row.kind == kind.kind)
                lines.push_back({PrintedLine::Row,
                                 {names(row.names), tenths(row.finishedCm), tenths(list.allowanceCm),
                                  tenths(row.cuttingCm), QString::number(row.count)}});
        lines.push_back({PrintedLine::Gap, {}});
    }
}

void addLineToBuy(std::vector<PrintedLine>& lines, const LineCutList& list) {
    lines.push_back({PrintedLine::Heading, {QCoreApplication::translate("LineCutList", "Line to buy")}});
    lines.push_back(
        {PrintedLine::ColumnHeads,
         {QCoreApplication::translate("LineCutList", "Kind of line"),
          QCoreApplication::translate("LineCutList", "Lines"), QCoreApplication::translate("LineCutList", "As cut, m"),
          QCoreApplication::translate("LineCutList", "Fixed part, m"),
          QCoreApplication::translate("LineCutList", "Total, m")}});
    // Rows follow list.toBuy order, one row per entry.
    for (const LineToBuy& buy : list.toBuy)
        lines.push_back({PrintedLine::Row,
                         {kindName(buy.kind), QString::number(buy.lineCount), tenths(buy.cutLinesM), tenths(buy.fixedM),
                          tenths(buy.totalM)}});
    lines.push_back({PrintedLine::Gap, {}});
}

// The check list comes last, so no Gap follows it.
void addCheckList(std::vector<PrintedLine>& lines, const LineCutList& list) {
    lines.push_back({PrintedLine::Heading,
                     {QCoreApplication::translate("LineCutList", "Check list: finished lengths of the tied bridle")}});
    lines.push_back({PrintedLine::ColumnHeads,
                     {QCoreApplication::translate("LineCutList", "Line"),
                      QCoreApplication::translate("LineCutList", "Finished, cm"),
                      QCoreApplication::translate("LineCutList", "Count"),
                      QCoreApplication::translate("LineCutList", "Measured"), ""}});
    // The blank fourth cell is where the measured length is written by hand; the blank fifth cell
    // keeps five cells, like the heads.
    for (const LineCheck& check : list.checks)
        lines.push_back({PrintedLine::CheckRow,
                         {bridleLineName(check.bridle, check.name), tenths(check.finishedCm),
                          QString::number(check.count), "", ""}});
}

std::vector<PrintedLine> documentLines(const LineCutList& list, double sailAreaM2) {
    // For example, a height of 150, an area of 1.23 and an allowance of 2 print as "150", "1.2"
    // and "2.0".
    std::vector<PrintedLine> lines{
        {PrintedLine::Title, {QCoreApplication::translate("LineCutList", "Tarvel bridle line cut list")}},
        {PrintedLine::Subtitle,
         {QCoreApplication::translate(
              "LineCutList", "Panel A height %1 cm, sail area %2 m², allowance %3 cm at each end of every line")
              .arg(whole(list.panelAHeightCm), tenths(sailAreaM2), tenths(list.allowanceCm))}},
        {PrintedLine::Gap, {}},
    };
    addCutTables(lines, list);
    addLineToBuy(lines, list);
    addCheckList(lines, list);
    return lines;
}

// The table's columns as shares of the page's width: the first, for names,
// left-aligned and widest; the figures right-aligned.
constexpr double columnEdges[] = {0, 0.44, 0.58, 0.72, 0.86, 1.0};

// Title lines are 16 pt and all others 10 pt. Titles, headings and column heads are bold.
QFont pageFont(const PrintedLine& line) {
    QFont font(pageFontFamily);
    font.setPointSizeF(line.style == PrintedLine::Title ? 16 : 10);
    font.setBold(line.style == PrintedLine::Title || line.style == PrintedLine::Heading ||
                 line.style == PrintedLine::ColumnHeads);
    return font;
}

class PageWriter {
public:
    PageWriter(QPainter& painter, QPagedPaintDevice& device) : painter_(painter), device_(device) {
        // Sizes are in the device's units, and y_ counts down from the page's top.
        page_ = QRectF(0, 0, device.width(), device.height());
        // A rule one pixel wide on a screen at 96 dpi, at whatever resolution.
        painter_.setPen(QPen(Qt::black, device.logicalDpiX() / 96.0));
    }
    bool write(const PrintedLine& line);

private:
    double heightOf(const PrintedLine& line) const;
    void drawCells(const PrintedLine& line, double height);
    void place(const PrintedLine& line);

    QPainter& painter_;
    QPagedPaintDevice& device_;
    QRectF page_;
    double y_ = 0;
    PrintedLine columnHeads_{PrintedLine::Gap, {}};  // of the table being written
};

double PageWriter::heightOf(const PrintedLine& line) const {
    const QFontMetricsF metrics(pageFont(line), &device_);
    // A Gap is 0.8 of a line's height.
    if (line.style == PrintedLine::Gap) return metrics.height() * 0.8;
    // Single-cell lines wrap across the full width, plus 0.3 of a line of spacing.
    if (line.cells.size() == 1) {
        const QRectF fits = metrics.boundingRect(page_, Qt::TextWordWrap, line.cells.front());
        return fits.height() + metrics.height() * 0.3;
    }
    // Only the first cell, the names, is measured; it wraps in 95% of its column, and the figure
    // cells are given that same height.
    const QRectF nameCell(0, 0, page_.width() * columnEdges[1] * 0.95, page_.height());
    return metrics.boundingRect(nameCell, Qt::TextWordWrap, line.cells.front()).height() + metrics.height() * 0.35;
}

void PageWriter::drawCells(const PrintedLine& line, double height) {
    painter_.setFont(pageFont(line));
    if (line.cells.size() == 1) {
        painter_.drawText(QRectF(0, y_, page_.width(), height), Qt::TextWordWrap, line.cells.front());
        return;
    }
    const QFontMetricsF metrics(painter_.font(), &device_);
    for (int i = 0; i < line.cells.size(); ++i) {
        const QRectF cell(page_.width() * columnEdges[i], y_,
                          page_.width() * (columnEdges[i + 1] - columnEdges[i]) * 0.95, height);
        const Qt::Alignment align = i == 0 ? Qt::AlignLeft : Qt::AlignRight;
        painter_.drawText(cell, align | Qt::AlignTop | Qt::TextWordWrap, line.cells[i]);
    }
    if (line.style == PrintedLine::CheckRow) {  // a box to tick once the line is measured
        const double side = metrics.ascent();
        // The tick box's right edge lines up with the right-aligned text of the Measured column.
        // On a page 1000 units wide this gives 1000 × (0.72 + 0.14 × 0.95) = 853. The box's side
        // is the font's ascent.
        const double right = page_.width() * (columnEdges[3] + (columnEdges[4] - columnEdges[3]) * 0.95);
        painter_.drawRect(QRectF(right - side, y_, side, side));
    }
    if (line.style == PrintedLine::ColumnHeads)
        painter_.drawLine(QPointF(0, y_ + height - 2), QPointF(page_.width(), y_ + height - 2));
}

bool PageWriter::write(const PrintedLine& line) {
    const double height = heightOf(line);
    // A break happens only below the top, so a line taller than a page is placed on an empty page
    // rather than breaking again.
    if (y_ > 0 && y_ + height > page_.height()) {
        if (!device_.newPage()) return false;
        y_ = 0;
        if (line.style == PrintedLine::Gap) return true;
        // A table that goes on over the page starts again with its heads.
        if (line.style == PrintedLine::Row || line.style == PrintedLine::CheckRow) place(columnHeads_);
    }
    // The heads are stored before they are placed, so later rows of the same table can repeat
    // them.
    if (line.style == PrintedLine::ColumnHeads) columnHeads_ = line;
    place(line);
    return true;
}

void PageWriter::place(const PrintedLine& line) {
    // The height is measured again here because repeated heads arrive without one.
    const double height = heightOf(line);
    drawCells(line, height);
    y_ += height;
}

}  // namespace

QString lineCutListTitle(double panelAHeightCm) {
    return QCoreApplication::translate("LineCutList", "Tarvel bridle line cut list, panel A height %1 cm")
        .arg(whole(panelAHeightCm));
}

QString lineCutListFileName(double panelAHeightCm) {
    // The name is not translated, and the height is a whole number: 150 gives
    // "tarvel-lines-150cm.pdf".
    return QString("tarvel-lines-%1cm.pdf").arg(whole(panelAHeightCm));
}

bool writeLineCutListPdf(QIODevice& device, const LineCutList& list, double sailAreaM2) {
    const std::vector<PrintedLine> lines = documentLines(list, sailAreaM2);
    return drawPdfDocument(device, lineCutListTitle(list.panelAHeightCm), regionalPageLayout(),
                           [&lines](QPagedPaintDevice& page) {
                               QPainter painter;
                               if (!painter.begin(&page)) return false;
                               PageWriter writer(painter, page);
                               for (const PrintedLine& line : lines)
                                   if (!writer.write(line)) return false;
                               return painter.end();
                           });
}

}  // namespace tarvel
