/*
 * Breaks a caption into lines by measured width and places them in a label's box. layoutLabelLines
 * splits the caption at line breaks and passes each paragraph to layoutParagraph, which adds words
 * while the line fits and calls placeLongWord when a word must start a new line. The width measure
 * is passed in as a function. placedLabelLines then gives each line its rectangle and baseline by
 * the label's alignment.
 */
#include "label_layout.h"

#include <QFontMetricsF>

#include "sheet_element.h"
#include "table_fonts.h"
#include "twips.h"

namespace tarvel {

namespace {

// Appends `word` to `lines`, starting new lines wherever it does not fit on its own.
void placeLongWord(QString word, QString& line, QStringList& lines, double available, const TextWidth& width) {
    // Example with 10 per character and 30 available: "abcdefg" emits "abc" and "def", and "g"
    // becomes the open line that the next words join.
    while (!word.isEmpty() && width(word) > available) {
        int fit = 0;
        while (fit < word.size() && width(word.left(fit + 1)) <= available) ++fit;
        fit = std::max(fit, 1);  // a box narrower than one character still shows one per line
        lines << word.left(fit);
        word = word.mid(fit);
    }
    line = word;
}

void layoutParagraph(const QString& text, double available, const TextWidth& width, QStringList& lines) {
    QString line;
    bool lineHasWord = false;
    int i = 0;
    while (i < text.size()) {
        int spacesEnd = i;
        while (spacesEnd < text.size() && text[spacesEnd] == ' ') ++spacesEnd;
        int wordEnd = spacesEnd;
        while (wordEnd < text.size() && text[wordEnd] != ' ') ++wordEnd;
        const QString spaces = text.mid(i, spacesEnd - i);
        const QString word = text.mid(spacesEnd, wordEnd - spacesEnd);
        i = wordEnd;

        const QString candidate = line + spaces + word;
        // An empty word means a trailing run of spaces, which is kept even when it overflows the
        // box.
        if (width(candidate) <= available || word.isEmpty()) {
            line = candidate;  // trailing spaces stay as they stand
        } else if (lineHasWord) {
            // Only a line that already holds a word is closed here, so no empty line is emitted
            // before a long first word.
            lines << line;  // the run of spaces at the break is dropped
            placeLongWord(word, line, lines, available, width);
        } else {
            // The first word does not fit behind its leading spaces.
            placeLongWord(spaces + word, line, lines, available, width);
        }
        lineHasWord = lineHasWord || !word.isEmpty();
    }
    // The last line is always added, so an empty paragraph still yields one empty line and a blank
    // line in the caption takes up a line.
    lines << line;
}

}  // namespace

QStringList layoutLabelLines(const QString& caption, double availableWidth, const TextWidth& width) {
    QStringList lines;
    QString text = caption;
    // "\r\n" is replaced before a lone '\r', so that pair gives one break and not two.
    text.replace("\r\n", "\n").replace('\r', '\n');
    for (const QString& paragraph : text.split('\n')) layoutParagraph(paragraph, availableWidth, width, lines);
    return lines;
}

QStringList layoutLabelLines(const QString& caption, double availableWidth, const QFontMetricsF& metrics) {
    return layoutLabelLines(caption, availableWidth,
                            [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
}

QRect labelTextArea(const SheetElement& label) {
    const QRect box = pixelRect(label.box);
    return label.frame ? box.adjusted(1, 1, -1, -1) : box;
}

QFont labelFont(const SheetElement& label) { return qtFont(label.font.value_or(defaultDialogFont())); }

QStringList labelLines(const SheetElement& label, const QString& caption) {
    return layoutLabelLines(caption, labelTextArea(label).width(), QFontMetricsF(labelFont(label)));
}

std::vector<PlacedLine> placedLabelLines(const SheetElement& label, const QString& caption) {
    const QRect area = labelTextArea(label);
    const QFontMetricsF metrics(labelFont(label));
    std::vector<PlacedLine> placed;
    double y = area.top();
    for (const QString& line : layoutLabelLines(caption, area.width(), metrics)) {
        // bottom() is the last pixel row, so the area ends at bottom() + 1; a line that starts
        // inside the area but runs past it is still kept.
        if (y >= area.bottom() + 1) break;  // below the box: not drawn
        const double w = metrics.horizontalAdvance(line);
        double x = area.left();
        if (label.align == Align::Right) x = area.left() + area.width() - w;
        else if (label.align == Align::Centre) x = area.left() + (area.width() - w) / 2;
        placed.push_back({line, QRectF(x, y, w, metrics.height()), y + metrics.ascent()});
        y += metrics.height();
    }
    return placed;
}

}  // namespace tarvel
