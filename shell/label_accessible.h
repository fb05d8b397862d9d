#pragma once
// One label of a painted window, as assistive technology sees it: the
// caption is its name, a figure or described button has a description, a
// label that takes clicks is a focusable push button whose press does what
// a click does, and a figure offers its spoken form as its text, which Orca
// reads when it reviews the window.

#include <QAccessibleInterface>
#include <QPointer>

#include "read_only_text_interface.h"

namespace tarvel {

class ElementView;
struct SheetElement;

class LabelAccessible : public QAccessibleInterface,
                        public QAccessibleActionInterface,
                        public ReadOnlyTextInterface {
public:
    // The label at that place of the view's elements.
    LabelAccessible(ElementView* view, int element) : view_(view), index_(element) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return isButton() ? QAccessible::Button : QAccessible::StaticText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- press
    QStringList actionNames() const override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override;

    using ReadOnlyTextInterface::text;

protected:
    // ---- text: the figure as spoken; the words are not painted one by
    // one, each stands for the whole figure
    QString readText() const override { return spoken(); }
    QRect textRect() const override { return rect(); }

private:
    const SheetElement& element() const;
    bool isButton() const;
    bool isFigure() const;
    QString spoken() const;

    QPointer<ElementView> view_;
    int index_;
};

}  // namespace tarvel
