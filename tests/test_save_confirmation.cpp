// A written file is confirmed in speech, in the window the user comes back
// to; a cancelled or failed save is not (its failure has its message box).
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "export_dialog.h"
#include "page_progress_dialog.h"
#include "pattern_export.h"
#include "save_confirmation.h"
#include "save_plan_as_pdf.h"
#include "support.h"

using namespace tarvel;
using tarvel::test::answerSaveDialog;

namespace {

// Chooses the format, then answers the save dialog with `path`; with
// `cancel`, presses Cancel on the progress. `named` runs once the save
// dialog has taken the name.
void answerExport(int formatIndex, const QString& path, bool cancel, const std::function<void()>& named) {
    test::whenModal([=](QWidget* choices) {
        qobject_cast<ExportPatternDialog*>(choices)->formatField()->setCurrentIndex(formatIndex);
        test::whenModal([=](QWidget* files) {
            if (cancel) test::cancelProgressWhenShown();
            answerSaveDialog(files, path);
            named();
        });
        static_cast<QDialog*>(choices)->accept();
    });
}

}  // namespace

class TestSaveConfirmation : public QObject {
    Q_OBJECT
private slots:
    void savedText_data();
    void savedText();
    void exportIsConfirmed_data();
    void exportIsConfirmed();
    void planIsConfirmed();
};

void TestSaveConfirmation::savedText_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("text");
    QTest::newRow("a drawing") << "/home/kim/kite-150.svg" << 0 << "Saved kite-150.svg";
    QTest::newRow("one page") << "/tmp/Tarvel - Sail Layout.pdf" << 1 << "Saved Tarvel - Sail Layout.pdf, 1 page";
    QTest::newRow("many pages") << "kite.pdf" << 1706 << "Saved kite.pdf, 1706 pages";
}

void TestSaveConfirmation::savedText() {
    QFETCH(QString, path);
    QFETCH(int, pages);
    QFETCH(QString, text);
    QCOMPARE(tarvel::savedText(path, pages), text);
}

void TestSaveConfirmation::exportIsConfirmed_data() {
    QTest::addColumn<int>("formatIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("heightCm");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("SVG") << 0 << "kite.svg" << 150.0 << false << QStringList{"Saved kite.svg"};
    QTest::newRow("DXF") << 1 << "kite.dxf" << 150.0 << false << QStringList{"Saved kite.dxf"};
    // 150 cm on A4 portrait: the count pdfinfo reads in test_pattern_export.
    QTest::newRow("tiled PDF") << 2 << "kite.pdf" << 150.0 << false << QStringList{"Saved kite.pdf, 67 pages"};
    // The largest kite, whose pages take long enough to be cancelled.
    // Its progress is announced as it shows, and nothing more.
    QTest::newRow("tiled PDF cancelled") << 2 << "kite.pdf" << 800.0 << true
                                         << QStringList{"Export Cutting Pattern, 1706 pages. Escape cancels."};
    QTest::newRow("folder missing") << 0 << "no-such-folder/kite.svg" << 150.0 << false << QStringList{};
}

// The confirmation goes with the window the command was started from.
void TestSaveConfirmation::exportIsConfirmed() {
    QFETCH(int, formatIndex);
    QFETCH(QString, name);
    QFETCH(double, heightCm);
    QFETCH(bool, cancel);
    QFETCH(QStringList, told);
    if (QGuiApplication::platformName() == "offscreen") QSKIP("needs the accessibility bus (desktop_atspi.sh)");
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bus did not switch Qt's bridge on");
    QTemporaryDir dir;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    test::NotificationListener listener;
    // The folder goes away after the save dialog has accepted the name: the
    // failure has its message box, closed here.
    const bool fails = name.startsWith("no-such-folder");
    if (fails) QDir(dir.path()).mkdir("no-such-folder");
    answerExport(formatIndex, dir.filePath(name), cancel, [&] {
        if (!fails) return;
        QDir(dir.path()).rmdir("no-such-folder");
        test::whenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
    });
    exportCuttingPattern(&window, heightCm);
    QTest::qWait(saveConfirmationDelayMs + 500);
    listener.stop();
    QStringList messages;
    for (const test::NotificationListener::Heard& n : listener.heard()) {
        // A slow machine may show the progress of a short export too.
        if (!cancel && n.message.endsWith("Escape cancels.")) continue;
        messages << n.message;
        QCOMPARE(n.window, &window);
    }
    QCOMPARE(messages, told);
}

void TestSaveConfirmation::planIsConfirmed() {
    if (QGuiApplication::platformName() == "offscreen") QSKIP("needs the accessibility bus (desktop_atspi.sh)");
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bus did not switch Qt's bridge on");
    QTemporaryDir dir;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    test::NotificationListener listener;
    test::whenModal([&](QWidget* files) { answerSaveDialog(files, dir.filePath("plan")); });
    savePlanAsPdf(&window, 150);
    QTest::qWait(saveConfirmationDelayMs + 500);
    listener.stop();
    QCOMPARE(listener.heard().size(), std::size_t(1));
    QCOMPARE(listener.heard().front().message, QString("Saved plan.pdf, 8 pages"));
    QVERIFY(QFileInfo::exists(dir.filePath("plan.pdf")));
}

QTEST_MAIN(TestSaveConfirmation)
#include "test_save_confirmation.moc"
