/*
 * Finds window tables and their label rows by name with linear searches, and walks a chain of
 * copied fields to the quantity at its end.
 */
#include "table_lookup.h"

#include <QByteArray>

namespace tarvel {

const WindowTable* tableNamed(const std::vector<const WindowTable*>& tables, const char* name) {
    for (const WindowTable* t : tables)
        if (qstrcmp(t->name, name) == 0) return t;
    return nullptr;
}

const ElementRow* labelRowNamed(const WindowTable& table, const char* name) {
    for (const ElementRow& row : table.rows)
        if (row.kind == Kind::Label && qstrcmp(row.name, name) == 0) return &row;
    return nullptr;
}

Quantity shownQuantity(const std::vector<const WindowTable*>& tables, const ElementRow& label) {
    // Each step follows one copy; more steps than there are rows means the
    // copies go round.
    std::size_t rows = 0;
    for (const WindowTable* t : tables) rows += t->rows.size();
    const ElementRow* row = &label;
    // The step limit is the total row count of all tables, since a longer chain must revisit a
    // row. A cycle therefore ends in nullptr: A copying B copying A, with 4 rows in all, stops
    // after 5 steps.
    for (std::size_t step = 0; row && step <= rows; ++step) {
        const Content& content = row->content;
        if (content.quantity) return content.quantity;
        // A row with neither a quantity nor both parts of a copy source shows nothing.
        if (!content.sourceWindow || !content.sourceField) return nullptr;
        const WindowTable* source = tableNamed(tables, content.sourceWindow);
        // A missing window or label breaks the chain.
        row = source ? labelRowNamed(*source, content.sourceField) : nullptr;
    }
    return nullptr;
}

}  // namespace tarvel
