/*
 * Gives assistive technology a tree for a painted ElementView. The view's interface lists, in
 * reading order, one LabelAccessible per element with something to read, and the view's real child
 * widgets among them. Label interfaces are made on first request and registered with Qt, with
 * their ids kept by element index. The reading order is cached and rebuilt only when the count of
 * child widgets changes. Two free functions send NameChanged and Focus events for a named label,
 * and only when assistive technology is active.
 */
#include "element_view_accessible.h"

#include <QTimer>

#include "label_layout.h"
#include "twips.h"
#include "element_view.h"
#include "label_accessible.h"

namespace tarvel {

ElementViewAccessible::ElementViewAccessible(ElementView* view)
    : QAccessibleWidget(view, view->isWindow() ? QAccessible::Window : QAccessible::Client) {}

ElementViewAccessible::~ElementViewAccessible() {
    // An id stays zero for a label never asked for, so only registered interfaces are deleted.
    for (QAccessible::Id id : labelIds_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

ElementView* ElementViewAccessible::view() const { return static_cast<ElementView*>(widget()); }

QAccessible::State ElementViewAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // The focus flag moves to the focused label's own interface, so the view reports itself
    // unfocused and a reader does not announce both.
    if (!view()->focusedLabel().isEmpty()) s.focused = false;
    return s;
}

QAccessibleInterface* ElementViewAccessible::focusChild() const {
    const QString focused = view()->focusedLabel();
    const auto& elements = view()->content().elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!focused.isEmpty() && elements[i].name == focused) return labelInterface(int(i));
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface* ElementViewAccessible::child(int index) const {
    const auto& order = orderedItems();
    // The index counts into the reading order, which mixes labels and widgets, not into the
    // content's elements.
    if (index < 0 || index >= int(order.size())) return nullptr;
    return itemInterface(order[std::size_t(index)]);
}

int ElementViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto& order = orderedItems();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (itemInterface(order[i]) == child) return int(i);
    return -1;
}

QAccessibleInterface* ElementViewAccessible::childAt(int x, int y) const {
    const QPoint local = view()->mapFromGlobal(QPoint(x, y));
    // Child widgets are tested first, in screen coordinates, so a widget lying over a label wins.
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* w = QAccessibleWidget::child(i);
        if (w && w->rect().contains(x, y)) return w;
    }
    const auto& elements = view()->content().elements();
    for (std::size_t i = 0; i < elements.size(); ++i)  // z-order, topmost first
        if (hasSomethingToRead(*view(), elements[i]) && pixelRect(elements[i].box).contains(local))
            return labelInterface(int(i));
    return nullptr;
}

QAccessibleInterface* ElementViewAccessible::labelInterface(int element) const {
    // Zero marks an element with no interface yet.
    if (labelIds_.empty()) labelIds_.assign(view()->content().elements().size(), 0);
    QAccessible::Id& id = labelIds_[std::size_t(element)];
    // A stale id, whose interface Qt no longer knows, is registered afresh.
    if (!id || !QAccessible::accessibleInterface(id))
        id = QAccessible::registerAccessibleInterface(new LabelAccessible(view(), element));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* ElementViewAccessible::itemInterface(const ReadingItem& item) const {
    // A negative element index marks a child widget, whose interface comes from Qt's factory.
    return item.element >= 0 ? labelInterface(item.element) : QAccessible::queryAccessibleInterface(item.widget.data());
}

const std::vector<ReadingItem>& ElementViewAccessible::orderedItems() const {
    // The labels with something to read never change; the child widgets are
    // added once, after the window itself has been built.
    if (!order_.empty() && orderedWidgets_ == QAccessibleWidget::childCount()) return order_;
    orderedWidgets_ = QAccessibleWidget::childCount();
    order_ = readingOrder(*view());
    return order_;
}

namespace {

// Tells of an event of the label's child, if assistive technology has asked
// for the view's interface.
void tellOfLabel(ElementView& view, const QString& label, QAccessible::Event type) {
    auto* window = dynamic_cast<ElementViewAccessible*>(QAccessible::queryAccessibleInterface(&view));
    // The interface may belong to another class, and then nothing is told.
    if (!window) return;
    const auto& elements = view.content().elements();
    // Every element bearing the name gets the event.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].name != label) continue;
        QAccessibleEvent event(window->labelInterface(int(i)), type);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

void tellCaptionChanged(ElementView& view, const QString& label) {
    // A hidden view stays silent; it is read afresh when shown.
    if (!QAccessible::isActive() || !view.isVisible()) return;
    tellOfLabel(view, label, QAccessible::NameChanged);
}

// Told after the event loop's turn: Qt tells of the view itself taking the
// focus after the view's focus-in handler has run, and the label must come last.
void tellLabelFocused(ElementView& view, const QString& label) {
    if (!QAccessible::isActive()) return;
    // The QPointer skips a view destroyed before the timer fires; the check drops the event if the
    // focus has since moved to another label.
    QTimer::singleShot(0, &view, [view = QPointer<ElementView>(&view), label] {
        if (view && view->focusedLabel() == label) tellOfLabel(*view, label, QAccessible::Focus);
    });
}

}  // namespace tarvel
