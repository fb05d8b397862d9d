#pragma once
// A progress dialog over the pages of a long job, with its page count and
// Cancel; it appears only once the job has taken a moment.

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace tarvel {

class PageProgressDialog {
public:
    // `doing` holds %1 for the pages done and %2 for all of them.
    PageProgressDialog(QWidget* parent, const QString& title, const QString& doing, int pageCount);
    ~PageProgressDialog();
    // Shows the progress and lets the user act; false once Cancel was pressed.
    bool pageDone(int pagesDone, int pageCount);

    // How long a job runs before its progress appears. A fast
    // machine writes even the largest pattern sooner; tests that press
    // Cancel set 0 so that there is always a dialog to press it on.
    static constexpr int usualShownAfterMs = 500;
    static void setShownAfterMs(int ms);

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QString doing_;
};

}  // namespace tarvel
