/*
 * Collects every problem in all window tables as readable lines rather than stopping at the first.
 * Each row is checked for a name repeated in its window, a row that parseElementRow refuses, and a
 * copy source that does not resolve. Each table is checked for a print label that is not a label.
 * exitOnTableProblems prints the lines and ends the process with status 1 when there are any.
 */
#include "table_validation.h"

#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "sheet_element.h"
#include "table_lookup.h"

namespace tarvel {

QStringList tableProblems(const std::vector<const WindowTable*>& tables) {
    QStringList problems;
    for (const WindowTable* table : tables) {
        const QString window = QString::fromUtf8(table->name);
        QSet<QString> names;
        for (const ElementRow& row : table->rows) {
            const QString element = window + ": " + QString::fromUtf8(row.name);
            // The second and later rows of a name are reported; the first is not.
            if (names.contains(row.name)) problems << element + " appears twice";
            names.insert(row.name);
            try {
                // The parsed element is discarded: parsing only checks that the row would build.
                parseElementRow(row);
            } catch (const std::invalid_argument& error) {
                // The error text already names the element, so only the window is put before it.
                problems << window + ": " + QString::fromUtf8(error.what());
            }
            const Content& content = row.content;
            // Only rows that name neither a window nor a field skip the source check; a row with
            // just one of the two is still checked.
            if (!content.sourceWindow && !content.sourceField) continue;
            const WindowTable* source = content.sourceWindow ? tableNamed(tables, content.sourceWindow) : nullptr;
            // A field named without any window is reported here as copying from a missing window.
            if (!source)
                problems << element + " copies from a missing window \"" + QString::fromUtf8(content.sourceWindow) +
                                "\"";
            else if (!content.sourceField || !labelRowNamed(*source, content.sourceField))
                problems << element + " copies the missing label \"" + QString::fromUtf8(content.sourceField) +
                                "\" of " + QString::fromUtf8(source->name);
        }
        // A null or empty print label means the table has no print command, so nothing is checked.
        if (table->printLabel && *table->printLabel && !labelRowNamed(*table, table->printLabel))
            problems << window + ": the print label \"" + QString::fromUtf8(table->printLabel) + "\" is not a label";
    }
    return problems;
}

void exitOnTableProblems(const std::vector<const WindowTable*>& tables) {
    const QStringList problems = tableProblems(tables);
    if (problems.isEmpty()) return;
    // Every problem is printed before exiting, so one run shows them all.
    for (const QString& problem : problems) std::fprintf(stderr, "Window table error: %s\n", qPrintable(problem));
    std::exit(1);
}

}  // namespace tarvel
