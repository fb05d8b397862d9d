#include "page_progress_dialog.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>

#include "window_announcement.h"

namespace tarvel {

namespace {
int shownAfterMs = PageProgressDialog::usualShownAfterMs;
}  // namespace

void PageProgressDialog::setShownAfterMs(int ms) { shownAfterMs = ms; }

PageProgressDialog::PageProgressDialog(QWidget* parent, const QString& title, const QString& doing, int pageCount)
    : parent_(parent), dialog_(std::make_unique<QProgressDialog>(parent)), doing_(doing) {
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::WindowModal);
    // A screen reader names the bar by what it counts.
    auto* bar = new QProgressBar(dialog_.get());
    bar->setAccessibleName(QCoreApplication::translate("PageProgressDialog", "Pages done"));
    dialog_->setBar(bar);
    dialog_->setRange(0, pageCount);
    dialog_->setLabelText(doing_.arg(0).arg(pageCount));
    // Shown only when the pages take a while: a short pattern just appears.
    dialog_->setMinimumDuration(shownAfterMs);
    dialog_->setValue(0);
    sinceShown_.start();
}

PageProgressDialog::~PageProgressDialog() = default;

bool PageProgressDialog::pageDone(int pagesDone, int pageCount) {
    if (pagesDone >= pageCount || sinceShown_.hasExpired(updateIntervalMs)) {
        show(pagesDone, pageCount);
        sinceShown_.start();
    } else if (dialog_->isVisible()) {
        // Cancel and Escape act between the counts shown too.
        QCoreApplication::processEvents();
    }
    announceOnceVisible(pageCount);
    return !dialog_->wasCanceled();
}

void PageProgressDialog::announceOnceVisible(int pageCount) {
    if (announced_ || !dialog_->isVisible()) return;
    announced_ = true;
    const QString job = QCoreApplication::translate("PageProgressDialog", "%1, %2 pages. Escape cancels.")
                            .arg(dialog_->windowTitle())
                            .arg(pageCount);
    announceInWindow(parent_ ? parent_.data() : dialog_.get(), job);
}

void PageProgressDialog::show(int pagesDone, int pageCount) {
    dialog_->setMaximum(pageCount);
    dialog_->setLabelText(doing_.arg(pagesDone).arg(pageCount));
    // A modal progress dialog handles the user's clicks while it is told.
    dialog_->setValue(pagesDone);
}

}  // namespace tarvel
