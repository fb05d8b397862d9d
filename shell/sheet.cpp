#include "sheet.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include "element_painter.h"
#include "window_directory.h"

#include <xcb/xcb.h>

namespace tarvel {

namespace {

// The window manager lets the user move a window only if its Motif hints
// allow it, and Qt allows moving every window that has a title bar: a sheet
// states its own hints, allowing a resize at most. Only on X11.
void forbidMovingByUser(QWidget& window, bool sizable) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
    if (!atom) return;
    enum : uint32_t { HintFunctions = 1, FunctionResize = 2 };
    // flags, functions, decorations, input mode, status
    const uint32_t hints[5] = {HintFunctions, sizable ? FunctionResize : 0u, 0, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window.winId(), atom->atom, atom->atom, 32, 5, hints);
    free(atom);
}

}  // namespace

Sheet::Sheet(const WindowTable& table, WindowDirectory* windows) : ElementView(table, windows) {
    // A title bar without buttons, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(table.caption));
    if (table.sizable) {
        // Nothing moves or scales: a larger window shows more background.
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(sizeHint());
    }
    if (table.printLabel && *table.printLabel)
        setClickHandler(QString::fromUtf8(table.printLabel), [this] { printPage(); });
}

void Sheet::showBesideMain(QPoint mainOuterTopLeft) {
    placedAt_ = mainOuterTopLeft + QPoint(qRound(5250 / TwipsPerPixel), 0);
    placed_ = true;
    move(placedAt_);
    forbidMovingByUser(*this, table().sizable);
    show();
    raise();
    activateWindow();
    openingStep();
}

void Sheet::openingStep() {
    if (windows()) copyFieldTexts(*windows(), CopyWhen::OnOpen);
    if (!table().openingArcs.empty()) drawArcs(table().openingArcs);
}

void Sheet::moveEvent(QMoveEvent* event) {
    ElementView::moveEvent(event);
    // The user cannot move a sheet: a drag is undone once the drag is over.
    if (placed_ && isVisible() && pos() != placedAt_)
        QTimer::singleShot(0, this, [this] {
            if (placed_ && isVisible() && pos() != placedAt_) move(placedAt_);
        });
}

void Sheet::hideEvent(QHideEvent* event) {
    ElementView::hideEvent(event);
    // Hidden by the program: the arcs go and the next opening draws them
    // again. A hide by the window system (minimising) keeps them.
    if (!event->spontaneous()) clearArcs();
}

bool Sheet::printTo(QPrinter& printer) const {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    painter.setClipRect(QRect(QPoint(0, 0), sizeHint()));
    paintContent(painter);
    return painter.end();
}

void Sheet::printPage() {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    QString problem;
    if (defaultPrinter.isNull()) {
        problem = tr("No printer is set up on this computer, so the page was not printed.");
    } else {
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        printer.setDocName(windowTitle());
        if (printTo(printer)) return;
        problem = tr("The page could not be printed on %1.").arg(defaultPrinter.printerName());
    }
    const auto answer = QMessageBox::warning(this, windowTitle(), problem + "\n\n" + tr("Save the page as a PDF file instead?"),
                                             QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
    if (answer != QMessageBox::Save) return;
    const QString file = QFileDialog::getSaveFileName(this, tr("Save Page as PDF"),
                                                      QDir::home().filePath(windowTitle() + ".pdf"),
                                                      tr("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setDocName(windowTitle());
    if (!printTo(pdf)) QMessageBox::warning(this, windowTitle(), tr("The file %1 could not be written.").arg(file));
}

}  // namespace tarvel
