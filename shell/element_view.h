#pragma once
// ElementView draws one window's element table and keeps the texts of its
// labels: every sheet is one, and so is the main window's drawing.

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "element_table.h"
#include "sheet_element.h"

namespace tarvel {

class WindowDirectory;

class ElementView : public QWidget {
    Q_OBJECT
public:
    // The view joins `windows`, when given, as it is built. The table must
    // outlive the view, so a temporary one is refused at compile time.
    explicit ElementView(const WindowTable& table, WindowDirectory* windows = nullptr, QWidget* parent = nullptr);
    ElementView(const WindowTable&&, WindowDirectory* = nullptr, QWidget* = nullptr) = delete;

    const WindowTable& table() const { return table_; }
    QString windowName() const;
    // The program's windows this one belongs to; none for a view on its own.
    const WindowDirectory* windows() const { return windows_; }
    const std::vector<SheetElement>& elements() const { return elements_; }

    // Current caption of a label (value fields included), by its full name;
    // an unknown name is a fault of the program and ends it.
    QString fieldText(const QString& name) const;
    void setFieldText(const QString& name, const QString& text);

    // Writes every bound field from the record.
    void refreshValueFields(const KiteDimensions& record, const QString& decimalSeparator);
    // Copies into every field of the given kind the text of its source field.
    void copyFieldTexts(const WindowDirectory& windows, CopyWhen when);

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
    // screen; paintContent, and so every print, leaves it out.
    QStringList clickableLabelsInOrder() const;
    // The label that has the keyboard focus while the view has it; empty if none.
    QString focusedLabel() const;
    // Puts the keyboard focus on a clickable label; the ring shows when the
    // focus came from the keyboard.
    void focusLabel(const QString& labelName, Qt::FocusReason reason);
    bool focusRingShown() const { return ringShown_ && !focusedLabel().isEmpty(); }
    // Whether the click running now came from the keyboard.
    bool lastClickFromKeyboard() const { return clickFromKeyboard_; }

    // Paints everything the client area shows, in 96-dpi pixels from its top left.
    void paintContent(QPainter& painter) const;
    // The client area as an image at 96 dpi.
    QImage renderImage() const;

    // Arcs drawn by code: kept as part of the image until cleared.
    void drawArcs(const std::vector<CodeArc>& arcs);
    void clearArcs();
    bool hasArcs() const { return !arcs_.empty(); }

signals:
    // A caption of this window changed while it is shown. Hidden windows,
    // eight of the nine during a pass, change theirs silently: what they
    // show is painted and read afresh when they are shown.
    void fieldTextChanged(const QString& name);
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
    // Every pass rewrites all value fields of all windows: the fields, their
    // patterns and the fields they copy are found once, not by name each time.
    struct BoundField {
        std::size_t element;
        DisplayPattern pattern;
    };
    struct CopiedField {
        std::size_t element;
        // The source field, found in this directory at the first copy.
        const WindowDirectory* foundIn = nullptr;
        const ElementView* source = nullptr;
        std::size_t sourceElement = 0;
    };

    const SheetElement* clickableLabelAt(QPoint pos) const;
    void findSource(CopiedField& field, const WindowDirectory& windows) const;
    void setCaption(std::size_t element, const QString& text);
    const QString& captionOf(const SheetElement& e) const;
    std::size_t labelNamed(const QString& name) const;

    const WindowTable& table_;
    const WindowDirectory* windows_ = nullptr;
    std::vector<SheetElement> elements_;
    std::vector<QString> captions_;       // by element; empty but for labels
    QHash<QString, std::size_t> labels_;  // label name -> element
    std::vector<BoundField> boundFields_;
    std::vector<CopiedField> copiedFields_;
    QHash<QString, std::function<void()>> clickHandlers_;
    std::function<void()> backgroundClick_;
    std::vector<CodeArc> arcs_;
    QString focused_;  // the clickable label with the focus, while the view has it
    bool ringShown_ = false;
    bool focusChosen_ = false;  // focused_ was chosen before the view took the focus
    bool clickFromKeyboard_ = false;
};

}  // namespace tarvel
