#include "figure_words.h"

#include <QCoreApplication>

#include "element_meanings.h"
#include "element_view.h"

namespace tarvel {

namespace {

// A fixed number read with what it counts, or nullptr.
const ElementMeaning* countMeaning(const ElementView& view, const SheetElement& element) {
    const ElementMeaning* meaning = element.kind == Kind::Label ? meaningOf(view, element) : nullptr;
    return meaning && meaning->reading == Reading::Count ? meaning : nullptr;
}

}  // namespace

QString describeElement(const ElementView& view, const SheetElement& element) {
    if (const ElementMeaning* count = countMeaning(view, element))
        //: A count's description: what it counts, "Number of lines".
        return QCoreApplication::translate("FigureWords", "Number of %1").arg(count->meaning);
    if (element.kind != Kind::Label || (!element.isValueField() && !view.isClickable(element.name))) return QString();
    const ElementMeaning* meaning = meaningOf(view, element);
    if (!meaning) return QString();
    if (meaning->unitSymbol.isEmpty()) return meaning->meaning;
    //: A figure's description: what it stands for and its unit's symbol, "Sail A, cm".
    return QCoreApplication::translate("FigureWords", "%1, %2").arg(meaning->meaning, meaning->unitSymbol);
}

QString spokenFigure(const ElementView& view, const SheetElement& element) {
    if (const ElementMeaning* count = countMeaning(view, element))
        //: A count as spoken: the number and what it counts, "2 lines".
        return QCoreApplication::translate("FigureWords", "%1 %2")
            .arg(view.content().caption(element.name).trimmed(), count->meaning);
    if (element.kind != Kind::Label || !element.isValueField()) return QString();
    const QString value = view.content().caption(element.name).trimmed();
    const ElementMeaning* meaning = meaningOf(view, element);
    if (!meaning) return value;
    //: A figure as spoken: what it stands for, its value and its unit in words, "Sail A 100.0 centimetres".
    return QCoreApplication::translate("FigureWords", "%1 %2 %3")
        .arg(meaning->meaning, value, unitWords(meaning->unitSymbol));
}

QString unitWords(const QString& unitSymbol) {
    if (unitSymbol == QLatin1String("cm")) return QCoreApplication::translate("FigureWords", "centimetres");
    if (unitSymbol == QLatin1String("m")) return QCoreApplication::translate("FigureWords", "metres");
    if (unitSymbol == QStringLiteral("m\u00B2")) return QCoreApplication::translate("FigureWords", "square metres");
    qFatal("the unit \"%s\" has no words to be spoken in", qPrintable(unitSymbol));
}

}  // namespace tarvel
