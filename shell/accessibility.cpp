#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "element_painter.h"
#include "label_layout.h"
#include "element_view.h"
#include "window_directory.h"

namespace tarvel {

// ---- reading the captions ---------------------------------------------------

namespace {

// A run of words of one caption line, as painted: captions place their words
// with runs of two or more spaces ("  MIDPOINT  SHORT SIDE  QUANTITY"), and
// each such run separates two pieces.
struct CaptionPiece {
    QString text;
    QRectF rect;  // pixels of the window
    int line;
};

std::vector<CaptionPiece> captionPieces(const SheetElement& label, const QString& caption) {
    std::vector<CaptionPiece> pieces;
    const QFontMetricsF metrics(qtFont(label.font.value_or(defaultDialogFont())));
    static const QRegularExpression piece(QStringLiteral("\\S+(?: \\S+)*"));
    int lineNumber = 0;
    for (const PlacedLine& line : placedLabelLines(label, caption)) {
        for (auto it = piece.globalMatch(line.text); it.hasNext();) {
            const auto m = it.next();
            const double left = line.rect.left() + metrics.horizontalAdvance(line.text.left(m.capturedStart()));
            pieces.push_back({m.captured(),
                              QRectF(left, line.rect.top(), metrics.horizontalAdvance(m.captured()), line.rect.height()),
                              lineNumber});
        }
        ++lineNumber;
    }
    return pieces;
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

// The name part of "A  1 =": without the equals sign, a letter and its number
// written as one ("A1").
QString nameCaption(const QString& caption) {
    QString text = readable(caption);
    while (text.endsWith('=') || text.endsWith(' ')) text.chop(1);
    static const QRegularExpression letterAndNumber(QStringLiteral("^([A-Za-z]) (\\d+)$"));
    return text.replace(letterAndNumber, QStringLiteral("\\1\\2"));
}

// A column header in capitals reads as a word, not as letters to spell.
QString headerWord(const QString& text) {
    const bool capitals = text.contains(QRegularExpression(QStringLiteral("[A-Z]"))) && text == text.toUpper();
    return capitals ? text.toLower() : text;
}

QString capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text.at(0).toUpper();
    return text;
}

QString exponentSign(const QString& digit) {
    if (digit == "2") return QStringLiteral("\u00B2");
    if (digit == "3") return QStringLiteral("\u00B3");
    return QString();
}

double area(const QRect& r) { return double(r.width()) * r.height(); }

// Side by side on one row: the two overlap by a quarter of the shorter one's height.
bool onOneRow(const QRectF& a, const QRectF& b) {
    const double overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return overlap > 0 && overlap >= std::min(a.height(), b.height()) / 4;
}

// The unit of a figure: the record holds centimetres, except for the sail
// area and the lengths in metres; a copy has the unit of what it copies.
QString unitOf(const ElementView& view, const SheetElement& field, int depth = 0) {
    if (const Quantity q = field.content.quantity) {
        if (q == &KiteDimensions::SailArea) return QStringLiteral("m\u00B2");
        const Quantity metres[] = {&KiteDimensions::TotalSewingLength, &KiteDimensions::ClassicBridleTotal,
                                   &KiteDimensions::CascadePrimariesTotal, &KiteDimensions::CascadeSecondariesTotal};
        return std::find(std::begin(metres), std::end(metres), q) != std::end(metres) ? QStringLiteral("m")
                                                                                      : QStringLiteral("cm");
    }
    if (field.content.sourceField && depth < 4)
        if (const ElementView* source =
                view.windows() ? view.windows()->find(QString::fromUtf8(field.content.sourceWindow)) : nullptr)
            for (const SheetElement& e : source->elements())
                if (e.name == QString::fromUtf8(field.content.sourceField)) return unitOf(*source, e, depth + 1);
    return QString();
}

QString joined(const QString& what, const QString& unit) {
    if (what.isEmpty()) return unit;
    return unit.isEmpty() ? what : what + ", " + unit;
}

// The part of a label its lines of text take, in pixels.
QRectF textBand(const SheetElement& label, const QString& caption) {
    const QRectF area(labelTextArea(label));
    const QFontMetricsF metrics(qtFont(label.font.value_or(defaultDialogFont())));
    const auto lines = std::max<qsizetype>(1, layoutLabelLines(caption, area.width(), metrics).size());
    return QRectF(area.left(), area.top(), area.width(), std::min(area.height(), lines * metrics.height()));
}

// The surroundings of one element on its window, in pixels.
class Surroundings {
public:
    Surroundings(const ElementView& view, const SheetElement& element)
        : view_(view), element_(element), box_(pixelRect(element.box)) {}

    QString description() const {
        if (const auto around = captionAround()) return *around;
        if (!element_.isValueField()) return QString();  // a button outside a group
        const QString row = rowCaption();
        const Column column = columnCaption();
        QString what = row;
        if (!column.title.isEmpty()) what = row.isEmpty() ? column.title : column.title + ' ' + row;
        else if (!column.header.isEmpty()) what = row.isEmpty() ? capitalised(column.header) : row + ' ' + column.header;
        return joined(what, unitOf(view_, element_));
    }

private:
    struct Column {
        QString header;  // the column's header word ("length")
        QString title;   // or the title of a list ("Sail")
    };

    QString captionOf(const SheetElement& e) const { return view_.fieldText(e.name); }

    // Labels that can name something: fixed captions with something to read,
    // not value fields, not buttons.
    bool isCaption(const SheetElement& e) const {
        return &e != &element_ && e.kind == Kind::Label && !e.isValueField() && !view_.isClickable(e.name) &&
               !nameCaption(captionOf(e)).isEmpty();
    }

    // A framed caption the element stands in: either a figure over the gap
    // between a caption's words (" Area         m" reads "Area, m"), or a
    // button inside a group box, which names its group.
    std::optional<QString> captionAround() const {
        const QPoint centre = element_.box.center();
        const SheetElement* around = nullptr;
        for (const SheetElement& e : view_.elements()) {
            if (!isCaption(e) || !e.box.contains(centre) || area(e.box) <= area(element_.box)) continue;
            if (!around || area(e.box) < area(around->box)) around = &e;
        }
        if (!around) return std::nullopt;
        const auto pieces = captionPieces(*around, captionOf(*around));
        const double x = QRectF(box_).center().x();
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            const CaptionPiece& before = pieces[i];
            const CaptionPiece& after = pieces[i + 1];
            if (before.line != after.line || !onOneRow(before.rect, box_)) continue;
            if (before.rect.center().x() < x && x < after.rect.center().x()) return gapDescription(*around, pieces, i);
        }
        if (view_.isClickable(element_.name)) return readable(captionOf(*around));
        return std::nullopt;
    }

    // The words before the gap name the figure, the words after it are its
    // unit; a lone digit standing after the unit is its exponent.
    QString gapDescription(const SheetElement& around, const std::vector<CaptionPiece>& pieces, std::size_t gap) const {
        QStringList name, unit;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].line == pieces[gap].line) (i <= gap ? name : unit) << pieces[i].text;
        QString unitText = unit.join(' ');
        const double unitStart = pieces[gap + 1].rect.left();
        for (const SheetElement& e : view_.elements()) {
            if (!isCaption(e) || !around.box.contains(e.box.center())) continue;
            const QString sign = exponentSign(captionOf(e).trimmed());
            if (!sign.isEmpty() && pixelRect(e.box).center().x() > unitStart) unitText += sign;
        }
        return joined(nameCaption(name.join(' ')), unitText);
    }

    // What names the row: the caption beside the figure (at its left, or
    // touching it at its right, as a letter box does); failing that, the
    // "name =" captions elsewhere on its row ("A  1 =" and "A  2 =" beside a
    // pair's midpoint).
    QString rowCaption() const {
        const QRectF box = textBand(element_, captionOf(element_));
        const double reach = 3 * box.height();
        const SheetElement* nearest = nullptr;
        double nearestDistance = 0;
        std::vector<std::pair<double, QString>> names;  // top, name
        for (const SheetElement& e : view_.elements()) {
            if (!isCaption(e)) continue;
            const QRectF r = textBand(e, captionOf(e));
            if (!onOneRow(r, box)) continue;
            if (captionOf(e).trimmed().endsWith('=')) names.emplace_back(r.top(), nameCaption(captionOf(e)));
            if (r.top() > box.center().y() || r.bottom() < box.center().y()) continue;
            const bool left = r.center().x() < box.left() && box.left() - r.right() <= reach;
            const bool touchingRight = r.center().x() > box.right() && r.left() - box.right() <= 2;
            if (!left && !touchingRight) continue;
            const double distance = std::max(0.0, std::max(box.left() - r.right(), r.left() - box.right())) +
                                    std::abs(r.center().y() - box.center().y()) + (left ? 0 : reach);
            if (!nearest || distance < nearestDistance) nearest = &e, nearestDistance = distance;
        }
        if (nearest) return nameCaption(captionOf(*nearest));
        std::sort(names.begin(), names.end());
        QStringList inOrder;
        for (const auto& n : names) inOrder << n.second;
        return inOrder.join(" and ");
    }

    // A figure in a column of figures (the same left or right edge) takes
    // the caption right above the column, if that caption is one line that
    // spans the column: of several pieces, it is a row of column headers and
    // the piece over the column names it ("LENGTH"); of one piece, it is the
    // title of the list ("S a i l").
    Column columnCaption() const {
        QRect column = box_;
        int members = 0;
        for (const SheetElement& e : view_.elements()) {
            if (e.kind != Kind::Label || !e.isValueField()) continue;
            const QRect r = pixelRect(e.box);
            const bool aligned = r.left() == box_.left() || r.right() == box_.right();
            if (aligned && r.left() <= box_.right() && box_.left() <= r.right()) column |= r, ++members;
        }
        if (members < 2) return {};
        QRect top = box_;
        for (const SheetElement& e : view_.elements()) {
            const QRect r = pixelRect(e.box);
            if (e.kind == Kind::Label && e.isValueField() && column.contains(r) && r.top() < top.top()) top = r;
        }
        const double x = QRectF(top).center().x();
        const SheetElement* above = nullptr;
        for (const SheetElement& e : view_.elements()) {
            if (!isCaption(e)) continue;
            const QRectF r(pixelRect(e.box));
            if (r.center().y() >= top.top() || x < r.left() || x > r.right()) continue;
            if (!above || r.bottom() > pixelRect(above->box).bottom()) above = &e;
        }
        if (!above) return {};
        const QRect header = pixelRect(above->box);
        const auto pieces = captionPieces(*above, captionOf(*above));
        const bool oneLine = !pieces.empty() && pieces.back().line == 0;
        if (!oneLine || header.left() > column.left() || header.right() < column.right()) return {};
        if (pieces.size() == 1) return {QString(), readable(pieces.front().text)};
        const double columnX = QRectF(column).center().x();
        const auto closest = std::min_element(pieces.begin(), pieces.end(), [columnX](const auto& a, const auto& b) {
            return std::abs(a.rect.center().x() - columnX) < std::abs(b.rect.center().x() - columnX);
        });
        return {headerWord(closest->text), QString()};
    }

    const ElementView& view_;
    const SheetElement& element_;
    const QRect box_;
};

}  // namespace

QString describeElement(const ElementView& view, const SheetElement& element) {
    if (element.kind != Kind::Label || (!element.isValueField() && !view.isClickable(element.name))) return QString();
    return Surroundings(view, element).description();
}

// ---- the accessible interfaces ---------------------------------------------

namespace {

// One label of a window, seen by assistive technology.
class LabelAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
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
            const QString caption = view_->fieldText(element().name);
            return element().isValueField() ? caption.trimmed() : readable(caption);
        }
        case QAccessible::Description:
            // Made of fixed captions and places only: worked out once.
            if (!description_) description_ = describeElement(*view_, element());
            return *description_;
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!view_) return QRect();
        const QRect r = pixelRect(element().box);
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override {
        return isButton() ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_ || !view_->isVisible()) s.invisible = true;
        if (!isButton()) s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && isButton()) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return isButton() ? QStringList{pressAction()} : QStringList(); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override {
        if (action != pressAction() || !isButton()) return;
        // Run after the request has been answered: a click may show a window
        // or a message box of its own.
        const QString name = element().name;
        QMetaObject::invokeMethod(view_.data(), [view = view_, name] { if (view) view->click(name); },
                                  Qt::QueuedConnection);
    }

    int elementIndex() const { return index_; }

private:
    const SheetElement& element() const { return view_->elements()[std::size_t(index_)]; }
    bool isButton() const { return view_ && view_->isClickable(element().name); }

    QPointer<ElementView> view_;
    int index_;
    mutable std::optional<QString> description_;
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
        const auto& elements = view()->elements();
        for (std::size_t i = 0; i < elements.size(); ++i)  // z-order, topmost first
            if (isShown(elements[i]) && pixelRect(elements[i].box).contains(local)) return labelInterface(int(i));
        return nullptr;
    }

    // The child of a label, by its place in the element table.
    QAccessibleInterface* labelInterface(int element) const {
        if (labelIds_.empty()) labelIds_.assign(view()->elements().size(), 0);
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
        return e.isValueField() || view()->isClickable(e.name) || !view()->fieldText(e.name).trimmed().isEmpty();
    }

    QAccessibleInterface* itemInterface(const Item& item) const {
        return item.element >= 0 ? labelInterface(item.element) : QAccessible::queryAccessibleInterface(item.widget.data());
    }

    // Top to bottom, left to right: a child belongs to the line above when
    // its top is above the middle of every child already on that line.
    const std::vector<Item>& readingOrder() const {
        // The labels shown never change; the child widgets are added once,
        // after the window itself has been built.
        if (!order_.empty() && orderedWidgets_ == QAccessibleWidget::childCount()) return order_;
        orderedWidgets_ = QAccessibleWidget::childCount();
        std::vector<Item> items;
        const auto& elements = view()->elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (isShown(elements[i])) items.push_back({int(i), nullptr, pixelRect(elements[i].box)});
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* w = QAccessibleWidget::child(i);
            if (auto* widget = qobject_cast<QWidget*>(w ? w->object() : nullptr)) items.push_back({-1, widget, widget->geometry()});
        }
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.rect.top() < b.rect.top(); });
        order_.clear();
        std::vector<Item> line;
        double lineMiddle = 0;
        auto endLine = [&] {
            std::stable_sort(line.begin(), line.end(), [](const Item& a, const Item& b) { return a.rect.left() < b.rect.left(); });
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
    const auto& elements = view.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].name != name) continue;
        QAccessibleEvent event(window->labelInterface(int(i)), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* elementViewFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<ElementView*>(object);
    if (!view) return nullptr;
    // Qt asks once per view, as soon as assistive technology looks at it
    // (at the latest when it is shown); from then on its changes are told.
    QObject::connect(view, &ElementView::fieldTextChanged, view,
                     [view](const QString& name) { announceCaption(*view, name); });
    return new ElementViewAccessible(view);
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(elementViewFactory); }

}  // namespace tarvel
