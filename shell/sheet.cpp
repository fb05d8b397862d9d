#include "sheet.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "atomic_file.h"
#include "not_printed_reason.h"
#include "print_job.h"
#include "save_confirmation.h"
#include "save_file_dialog.h"
#include "sheet_placement.h"
#include "warning_box.h"
#include "window_painter.h"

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

void Sheet::showBesideMain(const QWidget& mainWindow, bool fromKeyboard) {
    const QRect mainFrame = mainWindow.frameGeometry();
    // Until the manager has framed the sheet once, its frame is taken to be
    // as thick as the main window's.
    const QSize sheetFrame = frameGeometry().size() != size()
                                 ? frameGeometry().size()
                                 : size() + mainFrame.size() - mainWindow.geometry().size();
    placedAt_ = sheetPosition(mainFrame, sheetFrame, mainWindow.screen()->availableGeometry());
    placed_ = true;
    move(placedAt_);
    forbidMovingByUser(*this, content().table().sizable);
    show();
    raise();
    activateWindow();
    const QStringList labels = clickableLabelsInOrder();
    if (!labels.isEmpty()) focusLabel(labels.front(), fromKeyboard ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
    openingStep();
}

void Sheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit backToMainWindow();
        return;
    }
    ElementView::keyPressEvent(event);
}

void Sheet::openingStep() {
    content().openingStep();
    update();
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
    if (!event->spontaneous()) {
        content().clearArcs();
        update();
    }
}

bool Sheet::printTo(QPagedPaintDevice& page) const {
    QPainter painter;
    if (!painter.begin(&page)) return false;
    paintPrintedPage(painter, content());
    return painter.end();
}

void Sheet::printPage() {
    auto* job = new PrintJob(this, [this](QPagedPaintDevice& page) { return printTo(page); });
    connect(job, &PrintJob::finished, this, &Sheet::reportPrintOutcome);
}

// A page that was not printed is never silent: the message says why, in the
// print server's own words where it gave some, and offers the page as a PDF
// file. It blocks this sheet only, and no window while the job is handed over.
void Sheet::reportPrintOutcome(const PrintOutcome& outcome) {
    if (outcome.kind == PrintOutcome::Printed) return;
    const QString problem = notPrintedReason(outcome, tr("the page"));
    // A sheet hidden in the meantime does not hold the message.
    QWidget* owner = isVisible() ? this : nullptr;
    if (outcome.page.isEmpty()) {
        openWarningBox(owner, windowTitle(), problem);
        return;
    }
    QMessageBox* box =
        openWarningBox(owner, windowTitle(), problem + "\n\n" + tr("Save the page as a PDF file instead?"),
                       QMessageBox::Save | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Save);
    const QByteArray page = outcome.page;
    connect(box, &QDialog::finished, this, [this, box, page] {
        if (box->clickedButton() == box->button(QMessageBox::Save)) savePageAsPdf(page);
    });
}

// The page as it was when printing began; a file of the chosen name is
// replaced only by the whole page, or stays as it was.
void Sheet::savePageAsPdf(const QByteArray& page) {
    QWidget* owner = isVisible() ? this : nullptr;
    const QString file = askSaveFileName(owner, tr("Save Page as PDF"), QDir::home().filePath(windowTitle() + ".pdf"),
                                         tr("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    const std::optional<QString> failure = writeFileAtomically(file, [&page](QIODevice& out) {
        // A whole PDF ends with its trailer.
        if (!page.trimmed().endsWith("%%EOF")) return false;
        return out.write(page) == page.size();
    });
    if (!failure) confirmSaved(owner ? owner : QApplication::activeWindow(), file, 1);
    else
        QMessageBox::warning(owner, windowTitle(),
                             tr("The page was not saved as %1: %2.\n\nA file of that name that was there before "
                                "is unchanged.")
                                 .arg(QDir::toNativeSeparators(file), *failure));
}

}  // namespace tarvel
