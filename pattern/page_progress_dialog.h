#pragma once
// A progress dialog over the pages of a long job, with its page count and
// Cancel (also Escape); it appears only once the job has taken a moment.
// It shows the count a few times a second, not at every page: each change
// is an event for a screen reader, and one per page (some 1700 for the
// largest kite) kept Orca busy, deaf to the user's keys, for a minute or
// more after the job. When it appears, the window it belongs to announces
// the job once ("Export Cutting Pattern, 1706 pages. Escape cancels."): the
// largest job takes a second or two, often over before a screen reader has
// come to the dialog itself.

#include <QElapsedTimer>
#include <QPointer>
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
    // The least time between two changes of the count shown; the last page
    // is always shown.
    static constexpr int updateIntervalMs = 250;

private:
    void show(int pagesDone, int pageCount);
    void announceJob();

    QPointer<QWidget> parent_;
    std::unique_ptr<QProgressDialog> dialog_;
    QString doing_;
    QElapsedTimer sinceShown_;
};

}  // namespace tarvel
