/*
 * Turns one element table row into a SheetElement. Name, kind and content are copied, and the four
 * geometry numbers become a line or a box. The comma-separated style text is then applied item by
 * item over the struct's defaults. Every malformed item or inconsistent binding ends in fail,
 * which throws std::invalid_argument naming the row, so a bad row never yields an element.
 */
#include "sheet_element.h"

#include <QStringList>
#include <stdexcept>

namespace tarvel {

namespace {

[[noreturn]] void fail(const ElementRow& row, const QString& why) {
    throw std::invalid_argument(QString("element %1: %2").arg(row.name, why).toStdString());
}

Colour parseColour(const ElementRow& row, const QString& word) {
    bool ok = false;
    const Colour c = word.toUInt(&ok, 16);
    // A word without the 0x prefix is refused even when it reads as hexadecimal.
    if (!word.startsWith("0x") || !ok) fail(row, "bad colour " + word);
    return c;
}

int parseNumber(const ElementRow& row, const QString& word) {
    bool ok = false;
    const int n = word.toInt(&ok);
    // Negative numbers are refused, so widths never drop below zero; zero passes.
    if (!ok || n < 0) fail(row, "bad number " + word);
    return n;
}

// "Arial 9.75 bold", "MS Sans Serif 8.25", "Times New Roman 12"
bool parseFont(const QString& item, FontStyle& font) {
    // Only these three faces are known. Each is matched as a prefix followed by a space, so a face
    // with spaces such as MS Sans Serif stays whole.
    static const char* const faces[] = {"Arial", "MS Sans Serif", "Times New Roman"};
    for (const char* face : faces) {
        const QString prefix = QString(face) + ' ';
        if (!item.startsWith(prefix)) continue;
        QStringList rest = item.mid(prefix.size()).split(' ', Qt::SkipEmptyParts);
        bool ok = false;
        if (rest.isEmpty()) return false;
        font.face = face;
        font.points = rest.takeFirst().toDouble(&ok);
        // After the size only a single "bold" may follow: "Arial 9.75 bold" parses, "Arial 9.75
        // italic" does not. The fields of font are written before this check, but the caller keeps
        // them only on a true return.
        font.bold = rest == QStringList{"bold"};
        return ok && (rest.isEmpty() || font.bold);
    }
    return false;
}

// One item of a row's style text, over what the element has so far.
void applyStyleItem(const ElementRow& row, const QString& item, SheetElement& e) {
    const QStringList w = item.split(' ', Qt::SkipEmptyParts);
    FontStyle font;
    // Plain "border" is taken for every kind but a shape; on a shape it falls through the whole
    // chain and ends as an unknown style.
    if (item == "border" && row.kind != Kind::Shape) e.frame = true;
    else if (item == "right") e.align = Align::Right;
    else if (item == "centre") e.align = Align::Centre;
    else if (item == "transparent") e.opaque = false;
    else if (item == "circle") e.shape = ShapeKind::Circle;
    else if (item == "oval") e.shape = ShapeKind::Oval;
    else if (item == "no border") e.borderDrawn = false;
    else if (item == "stretch") e.stretch = true;
    else if (item == "multi-line") e.multiLine = true;
    else if (item == "I-beam mouse pointer") return;  // the text box's own pointer
    else if (w.size() == 2 && w[0] == "bg") e.backColour = parseColour(row, w[1]);
    else if (w.size() == 2 && w[0] == "fg") e.foreColour = parseColour(row, w[1]);
    else if (w.size() == 2 && w[0] == "colour") e.lineColour = parseColour(row, w[1]);
    else if (w.size() == 2 && w[0] == "width") e.lineWidth = parseNumber(row, w[1]);
    else if (w.size() == 3 && w[0] == "border" && w[1] == "colour") e.borderColour = parseColour(row, w[2]);
    else if (w.size() == 3 && w[0] == "border" && w[1] == "width") e.borderWidth = parseNumber(row, w[2]);
    else if (w.size() == 3 && w[0] == "opaque" && w[1] == "bg") {
        // "opaque bg" both makes the interior opaque and sets its colour in one item.
        e.interiorOpaque = true;
        e.interiorColour = parseColour(row, w[2]);
    } else if (w.size() == 3 && w[0] == "fill" && w[2] == "solid") {
        // The fill colour is the middle word, as in "fill 0x0000FF solid".
        e.solidFill = true;
        e.fillColour = parseColour(row, w[1]);
    } else if (parseFont(item, font)) e.font = font;
    else fail(row, "unknown style \"" + item + "\"");
}

}  // namespace

// 8.25 points, which qtFont turns into 11 pixels at 96 dpi.
FontStyle defaultDialogFont() { return FontStyle{"MS Sans Serif", 8.25, false}; }

SheetElement parseElementRow(const ElementRow& row) {
    SheetElement e;
    e.name = row.name;
    e.kind = row.kind;
    e.content = row.content;
    const int* g = row.geometry;
    // The four numbers are x1, y1, x2, y2 for a line and x, y, width, height for a box, all in
    // twips.
    if (row.kind == Kind::Line) e.line = QLine(g[0], g[1], g[2], g[3]);
    else e.box = QRect(g[0], g[1], g[2], g[3]);
    // A picture box is framed before its style is applied, and no style item clears frame, so it
    // keeps its frame.
    if (row.kind == Kind::PictureBox) e.frame = true;

    // Items are split on commas and trimmed; empty items from doubled commas or stray spaces are
    // skipped.
    for (const QString& item : QString::fromUtf8(row.style).split(',', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty()) applyStyleItem(row, item.trimmed(), e);
    // A bound quantity needs a display pattern: one with no pattern, or whose pattern yields none,
    // is refused.
    if (row.content.quantity) {
        if (row.content.pattern) e.displayPattern = parseDisplayPattern(row.content.pattern);
        if (!e.displayPattern) fail(row, "bound without a display pattern");
    }
    // A copy that names a field must also name its window; a window named without a field passes
    // here.
    if (row.content.sourceField && !row.content.sourceWindow) fail(row, "a copy must name its window");
    return e;
}

}  // namespace tarvel
