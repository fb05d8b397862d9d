#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "element_view.h"
#include "twips.h"

namespace tarvel {

// ---- what the figures mean ---------------------------------------------------

namespace {

// The program's table of meanings, by "window/field".
QHash<QString, FigureMeaning>& meanings() {
    static QHash<QString, FigureMeaning> table;
    return table;
}

const FigureMeaning* meaningOf(const ElementView& view, const SheetElement& element) {
    const auto it = meanings().constFind(view.content().windowName() + '/' + element.name);
    return it == meanings().constEnd() ? nullptr : &*it;
}

bool isSingleLetter(const QString& word) { return word.size() == 1 && word.at(0).isLetter(); }

// A caption as it reads: spaces that only place words are dropped, and a
// letter-spaced word ("S a i l") is read as the word.
QString readable(const QString& caption) {
    const QString text = caption.simplified();
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    if (words.size() >= 3 && std::all_of(words.begin(), words.end(), isSingleLetter)) return words.join(QString());
    return text;
}

}  // namespace

QString unitWords(FigureUnit unit) {
    switch (unit) {
    case FigureUnit::Centimetres: return QStringLiteral("centimetres");
    case FigureUnit::Metres: return QStringLiteral("metres");
    case FigureUnit::SquareMetres: return QStringLiteral("square metres");
    case FigureUnit::None: break;
    }
    return QString();
}

QString unitSymbol(FigureUnit unit) {
    switch (unit) {
    case FigureUnit::Centimetres: return QStringLiteral("cm");
    case FigureUnit::Metres: return QStringLiteral("m");
    case FigureUnit::SquareMetres: return QStringLiteral("m\u00B2");
    case FigureUnit::None: break;
    }
    return QString();
}

QString describeElement(const ElementView& view, const SheetElement& element) {
    if (element.kind != Kind::Label || (!element.isValueField() && !view.isClickable(element.name))) return QString();
    const FigureMeaning* meaning = meaningOf(view, element);
    if (!meaning) return QString();
    const QString what = QString::fromUtf8(meaning->meaning);
    return meaning->unit == FigureUnit::None ? what : what + ", " + unitSymbol(meaning->unit);
}

QString spokenFigure(const ElementView& view, const SheetElement& element) {
    if (element.kind != Kind::Label || !element.isValueField()) return QString();
    const QString value = view.content().caption(element.name).trimmed();
    const FigureMeaning* meaning = meaningOf(view, element);
    if (!meaning) return value;
    QStringList words{QString::fromUtf8(meaning->meaning), value};
    if (meaning->unit != FigureUnit::None) words << unitWords(meaning->unit);
    return words.join(' ');
}

// ---- the accessible interfaces ---------------------------------------------

namespace {

// One label of a window, seen by assistive technology. A figure also offers
// its spoken form as its text, which Orca reads when it reviews the window.
class LabelAccessible : public QAccessibleInterface,
                        public QAccessibleActionInterface,
                        public QAccessibleTextInterface {
public:
    LabelAccessible(ElementView* view, int element) : view_(view), index_(element) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!view_) return QString();
        switch (t) {
        case QAccessible::Name: {
            const QString caption = view_->content().caption(element().name);
            return element().isValueField() ? caption.trimmed() : readable(caption);
        }
        case QAccessible::Description: return describeElement(*view_, element());
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!view_) return QRect();
        const QRect r = pixelRect(element().box);
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return isButton() ? QAccessible::Button : QAccessible::StaticText; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_ || !view_->isVisible()) s.invisible = true;
        if (!isButton()) s.readOnly = true;
        if (isButton()) s.focusable = true;
        if (isButton() && view_->focusedLabel() == element().name) s.focused = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && isButton()) return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TextInterface && isFigure()) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // ---- press
    QStringList actionNames() const override { return isButton() ? QStringList{pressAction()} : QStringList(); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override {
        if (action != pressAction() || !isButton()) return;
        // Run after the request has been answered: a click may show a window
        // or a message box of its own.
        const QString name = element().name;
        QMetaObject::invokeMethod(
            view_.data(),
            [view = view_, name] {
                if (view) view->click(name);
            },
            Qt::QueuedConnection);
    }

    // ---- text: the figure as spoken, one line, no caret or selection
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = spoken();
        if (endOffset < 0 || endOffset > all.size()) endOffset = int(all.size());
        startOffset = std::clamp(startOffset, 0, int(endOffset));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(spoken().size()); }
    // The spoken words are not painted one by one: each stands for the whole figure.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override { return rect().contains(point) ? 0 : -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    int elementIndex() const { return index_; }

private:
    const SheetElement& element() const { return view_->content().elements()[std::size_t(index_)]; }
    bool isButton() const { return view_ && view_->isClickable(element().name); }
    bool isFigure() const { return view_ && element().isValueField(); }
    QString spoken() const { return view_ ? spokenFigure(*view_, element()) : QString(); }

    QPointer<ElementView> view_;
    int index_;
};

// A painted window: its labels in reading order, with its own child widgets
// (the height field) in their places among them.
class ElementViewAccessible : public QAccessibleWidget {
public:
    explicit ElementViewAccessible(ElementView* view)
        : QAccessibleWidget(view, view->isWindow() ? QAccessible::Window : QAccessible::Client) {}

    ~ElementViewAccessible() override {
        for (QAccessible::Id id : labelIds_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    // While one of its labels has the keyboard focus, the label is focused,
    // not the view.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!view()->focusedLabel().isEmpty()) s.focused = false;
        return s;
    }

    QAccessibleInterface* focusChild() const override {
        const QString focused = view()->focusedLabel();
        const auto& elements = view()->content().elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (!focused.isEmpty() && elements[i].name == focused) return labelInterface(int(i));
        return QAccessibleWidget::focusChild();
    }

    int childCount() const override { return int(readingOrder().size()); }

    QAccessibleInterface* child(int index) const override {
        const auto& order = readingOrder();
        if (index < 0 || index >= int(order.size())) return nullptr;
        return itemInterface(order[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& order = readingOrder();
        for (std::size_t i = 0; i < order.size(); ++i)
            if (itemInterface(order[i]) == child) return int(i);
        return -1;
    }

    // The topmost child under a point of the screen.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = view()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* w = QAccessibleWidget::child(i);
            if (w && w->rect().contains(x, y)) return w;
        }
        const auto& elements = view()->content().elements();
        for (std::size_t i = 0; i < elements.size(); ++i)  // z-order, topmost first
            if (isShown(elements[i]) && pixelRect(elements[i].box).contains(local)) return labelInterface(int(i));
        return nullptr;
    }

    // The child of a label, by its place in the element table.
    QAccessibleInterface* labelInterface(int element) const {
        if (labelIds_.empty()) labelIds_.assign(view()->content().elements().size(), 0);
        QAccessible::Id& id = labelIds_[std::size_t(element)];
        if (!id || !QAccessible::accessibleInterface(id))
            id = QAccessible::registerAccessibleInterface(new LabelAccessible(view(), element));
        return QAccessible::accessibleInterface(id);
    }

private:
    // A child: a label of the table (element >= 0) or a child widget.
    struct Item {
        int element;
        QPointer<QWidget> widget;
        QRect rect;  // pixels of the window
    };

    ElementView* view() const { return static_cast<ElementView*>(widget()); }

    // Labels with something to read; lines, shapes and pictures are drawing.
    bool isShown(const SheetElement& e) const {
        if (e.kind != Kind::Label) return false;
        return e.isValueField() || view()->isClickable(e.name) ||
               !view()->content().caption(e.name).trimmed().isEmpty();
    }

    QAccessibleInterface* itemInterface(const Item& item) const {
        return item.element >= 0 ? labelInterface(item.element)
                                 : QAccessible::queryAccessibleInterface(item.widget.data());
    }

    // Top to bottom, left to right: a child belongs to the line above when
    // its top is above the middle of every child already on that line.
    const std::vector<Item>& readingOrder() const {
        // The labels shown never change; the child widgets are added once,
        // after the window itself has been built.
        if (!order_.empty() && orderedWidgets_ == QAccessibleWidget::childCount()) return order_;
        orderedWidgets_ = QAccessibleWidget::childCount();
        std::vector<Item> items;
        const auto& elements = view()->content().elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (isShown(elements[i])) items.push_back({int(i), nullptr, pixelRect(elements[i].box)});
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* w = QAccessibleWidget::child(i);
            if (auto* widget = qobject_cast<QWidget*>(w ? w->object() : nullptr))
                items.push_back({-1, widget, widget->geometry()});
        }
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.rect.top() < b.rect.top(); });
        order_.clear();
        std::vector<Item> line;
        double lineMiddle = 0;
        auto endLine = [&] {
            std::stable_sort(line.begin(), line.end(),
                             [](const Item& a, const Item& b) { return a.rect.left() < b.rect.left(); });
            order_.insert(order_.end(), line.begin(), line.end());
            line.clear();
        };
        for (const Item& item : items) {
            if (!line.empty() && item.rect.top() >= lineMiddle) endLine();
            const double middle = QRectF(item.rect).center().y();
            lineMiddle = line.empty() ? middle : std::min(lineMiddle, middle);
            line.push_back(item);
        }
        endLine();
        return order_;
    }

    mutable std::vector<QAccessible::Id> labelIds_;
    mutable std::vector<Item> order_;
    mutable int orderedWidgets_ = 0;
};

void announceCaption(ElementView& view, const QString& name) {
    if (!QAccessible::isActive() || !view.isVisible()) return;
    auto* window = dynamic_cast<ElementViewAccessible*>(QAccessible::queryAccessibleInterface(&view));
    if (!window) return;
    const auto& elements = view.content().elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].name != name) continue;
        QAccessibleEvent event(window->labelInterface(int(i)), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// A message spoken once: a notification that shows each time it is told.
class AnnouncementAccessible : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(QWidget* window) : window_(window) {}
    void setMessage(const QString& message) { message_ = message; }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? message_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString message_;
};

// The label that took the keyboard focus becomes the focus of assistive
// technology. Told after the event loop's turn: Qt tells of the view itself
// taking the focus after the view's focus-in handler has run, and the label
// must come last.
void announceFocus(ElementView& view, const QString& name) {
    if (!QAccessible::isActive()) return;
    QTimer::singleShot(0, &view, [view = QPointer<ElementView>(&view), name] {
        if (!view || view->focusedLabel() != name) return;
        auto* window = dynamic_cast<ElementViewAccessible*>(QAccessible::queryAccessibleInterface(view.data()));
        if (!window) return;
        const auto& elements = view->content().elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].name != name) continue;
            QAccessibleEvent event(window->labelInterface(int(i)), QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
}

QAccessibleInterface* elementViewFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<ElementView*>(object);
    if (!view) return nullptr;
    // Qt asks once per view, as soon as assistive technology looks at it
    // (at the latest when it is shown); from then on its changes are told.
    QObject::connect(view, &ElementView::captionChanged, view,
                     [view](const QString& name) { announceCaption(*view, name); });
    QObject::connect(view, &ElementView::labelFocusChanged, view,
                     [view](const QString& name) { announceFocus(*view, name); });
    return new ElementViewAccessible(view);
}

}  // namespace

void announce(QWidget& window, const QString& message) {
    if (!QAccessible::isActive()) return;
    static QHash<QWidget*, QAccessible::Id> announcers;
    QAccessible::Id& id = announcers[&window];
    if (!id || !QAccessible::accessibleInterface(id)) {
        id = QAccessible::registerAccessibleInterface(new AnnouncementAccessible(&window));
        QObject::connect(&window, &QObject::destroyed,
                         [key = &window] { QAccessible::deleteAccessibleInterface(announcers.take(key)); });
    }
    auto* announcer = static_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(id));
    announcer->setMessage(message);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void installAccessibility(const std::vector<FigureMeaning>& table) {
    meanings().clear();
    for (const FigureMeaning& m : table) {
        const QString key = QString::fromUtf8(m.window) + '/' + QString::fromUtf8(m.field);
        if (meanings().contains(key)) qFatal("the table of meanings gives %s twice", qPrintable(key));
        meanings().insert(key, m);
    }
    QAccessible::installFactory(elementViewFactory);
}

}  // namespace tarvel
