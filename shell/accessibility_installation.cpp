#include "accessibility_installation.h"

#include <QAccessible>

#include "choice_field_accessible.h"
#include "element_meanings.h"
#include "element_view.h"
#include "element_view_accessible.h"
#include "line_edit_accessible.h"

namespace tarvel {

namespace {

QAccessibleInterface* elementViewFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<ElementView*>(object);
    if (!view) return nullptr;
    // Qt asks once per view, as soon as assistive technology looks at it
    // (at the latest when it is shown); from then on its changes are told.
    QObject::connect(view, &ElementView::captionChanged, view,
                     [view](const QString& name) { tellCaptionChanged(*view, name); });
    QObject::connect(view, &ElementView::labelFocusChanged, view,
                     [view](const QString& name) { tellLabelFocused(*view, name); });
    return new ElementViewAccessible(view);
}

}  // namespace

void installAccessibility(const std::vector<FigureMeaning>& meanings, const std::vector<const WindowTable*>& tables) {
    programMeanings() = ElementMeanings(meanings, tables);
    QAccessible::installFactory(elementViewFactory);
    QAccessible::installFactory(ChoiceFieldAccessible::create);
    QAccessible::installFactory(LineEditAccessible::create);
}

}  // namespace tarvel
