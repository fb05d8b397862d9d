/*
 * Builds, once, a hash from "window/element" to meaning, checking each entry of the table of
 * meanings against the window tables and ending the program with qFatal on the first that does not
 * hold. A figure's unit symbol comes from the engine quantity it shows; other readings carry no
 * unit. Lookups from views go through the one program-wide instance, which stays empty and finds
 * nothing until installAccessibility assigns it.
 */
#include "element_meanings.h"

#include <QCoreApplication>

#include "element_view.h"
#include "figure_words.h"
#include "kite_quantities.h"
#include "table_lookup.h"

namespace tarvel {

namespace {

QString key(const QString& window, const QString& element) { return window + '/' + element; }

// The unit of the quantity a figure shows; empty for a label that is no figure.
QString unitSymbolOf(const std::vector<const WindowTable*>& tables, const ElementRow& label, const QString& where) {
    // A label is a figure when it is bound to a quantity or copies another field's text.
    const bool figure = label.content.quantity || label.content.sourceField;
    if (!figure) return QString();
    const KiteQuantity* quantity = kiteQuantityOf(shownQuantity(tables, label));
    if (!quantity) qFatal("the table of meanings describes %s, which shows no quantity", qPrintable(where));
    const QString symbol = QString::fromUtf8(quantity->unit);
    unitWords(symbol);  // a unit without words ends the program now, not when it is first spoken
    return symbol;
}

}  // namespace

ElementMeanings::ElementMeanings(const std::vector<FigureMeaning>& meanings,
                                 const std::vector<const WindowTable*>& tables) {
    for (const FigureMeaning& m : meanings) {
        const QString where = key(QString::fromUtf8(m.window), QString::fromUtf8(m.field));
        if (byElement_.contains(where)) qFatal("the table of meanings gives %s twice", qPrintable(where));
        const WindowTable* table = tableNamed(tables, m.window);
        const ElementRow* label = table ? labelRowNamed(*table, m.field) : nullptr;
        if (!label) qFatal("the table of meanings names %s, which is no label", qPrintable(where));
        // The meaning is translated under the context "FigureMeaning", so the stored text is in
        // the running language.
        const QString meaning = QCoreApplication::translate("FigureMeaning", m.meaning);
        if (m.reading == Reading::Figure) {
            byElement_.insert(where, {meaning, unitSymbolOf(tables, *label, where), m.reading});
            continue;
        }
        // A count or framing caption must be a fixed caption; only Figure readings get a unit.
        if (label->content.quantity || label->content.sourceField)
            qFatal("the table of meanings reads the figure %s as a fixed caption", qPrintable(where));
        byElement_.insert(where, {meaning, QString(), m.reading});
    }
}

const ElementMeaning* ElementMeanings::find(const QString& window, const QString& element) const {
    const auto it = byElement_.constFind(key(window, element));
    // The pointer is into the hash and stays usable only while programMeanings() is not assigned
    // again.
    return it == byElement_.constEnd() ? nullptr : &*it;
}

ElementMeanings& programMeanings() {
    static ElementMeanings meanings;
    return meanings;
}

const ElementMeaning* meaningOf(const ElementView& view, const SheetElement& element) {
    return programMeanings().find(view.content().windowName(), element.name);
}

bool isFramingCaption(const ElementView& view, const SheetElement& element) {
    const ElementMeaning* meaning = meaningOf(view, element);
    return meaning && meaning->reading == Reading::FramingUnit;
}

}  // namespace tarvel
