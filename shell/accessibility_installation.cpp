#include "accessibility_installation.h"

#include <QAccessible>
#include <QWidget>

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

// A screen reader takes a caret that moves in a text field for where the
// user is: Orca goes there and reads the field. Only a field with the focus
// tells of its caret and selection; a file dialog filling in its name field
// before that field has the focus would otherwise be read first, and the
// dialog's title never.
void tellUpdate(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) {
        const auto* widget = qobject_cast<const QWidget*>(event->object());
        if (widget && !widget->hasFocus()) return;
    }
    // Qt tells the platform only when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellUpdate);
}

}  // namespace

void installAccessibility(const std::vector<FigureMeaning>& meanings, const std::vector<const WindowTable*>& tables) {
    programMeanings() = ElementMeanings(meanings, tables);
    QAccessible::installFactory(elementViewFactory);
    QAccessible::installFactory(ChoiceFieldAccessible::create);
    QAccessible::installFactory(LineEditAccessible::create);
    QAccessible::installUpdateHandler(tellUpdate);
}

}  // namespace tarvel
