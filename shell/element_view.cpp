#include "element_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "colour_scheme.h"
#include "reading_order.h"
#include "twips.h"
#include "window_directory.h"
#include "window_painter.h"

namespace tarvel {

ElementView::ElementView(const WindowTable& table, WindowDirectory* windows, QWidget* parent)
    : QWidget(parent), content_(table, windows) {
    content_.setCaptionListener([this](const QString& name) { showCaptionChange(name); });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

QSize ElementView::sizeHint() const { return content_.pixelSize(); }

void ElementView::showCaptionChange(const QString& name) {
    if (!isVisible()) return;
    update();
    emit captionChanged(name);
}

void ElementView::setClickHandler(const QString& labelName, std::function<void()> handler) {
    content_.label(labelName);  // an unknown label is a fault of the program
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
        const SheetElement& e = content_.elements()[std::size_t(item.element)];
        if (isClickable(e.name)) names << e.name;
    }
    return names;
}

QString ElementView::focusedLabel() const { return hasFocus() ? focused_ : QString(); }

void ElementView::focusLabel(const QString& labelName, Qt::FocusReason reason) {
    if (!isClickable(labelName)) qFatal("%s: %s takes no clicks", content_.table().name, qPrintable(labelName));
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

QImage ElementView::renderImage() const {
    QImage image(sizeHint(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintWindow(painter, content_);
    return image;
}

void ElementView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A sizable sheet made larger shows more of its background.
    painter.fillRect(rect(), toQColor(content_.table().background));
    paintWindow(painter, content_);
    // The focus ring belongs to the screen only: drawn after the content,
    // a dotted rectangle inside the label's border, as desktop toolkits draw it.
    if (focusRingShown()) {
        const QRect box = pixelRect(content_.label(focused_).box);
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(2, 2, -3, -3));
    }
}

const SheetElement* ElementView::labelOrPictureAt(QPoint pos) const {
    for (const SheetElement& e : content_.elements()) {
        const bool takesClicks = e.kind == Kind::Label || e.kind == Kind::Image || e.kind == Kind::PictureBox;
        if (takesClicks && pixelRect(e.box).contains(pos)) return &e;
    }
    return nullptr;
}

void ElementView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const SheetElement* hit = labelOrPictureAt(event->position().toPoint());
    if (!hit) {
        if (backgroundClick_) backgroundClick_();
        return;
    }
    click(hit->name);
}

void ElementView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !labelOrPictureAt(event->position().toPoint()) && backgroundClick_)
        backgroundClick_();
}

}  // namespace tarvel
