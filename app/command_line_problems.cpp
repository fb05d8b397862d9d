/*
 * Writes each problem as one stderr line starting with "tarvel: ", escaping characters that would
 * end the line or that a terminal acts on.
 */
#include "command_line_problems.h"

#include <cstdio>

namespace tarvel {

namespace {

// Characters that end a line, or that a terminal acts on instead of showing.
bool breaksTheLine(QChar c) {
    // Other_Control covers tab, newline, ESC and C1 characters such as U+0085; the separator
    // categories cover U+2028 and U+2029.
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString escaped(QChar c) {
    switch (c.unicode()) {
    case '\n': return QStringLiteral("\\n");
    case '\r': return QStringLiteral("\\r");
    case '\t': return QStringLiteral("\\t");
    }
    if (c.unicode() < 0x80) return QString::asprintf("\\x%02X", c.unicode());
    return QString::asprintf("\\u%04X", c.unicode());
}

}  // namespace

QString oneLine(const QString& message) {
    QString line;
    line.reserve(message.size());
    for (const QChar c : message) {
        if (breaksTheLine(c)) line += escaped(c);
        else line += c;
    }
    return line;
}

void reportProblem(const QString& message) { std::fprintf(stderr, "tarvel: %s\n", qPrintable(oneLine(message))); }

}  // namespace tarvel
