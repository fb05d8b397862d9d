#pragma once
// A construction sheet: one window of the program beside the main window,
// drawn from its element table, which prints itself as one page.

#include <QPoint>

#include "element_view.h"

class QPrinter;

namespace tarvel {

// A construction sheet: a fixed drawing in its own window beside the main one.
class Sheet : public ElementView {
    Q_OBJECT
public:
    // A sheet of the program joins its windows; one on its own has none.
    explicit Sheet(const WindowTable& table, WindowDirectory* windows = nullptr);
    Sheet(const WindowTable&&, WindowDirectory* = nullptr) = delete;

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

}  // namespace tarvel
