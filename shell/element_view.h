#pragma once
// ElementView shows one window's content (window_content.h) and takes its
// clicks and keys: every sheet is one, and so is the main window's drawing.

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "window_content.h"

namespace tarvel {

class ElementView : public QWidget {
    Q_OBJECT
public:
    // The view's content joins `windows`, when given, as it is built. The
    // table must outlive the view, so a temporary one is refused at compile time.
    explicit ElementView(const WindowTable& table, WindowDirectory* windows = nullptr, QWidget* parent = nullptr);
    ElementView(const WindowTable&&, WindowDirectory* = nullptr, QWidget* = nullptr) = delete;

    // What the view shows. A caption changed there shows at once; the arcs
    // change with a sheet's opening and hiding, which show them (sheet.h).
    WindowContent& content() { return content_; }
    const WindowContent& content() const { return content_; }

    // A click on the named label runs the handler.
    void setClickHandler(const QString& labelName, std::function<void()> handler);
    // Whether the named label takes clicks, and what a click on it does
    // (for assistive technology, which presses labels without a mouse).
    bool isClickable(const QString& labelName) const { return clickHandlers_.contains(labelName); }
    void click(const QString& labelName);
    // Clicks and double-clicks on the bare background, outside all labels.
    void setBackgroundClickHandler(std::function<void()> handler);

    // The keyboard reaches the labels that take clicks: Tab and Shift+Tab
    // move through them in the window's reading order (reading_order.h),
    // Space or Enter clicks the focused one. A dotted focus ring marks it on
    // screen; the window painter, and so every print, leaves it out.
    QStringList clickableLabelsInOrder() const;
    // The label that has the keyboard focus while the view has it; empty if none.
    QString focusedLabel() const;
    // Puts the keyboard focus on a clickable label; the ring shows when the
    // focus came from the keyboard.
    void focusLabel(const QString& labelName, Qt::FocusReason reason);
    bool focusRingShown() const { return ringShown_ && !focusedLabel().isEmpty(); }
    // Whether the click running now came from the keyboard.
    bool lastClickFromKeyboard() const { return clickFromKeyboard_; }

    // The client area as an image at 96 dpi.
    QImage renderImage() const;

signals:
    // A caption of this window changed while it is shown. Hidden windows,
    // eight of the nine during a pass, change theirs silently: what they
    // show is painted and read afresh when they are shown.
    void captionChanged(const QString& name);
    // The keyboard focus moved to another label of this view, or into it.
    void labelFocusChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    QSize sizeHint() const override;

private:
    // The topmost label, image or picture box at a point: they take clicks,
    // while lines and shapes let them through.
    const SheetElement* labelOrPictureAt(QPoint pos) const;
    void showCaptionChange(const QString& name);

    WindowContent content_;
    QHash<QString, std::function<void()>> clickHandlers_;
    std::function<void()> backgroundClick_;
    QString focused_;  // the clickable label with the focus, while the view has it
    bool ringShown_ = false;
    bool focusChosen_ = false;  // focused_ was chosen before the view took the focus
    bool clickFromKeyboard_ = false;
};

}  // namespace tarvel
