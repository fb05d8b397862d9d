#pragma once
// ElementView draws one window's element table and keeps the texts of its
// labels; Sheet is a construction-sheet window built on it.

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "element_table.h"
#include "sheet_element.h"

class QPrinter;

namespace tarvel {

class ElementView;

// The program's windows by name, so that a field can name the window whose
// text it copies ("Main", "frmSail", ...).
class WindowDirectory {
public:
    void add(ElementView* view);
    ElementView* find(const QString& name) const;
    const std::vector<ElementView*>& all() const { return views_; }

private:
    std::vector<ElementView*> views_;
};

class ElementView : public QWidget {
    Q_OBJECT
public:
    explicit ElementView(const WindowSpec& spec, QWidget* parent = nullptr);

    const WindowSpec& spec() const { return spec_; }
    QString windowName() const;
    // The program's windows, once this one has been added to them.
    const WindowDirectory* windows() const { return windows_; }
    const std::vector<SheetElement>& elements() const { return elements_; }

    // Current caption of a label (value fields included), by its full name.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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

    friend class WindowDirectory;

    const WindowSpec& spec_;
    const WindowDirectory* windows_ = nullptr;
    std::vector<SheetElement> elements_;
    std::vector<QString> captions_;       // by element; empty but for labels
    QHash<QString, std::size_t> labels_;  // label name -> element
    std::vector<BoundField> boundFields_;
    std::vector<CopiedField> copiedFields_;
    QHash<QString, std::function<void()>> clickHandlers_;
    std::function<void()> backgroundClick_;
    std::vector<CodeArc> arcs_;
};

// A construction sheet: a fixed drawing in its own window beside the main one.
class Sheet : public ElementView {
    Q_OBJECT
public:
    explicit Sheet(const WindowSpec& spec);

    // Top = main window's outer top, left = its outer left + 5250 twips; shown
    // modeless and activated; then the opening step.
    void showBesideMain(QPoint mainOuterTopLeft);
    // Copies the texts taken on opening and draws the opening arcs.
    void openingStep();

    // Prints the client area as one page on the default printer; reports a
    // missing printer or a failed job and offers a PDF file instead.
    void printPage();
    // Paints the page onto an already set-up printer; false if it cannot begin.
    bool printTo(QPrinter& printer) const;

protected:
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPoint placedAt_;
    bool placed_ = false;
};

// One pass over every window: bound fields first, then the copies.
void refreshAllWindows(const WindowDirectory& windows, const KiteDimensions& record,
                       const QString& decimalSeparator);

}  // namespace tarvel
