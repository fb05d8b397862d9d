#include "element_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "element_painter.h"
#include "reading_order.h"
#include "window_directory.h"

namespace tarvel {

ElementView::ElementView(const WindowTable& table, WindowDirectory* windows, QWidget* parent)
    : QWidget(parent), table_(table), windows_(windows) {
    elements_.reserve(table.rows.size());
    for (const ElementRow& row : table.rows) elements_.push_back(parseElementRow(row));
    captions_.resize(elements_.size());
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const SheetElement& e = elements_[i];
        if (e.kind == Kind::Image || e.kind == Kind::PictureBox) startDecodingPicture(e.content.picture);
        if (e.kind != Kind::Label) continue;
        captions_[i] = QString::fromUtf8(e.content.caption);
        labels_.insert(e.name, i);
        if (e.content.quantity) {
            const auto pattern = parseDisplayPattern(e.content.pattern);
            if (!pattern)
                qFatal("%s: %s has no display pattern \"%s\"", table.name, qPrintable(e.name), e.content.pattern);
            boundFields_.push_back({i, *pattern});
        } else if (e.content.sourceField) {
            copiedFields_.push_back({i});
        }
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
    if (windows) windows->add(this);
}

QString ElementView::windowName() const { return QString::fromUtf8(table_.name); }

QSize ElementView::sizeHint() const { return pixelRect(QRect(0, 0, table_.clientWidth, table_.clientHeight)).size(); }

std::size_t ElementView::labelNamed(const QString& name) const {
    const auto it = labels_.constFind(name);
    if (it == labels_.constEnd()) qFatal("%s has no label %s", table_.name, qPrintable(name));
    return *it;
}

QString ElementView::fieldText(const QString& name) const { return captions_[labelNamed(name)]; }

void ElementView::setFieldText(const QString& name, const QString& text) { setCaption(labelNamed(name), text); }

void ElementView::setCaption(std::size_t element, const QString& text) {
    QString& caption = captions_[element];
    if (caption == text) return;
    caption = text;
    if (!isVisible()) return;  // painted and read afresh when shown
    update();
    emit fieldTextChanged(elements_[element].name);
}

const QString& ElementView::captionOf(const SheetElement& e) const {
    return captions_[static_cast<std::size_t>(&e - elements_.data())];
}

void ElementView::refreshValueFields(const KiteDimensions& record, const QString& decimalSeparator) {
    const std::string separator = decimalSeparator.toStdString();
    for (const BoundField& f : boundFields_) {
        const double value = record.*elements_[f.element].content.quantity;
        setCaption(f.element, QString::fromStdString(displayText(value, f.pattern, separator)));
    }
}

void ElementView::copyFieldTexts(const WindowDirectory& windows, CopyWhen when) {
    for (CopiedField& f : copiedFields_) {
        if (elements_[f.element].content.copyWhen != when) continue;
        if (f.foundIn != &windows) findSource(f, windows);
        if (f.source) setCaption(f.element, f.source->captions_[f.sourceElement]);
    }
}

void ElementView::findSource(CopiedField& field, const WindowDirectory& windows) const {
    const Content& content = elements_[field.element].content;
    // The tables were checked at start-up: a missing source here is a fault.
    const ElementView* source = windows.find(QString::fromUtf8(content.sourceWindow));
    if (!source)
        qFatal("%s: %s copies from a missing window %s", table_.name, qPrintable(elements_[field.element].name),
               content.sourceWindow);
    field.foundIn = &windows;
    field.source = source;
    field.sourceElement = source->labelNamed(QString::fromUtf8(content.sourceField));
}

void ElementView::setClickHandler(const QString& labelName, std::function<void()> handler) {
    labelNamed(labelName);  // an unknown label is a fault of the program
    clickHandlers_.insert(labelName, std::move(handler));
    // Tab reaches the view; a mouse click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void ElementView::click(const QString& labelName) {
    const auto handler = clickHandlers_.value(labelName);
    if (handler) handler();
}

// The order a screen reader reads the window in, so that Tab and the reader agree.
QStringList ElementView::clickableLabelsInOrder() const {
    QStringList names;
    for (const ReadingItem& item : readingOrder(*this)) {
        if (item.element < 0) continue;  // a child widget
        const SheetElement& e = elements_[std::size_t(item.element)];
        if (isClickable(e.name)) names << e.name;
    }
    return names;
}

QString ElementView::focusedLabel() const { return hasFocus() ? focused_ : QString(); }

void ElementView::focusLabel(const QString& labelName, Qt::FocusReason reason) {
    if (!isClickable(labelName)) qFatal("%s: %s takes no clicks", table_.name, qPrintable(labelName));
    const bool byKeyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    ringShown_ = byKeyboard || (ringShown_ && hasFocus());
    if (!hasFocus()) {
        focused_ = labelName;
        focusChosen_ = true;  // focusInEvent keeps it and tells of it
        setFocus(reason);
        update();
        return;
    }
    const bool moved = focused_ != labelName;
    focused_ = labelName;
    update();
    if (moved) emit labelFocusChanged(labelName);
}

void ElementView::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (press && !focusedLabel().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        ringShown_ = true;
        update();
        clickFromKeyboard_ = true;
        click(focused_);
        clickFromKeyboard_ = false;
        return;
    }
    QWidget::keyPressEvent(event);
}

void ElementView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const QStringList order = clickableLabelsInOrder();
    if (order.isEmpty()) return;
    // Tab enters at the first label, Shift+Tab at the last; otherwise the
    // label chosen before (or the first) takes the focus again.
    if (focusChosen_ && order.contains(focused_)) focusChosen_ = false;
    else if (event->reason() == Qt::TabFocusReason) focused_ = order.front();
    else if (event->reason() == Qt::BacktabFocusReason) focused_ = order.back();
    else if (!order.contains(focused_)) focused_ = order.front();
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) ringShown_ = true;
    update();
    emit labelFocusChanged(focused_);
}

void ElementView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // A window turned inactive keeps its place; any other move ends the ring.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) ringShown_ = false;
    update();
}

bool ElementView::focusNextPrevChild(bool next) {
    const QStringList order = clickableLabelsInOrder();
    if (hasFocus() && !order.isEmpty()) {
        const int at = order.indexOf(focused_) + (next ? 1 : -1);
        if (at >= 0 && at < order.size()) {
            focusLabel(order[at], next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        // Past the last label: on to the next widget of the window; a
        // window of labels alone goes round to its first one again.
        const bool moved = QWidget::focusNextPrevChild(next);
        if (hasFocus())
            focusLabel(next ? order.front() : order.back(), next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return moved || hasFocus();
    }
    return QWidget::focusNextPrevChild(next);
}

void ElementView::setBackgroundClickHandler(std::function<void()> handler) { backgroundClick_ = std::move(handler); }

void ElementView::paintContent(QPainter& painter) const {
    WindowPicture picture{
        table_.background,  sizeHint(), &elements_, [this](const SheetElement& e) { return captionOf(e); }, &arcs_,
        table_.codePenWidth};
    paintWindow(painter, picture);
}

QImage ElementView::renderImage() const {
    QImage image(sizeHint(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintContent(painter);
    return image;
}

void ElementView::drawArcs(const std::vector<CodeArc>& arcs) {
    arcs_ = arcs;
    update();
}

void ElementView::clearArcs() {
    arcs_.clear();
    update();
}

void ElementView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A sizable sheet made larger shows more of its background.
    painter.fillRect(rect(), toQColor(table_.background));
    paintContent(painter);
    // The focus ring belongs to the screen only: drawn after the content,
    // a dotted rectangle inside the label's border, as desktop toolkits draw it.
    if (focusRingShown()) {
        const QRect box = pixelRect(elements_[labelNamed(focused_)].box);
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(2, 2, -3, -3));
    }
}

// Labels and pictures take clicks; lines and shapes let them through.
const SheetElement* ElementView::clickableLabelAt(QPoint pos) const {
    for (const SheetElement& e : elements_) {
        const bool takesClicks = e.kind == Kind::Label || e.kind == Kind::Image || e.kind == Kind::PictureBox;
        if (takesClicks && pixelRect(e.box).contains(pos)) return &e;
    }
    return nullptr;
}

void ElementView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const SheetElement* hit = clickableLabelAt(event->position().toPoint());
    if (!hit) {
        if (backgroundClick_) backgroundClick_();
        return;
    }
    click(hit->name);
}

void ElementView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !clickableLabelAt(event->position().toPoint()) && backgroundClick_)
        backgroundClick_();
}

}  // namespace tarvel
