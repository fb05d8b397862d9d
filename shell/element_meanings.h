#pragma once
// What the figures and the described buttons of the program's windows stand
// for, looked up by window and element: the meaning from the program's table
// of meanings and, for a figure, the unit of the quantity it shows, from the
// engine's table of quantities.

#include <QHash>
#include <QString>
#include <vector>

#include "element_table.h"
#include "figure_meaning.h"

namespace tarvel {

class ElementView;
struct SheetElement;

struct ElementMeaning {
    QString meaning;     // "Sail A", "CASCADE BRIDLE", "lines"
    QString unitSymbol;  // "cm", "m", "m²"; empty for a button or a caption
    Reading reading = Reading::Figure;
};

class ElementMeanings {
public:
    ElementMeanings() = default;
    // Every meaning with its unit found. A meaning given twice, one that
    // names no label of `tables`, a figure that shows no quantity of the
    // engine, or a count or framing caption that is a figure ends the program.
    ElementMeanings(const std::vector<FigureMeaning>& meanings, const std::vector<const WindowTable*>& tables);

    // The meaning of that element of that window, or nullptr.
    const ElementMeaning* find(const QString& window, const QString& element) const;

private:
    QHash<QString, ElementMeaning> byElement_;  // by "window/element"
};

// The program's meanings, installed once at start (installAccessibility).
ElementMeanings& programMeanings();

// What an element of a view stands for in the program's meanings, or nullptr.
const ElementMeaning* meaningOf(const ElementView& view, const SheetElement& element);

// Whether the element is a caption that frames a figure and is not read.
bool isFramingCaption(const ElementView& view, const SheetElement& element);

}  // namespace tarvel
