#pragma once
// A construction sheet: one window of the program beside the main window,
// drawn from its element table, which prints itself as one page.

#include <QPoint>

#include "element_view.h"

class QPagedPaintDevice;

namespace tarvel {

struct PrintOutcome;

// A construction sheet: a fixed drawing in its own window beside the main one.
class Sheet : public ElementView {
    Q_OBJECT
public:
    // A sheet of the program joins its windows; one on its own has none.
    explicit Sheet(const WindowTable& table, WindowDirectory* windows = nullptr);
    Sheet(const WindowTable&&, WindowDirectory* = nullptr) = delete;

    // Top = main window's outer top, left = its outer left + 5250 twips,
    // where the sheet fits on the main window's screen, else where it fits
    // without covering the whole main window (sheet_placement.h); shown
    // modeless and activated, with the keyboard focus on its first clickable
    // label ("PRINT THIS PAGE"), ringed when opened from the keyboard; then
    // the opening step.
    void showBesideMain(const QWidget& mainWindow, bool fromKeyboard = false);
    // The content's opening step (the copies taken on opening, the opening
    // arcs), shown at once.
    void openingStep();

    // Prints the client area as one page on the default printer, without
    // waiting for the print server; a page that was not printed is reported
    // once that is known, and offered as a PDF file instead.
    void printPage();
    // Paints the page onto a printer or PDF writer whose page is set up;
    // false if it cannot begin.
    bool printTo(QPagedPaintDevice& page) const;

signals:
    // Escape was pressed on the sheet: the user wants the main window back.
    void backToMainWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reportPrintOutcome(const PrintOutcome& outcome);
    void savePageAsPdf(const QByteArray& page);

    QPoint placedAt_;
    bool placed_ = false;
};

}  // namespace tarvel
