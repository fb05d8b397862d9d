// The progress of a long job: its count shown a few times a second, not at
// every page (each change is an event a screen reader must work through),
// always ending on the last page; its bar named; Cancel reached by Tab and
// Escape.
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include "page_progress_dialog.h"

using namespace tarvel;

// Each private slot is one Qt Test case; a slot ending in _data fills the rows that QFETCH reads
// in the slot of the same name, so each row runs the test once.
class TestPageProgress : public QObject {
    Q_OBJECT
private slots:
    void countIsShownAFewTimesASecond_data();
    void countIsShownAFewTimesASecond();
    void barIsNamed();
    void cancelIsReachedByTabAndEscape_data();
    void cancelIsReachedByTabAndEscape();
};

void TestPageProgress::countIsShownAFewTimesASecond_data() {
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("msPerPage");
    // 1706 pages with no sleep go by far faster than one update interval per page, so nearly every
    // pageDone call must leave the bar as it is.
    QTest::newRow("the largest kite, written fast") << 1706 << 0;
    // 40 pages of 30 ms take about 1.2 s, long enough for several timed counts, so the lower bound
    // at the end can check that the bar kept moving.
    QTest::newRow("slow pages") << 40 << 30;
}

// As many counts as quarter seconds went by, and the last page.
void TestPageProgress::countIsShownAFewTimesASecond() {
    QFETCH(int, pageCount);
    QFETCH(int, msPerPage);
    QWidget window;
    window.show();
    // The delay is static and shared by every dialog, so it is set to zero for this test and
    // restored after the block.
    PageProgressDialog::setShownAfterMs(0);
    QElapsedTimer clock;
    clock.start();
    QList<int> shown;
    QStringList labels;
    {
        // The inner block ends the dialog's life before the lists are read, so every value it
        // shows up to its end is recorded.
        PageProgressDialog progress(&window, "Export Cutting Pattern", "Writing page %1 of %2…", pageCount);
        auto* dialog = window.findChild<QProgressDialog*>();
        QVERIFY(dialog);
        // With auto-reset on, the dialog would reset itself when the bar reaches its maximum, and
        // the last recorded value would not be the last page.
        dialog->setAutoReset(false);
        // Every change of the bar's value is one event a screen reader must handle, so each is
        // recorded together with the label at that moment.
        connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, this, [&](int value) {
            shown << value;
            labels << dialog->labelText();
        });
        for (int page = 1; page <= pageCount; ++page) {
            if (msPerPage) QTest::qSleep(msPerPage);
            QVERIFY(progress.pageDone(page, pageCount));
        }
    }
    PageProgressDialog::setShownAfterMs(PageProgressDialog::usualShownAfterMs);
    // The elapsed time counted in update intervals: 1200 ms at a quarter-second interval of 250 ms
    // gives 4.
    const qint64 quarters = clock.elapsed() / PageProgressDialog::updateIntervalMs;
    // The extra two allow for the first count and the forced last one beyond the timed ones.
    QVERIFY2(shown.size() <= quarters + 2, qPrintable(QString("%1 counts in %2 ms").arg(shown.size()).arg(clock.elapsed())));
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.last(), pageCount);
    QCOMPARE(labels.last(), QString("Writing page %1 of %1…").arg(pageCount));
    // Only the slow row is checked from below, because the fast row may finish within a single
    // interval.
    if (msPerPage) QVERIFY2(shown.size() >= quarters - 1, "the count stood still");
}

void TestPageProgress::barIsNamed() {
    QWidget window;
    PageProgressDialog progress(&window, "Print Cutting Pattern", "Drawing page %1 of %2 for the printer…", 10);
    auto* bar = window.findChild<QProgressBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->accessibleName(), QString("Pages done"));
}

void TestPageProgress::cancelIsReachedByTabAndEscape_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Tab, Space on Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestPageProgress::cancelIsReachedByTabAndEscape() {
    QFETCH(bool, escape);
    QWidget window;
    window.show();
    PageProgressDialog::setShownAfterMs(0);
    PageProgressDialog progress(&window, "Export Cutting Pattern", "Writing page %1 of %2…", 100);
    // The delay is restored at once, since the test then expects this dialog, built with a zero
    // delay, to become visible.
    PageProgressDialog::setShownAfterMs(PageProgressDialog::usualShownAfterMs);
    auto* dialog = window.findChild<QProgressDialog*>();
    // pageDone(1, 100) is called again on each retry until the dialog has shown.
    QTRY_VERIFY(progress.pageDone(1, 100) && dialog->isVisible());
    // The key clicks go to the focused widget, so the dialog must be the active window first.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    if (escape) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        // A single Tab from the first focused widget must land on Cancel.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cancel);
        QTest::keyClick(cancel, Qt::Key_Space);
    }
    // Once cancelled, pageDone reports false for the next page.
    QVERIFY(!progress.pageDone(2, 100));
}

QTEST_MAIN(TestPageProgress)
#include "test_page_progress.moc"
