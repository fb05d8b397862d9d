#include "page_progress_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <functional>
#include <utility>

#include "window_announcement.h"

namespace tarvel {

namespace {

int shownAfterMs = PageProgressDialog::usualShownAfterMs;

// Calls `shown` once, as the dialog first shows: before a key the user
// typed meanwhile can cancel it.
class FirstShow : public QObject {
public:
    FirstShow(QWidget* dialog, std::function<void()> shown) : QObject(dialog), shown_(std::move(shown)) {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && shown_) std::exchange(shown_, nullptr)();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> shown_;
};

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
    new FirstShow(dialog_.get(), [this] { announceJob(); });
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
    return !dialog_->wasCanceled();
}

void PageProgressDialog::announceJob() {
    const QString job = QCoreApplication::translate("PageProgressDialog", "%1, %2 pages. Escape cancels.")
                            .arg(dialog_->windowTitle())
                            .arg(dialog_->maximum());
    announceInWindow(parent_ ? parent_.data() : dialog_.get(), job);
}

void PageProgressDialog::show(int pagesDone, int pageCount) {
    dialog_->setMaximum(pageCount);
    dialog_->setLabelText(doing_.arg(pagesDone).arg(pageCount));
    // A modal progress dialog handles the user's clicks while it is told.
    dialog_->setValue(pagesDone);
}

}  // namespace tarvel
