// The File menu's export and printing of the cutting pattern: the dialog's
// choices, the save dialog, the file it writes, the progress of a tiled PDF
// and its Cancel, the question before printing many pages, and the messages
// when there is nothing to cut or the file cannot be written or printed.
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "export_dialog.h"
#include "page_progress_dialog.h"
#include "pattern_export.h"
#include "pattern_formats.h"
#include "pattern_files.h"
#include "pattern_printing.h"
#include "print_job.h"
#include "small_disk.h"
#include "support.h"

using namespace tarvel;
using tarvel::test::answerSaveDialog;
using tarvel::test::whenModal;

namespace {

// The number of pages and the page size in points of a PDF, as pdfinfo reads them.
QString pdfPagesAndSize(const QString& path) {
    // Returns text such as "67 pages, 595 x 842"; when pdfinfo prints no such lines, the captures
    // are empty and the text says so by its gaps.
    QProcess info;
    info.start("pdfinfo", {path});
    if (!info.waitForFinished(30000)) return "pdfinfo did not finish";
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // pdfinfo prints one "Pages:" line and a "Page size:" line in points, and these patterns take
    // the first number of each.
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(text);
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+(\\d+) x (\\d+) pts").match(text);
    return pages.captured(1) + " pages, " + size.captured(1) + " x " + size.captured(2);
}

// Counts the windows of that kind shown while it lives.
template <typename Window>
struct ShowsOf : QObject {
    int count = 0;
    // The filter watches every object in the application until this object is destroyed, which
    // removes the filter.
    ShowsOf() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // qobject_cast also counts subclasses of Window, and each Show event counts, so a window
        // shown twice counts twice.
        if (event->type() == QEvent::Show && qobject_cast<Window*>(watched)) ++count;
        // Returning false lets every event go on as usual; the filter only counts.
        return false;
    }
};

}  // namespace

// Most cases drive exportCuttingPattern or printCuttingPattern through nested test::whenModal
// handlers, each of which answers the next modal window. Each inner handler is registered before
// the outer dialog is accepted, so it is waiting when the next window opens.
class TestPatternExport : public QObject {
    Q_OBJECT
private slots:
    void dialogOffersFormatsAndAllowance();
    void exportsTheChosenFile_data();
    void exportsTheChosenFile();
    void nothingToCutAtHeightZero_data();
    void nothingToCutAtHeightZero();
    void fileThatCannotBeWrittenIsReported();
    void cancelWritesNothing();
    void exportsTheTiledPdf_data();
    void exportsTheTiledPdf();
    void cancellingTheTiledPdfWritesNothing();
    void fullDiskIsReportedForTheTiledPdf();
    void printDialogAsksOnlyForTheAllowance();
    void printingManyPagesAsksFirst();
    void printingTellsWhyNothingPrinted_data();
    void printingTellsWhyNothingPrinted();
};

void TestPatternExport::dialogOffersFormatsAndAllowance() {
    ExportPatternDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Export Cutting Pattern"));
    QCOMPARE(dialog.formatField()->count(), 3);
    QCOMPARE(dialog.format(), PatternFormat::Svg);
    QDoubleSpinBox* allowance = dialog.seamAllowanceField();
    // The field is in centimetres and the result in millimetres: 1.0 cm gives 10 mm.
    QCOMPARE(allowance->value(), 1.0);
    QCOMPARE(dialog.seamAllowanceMm(), 10);
    QCOMPARE(allowance->minimum(), 0.0);
    QCOMPARE(allowance->maximum(), 5.0);
    QCOMPARE(allowance->decimals(), 1);
    QCOMPARE(allowance->singleStep(), 0.1);
    // 7 is above the maximum of 5.0, so the spin box clamps it and the result is 50 mm.
    allowance->setValue(7);
    QCOMPARE(dialog.seamAllowanceMm(), 50);
    // With one decimal, the spin box rounds 2.34 to 2.3, which gives 23 mm.
    allowance->setValue(2.34);  // millimetre steps only
    QCOMPARE(dialog.seamAllowanceMm(), 23);
    // The hem allowance beside it, by the same rule, 2 cm unless changed.
    QDoubleSpinBox* hem = dialog.hemAllowanceField();
    QCOMPARE(hem->value(), 2.0);
    QCOMPARE(dialog.hemAllowanceMm(), 20);
    QCOMPARE(hem->minimum(), 0.0);
    QCOMPARE(hem->maximum(), 5.0);
    QCOMPARE(hem->decimals(), 1);
    QCOMPARE(hem->suffix(), allowance->suffix());
    // -1 is clamped to the minimum of 0.
    hem->setValue(-1);
    QCOMPARE(dialog.hemAllowanceMm(), 0);
    // 3.47 rounds to 3.5, which gives 35 mm; the seam allowance stays 23 mm, so the two fields are
    // independent.
    hem->setValue(3.47);
    QCOMPARE(dialog.hemAllowanceMm(), 35);
    QCOMPARE(dialog.seamAllowanceMm(), 23);
    dialog.formatField()->setCurrentIndex(1);
    QCOMPARE(dialog.format(), PatternFormat::Dxf);
    // The paper is asked for the tiled PDF only.
    QVERIFY(!dialog.paperField()->isEnabled() && !dialog.orientationField()->isEnabled());
    dialog.formatField()->setCurrentIndex(2);
    QCOMPARE(dialog.format(), PatternFormat::TiledPdf);
    QVERIFY(dialog.paperField()->isEnabled() && dialog.orientationField()->isEnabled());
    QCOMPARE(dialog.paper().size, Paper::A4);  // the tests run in the C locale: metric
    QCOMPARE(dialog.paper().landscape, false);
    // Index 1 of each combo box is Letter and landscape.
    dialog.paperField()->setCurrentIndex(1);
    dialog.orientationField()->setCurrentIndex(1);
    QCOMPARE(dialog.paper().size, Paper::Letter);
    QCOMPARE(dialog.paper().landscape, true);
}

void TestPatternExport::exportsTheChosenFile_data() {
    QTest::addColumn<int>("formatIndex");
    QTest::addColumn<double>("allowanceCm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A name without an extension gets the extension of the chosen format.
    QTest::newRow("SVG, name without extension") << 0 << 1.0 << "kite" << "kite.svg";
    QTest::newRow("DXF, 2 cm") << 1 << 2.0 << "kite.dxf" << "kite.dxf";
    // An extension that does not match the chosen format is kept, and the right one is added after
    // it.
    QTest::newRow("DXF chosen, .svg typed") << 1 << 0.0 << "kite.svg" << "kite.svg.dxf";
}

void TestPatternExport::exportsTheChosenFile() {
    QFETCH(int, formatIndex);
    QFETCH(double, allowanceCm);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    test::whenModal([&](QWidget* modal) {
        auto* choices = qobject_cast<ExportPatternDialog*>(modal);
        QVERIFY2(choices, modal->metaObject()->className());
        choices->formatField()->setCurrentIndex(formatIndex);
        choices->seamAllowanceField()->setValue(allowanceCm);
        // Registered before accept, so this handler answers the save dialog that accepting the
        // choices opens.
        test::whenModal([&](QWidget* next) { answerSaveDialog(next, dir.filePath(typed)); });
        choices->accept();
    });
    exportCuttingPattern(nullptr, 150);
    // Hidden files are listed too, so exactly one file, and no temporary file, may remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    // The allowance in centimetres times 10 gives millimetres, and the hem stays at its 20 mm
    // default.
    const CuttingPattern expected = computeCuttingPattern(computeKiteDimensions(150), int(allowanceCm * 10), 20);
    // The first flag chooses which program reads the file back.
    pattern_files::check(expected, dir.path(), {formatIndex == 0 ? "--svg" : "--dxf", dir.filePath(written)});
}

void TestPatternExport::nothingToCutAtHeightZero_data() {
    // Both menu commands start the same way, each under its own title.
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QString>("expectedTitle");
    QTest::newRow("export") << false << "Export Cutting Pattern";
    QTest::newRow("print") << true << "Print Cutting Pattern";
}

void TestPatternExport::nothingToCutAtHeightZero() {
    QFETCH(bool, printing);
    QFETCH(QString, expectedTitle);
    QString title, text;
    int boxes = 0;
    test::whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        ++boxes;
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    if (printing) printCuttingPattern(nullptr, 0);
    else exportCuttingPattern(nullptr, 0);
    // Exactly one message is shown, and nothing after it.
    QCOMPARE(boxes, 1);
    QCOMPARE(title, expectedTitle);
    QCOMPARE(text, QString("There is nothing to cut at height 0"));
}

void TestPatternExport::fileThatCannotBeWrittenIsReported() {
    QTemporaryDir dir;
    const QString path = dir.filePath("no-such-folder/kite.svg");
    QString text;
    // Three handlers, nested in order: the choices dialog, then the save dialog, then the error
    // message.
    test::whenModal([&](QWidget* choices) {
        test::whenModal([&](QWidget* files) {
            test::whenModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY2(box, modal->metaObject()->className());
                text = box->text();
                box->accept();
            });
            // The save dialog itself refuses a missing folder; the folder
            // goes away after the dialog has accepted the name.
            QDir(dir.path()).mkdir("no-such-folder");
            answerSaveDialog(files, path);
            QDir(dir.path()).rmdir("no-such-folder");
        });
        static_cast<QDialog*>(choices)->accept();
    });
    exportCuttingPattern(nullptr, 150);
    // The message names the path and then the system's text for the failed write.
    QCOMPARE(text, "Could not write " + path + ": No such file or directory");
    // Nothing is left behind, not even the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestPatternExport::cancelWritesNothing() {
    // The save dialog would suggest this file.
    const QString suggested = QDir::home().filePath("tarvel-pattern-150cm.svg");
    // The file may already exist in the home folder, so the check only asks that its presence does
    // not change.
    const bool existed = QFile::exists(suggested);
    // Cancelled at the first dialog, then at the save dialog.
    test::whenModal([](QWidget* choices) { static_cast<QDialog*>(choices)->reject(); });
    exportCuttingPattern(nullptr, 150);
    // Second run: the choices are accepted and the save dialog is rejected.
    test::whenModal([](QWidget* choices) {
        test::whenModal([](QWidget* files) { static_cast<QDialog*>(files)->reject(); });
        static_cast<QDialog*>(choices)->accept();
    });
    exportCuttingPattern(nullptr, 150);
    QCOMPARE(QFile::exists(suggested), existed);
    // Neither run leaves a modal window open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestPatternExport::exportsTheTiledPdf_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("read");
    // Index 0 of each field is A4 and portrait, and pdfinfo gives A4 as 595 x 842 points.
    QTest::newRow("A4 portrait") << 0 << 0 << "67 pages, 595 x 842";
    // Letter landscape is 792 wide by 612 high, and this paper takes 73 pages for the same 150 cm
    // kite.
    QTest::newRow("Letter landscape") << 1 << 1 << "73 pages, 792 x 612";
}

void TestPatternExport::exportsTheTiledPdf() {
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QString, read);
    QTemporaryDir dir;
    test::whenModal([&](QWidget* modal) {
        auto* choices = qobject_cast<ExportPatternDialog*>(modal);
        QVERIFY2(choices, modal->metaObject()->className());
        choices->formatField()->setCurrentIndex(2);
        choices->paperField()->setCurrentIndex(paper);
        choices->orientationField()->setCurrentIndex(orientation);
        // "kite" with no extension is written as kite.pdf.
        test::whenModal([&](QWidget* next) { answerSaveDialog(next, dir.filePath("kite")); });
        choices->accept();
    });
    exportCuttingPattern(nullptr, 150);
    QCOMPARE(test::entries(dir.path()), QStringList{"kite.pdf"});
    QCOMPARE(pdfPagesAndSize(dir.filePath("kite.pdf")), read);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestPatternExport::cancellingTheTiledPdfWritesNothing() {
    QTemporaryDir dir;
    bool cancelled = false;
    // The largest kite: some 1700 pages, so that Cancel comes before the end.
    test::whenModal([&](QWidget* choices) {
        qobject_cast<ExportPatternDialog*>(choices)->formatField()->setCurrentIndex(2);
        test::whenModal([&](QWidget* files) {
            // Registered before the save dialog is answered, so it is waiting when the progress
            // dialog of the PDF appears; it sets cancelled once it has clicked Cancel.
            test::cancelProgressWhenShown(&cancelled);
            answerSaveDialog(files, dir.filePath("kite.pdf"));
        });
        static_cast<QDialog*>(choices)->accept();
    });
    exportCuttingPattern(nullptr, 800);
    QVERIFY(cancelled);
    // No message, and no file (nor a temporary one).
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(test::entries(dir.path()), QStringList());
}

void TestPatternExport::fullDiskIsReportedForTheTiledPdf() {
    QTemporaryDir dir;
    // A 64 KiB file system fills long before the PDF is complete.
    test::SmallDisk disk(dir.path(), "64k");
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = dir.filePath("kite.pdf");
    QString text;
    test::whenModal([&](QWidget* choices) {
        qobject_cast<ExportPatternDialog*>(choices)->formatField()->setCurrentIndex(2);
        test::whenModal([&](QWidget* files) {
            // The progress dialog may show first, for as long as writing takes.
            test::whenModal<QMessageBox>(
                [&](QMessageBox* box) {
                    text = box->text();
                    box->accept();
                },
                30000);
            answerSaveDialog(files, path);
        });
        static_cast<QDialog*>(choices)->accept();
    });
    exportCuttingPattern(nullptr, 150);
    // The message ends with the system's text for a full disk.
    QCOMPARE(text, "Could not write " + path + ": No space left on device");
    // The partly written file is removed.
    QCOMPARE(test::entries(dir.path()), QStringList());
}

void TestPatternExport::printDialogAsksOnlyForTheAllowance() {
    // For printing, the dialog shows the allowance rows and hides the format, paper and
    // orientation rows.
    ExportPatternDialog dialog(nullptr, ExportPatternDialog::Purpose::Print);
    QCOMPARE(dialog.windowTitle(), QString("Print Cutting Pattern"));
    auto* form = dialog.findChild<QFormLayout*>();
    QVERIFY(form);
    QVERIFY(form->isRowVisible(dialog.seamAllowanceField()));
    QVERIFY(form->isRowVisible(dialog.hemAllowanceField()));
    for (QWidget* field : {static_cast<QWidget*>(dialog.formatField()), static_cast<QWidget*>(dialog.paperField()),
                           static_cast<QWidget*>(dialog.orientationField())})
        QVERIFY(!form->isRowVisible(field));
}

void TestPatternExport::printingManyPagesAsksFirst() {
    QWidget window;
    window.show();
    QString question;
    test::whenModal([&](QWidget* choices) {
        test::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY2(box, modal->metaObject()->className());
            question = box->text();
            // Answering No must stop the printing before any print job is made.
            box->button(QMessageBox::No)->click();
        });
        static_cast<QDialog*>(choices)->accept();
    });
    printCuttingPattern(&window, 800);
    // The count on the paper of the region the tests run in (metric: A4).
    QCOMPARE(question, QString("The cutting pattern takes 1706 pages on A4 paper. Print all 1706 pages?"));
    // No PrintJob child was created under the window.
    QCOMPARE(window.findChild<PrintJob*>(), nullptr);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestPatternExport::printingTellsWhyNothingPrinted_data() {
    QTest::addColumn<bool>("printerSetUp");
    QTest::addColumn<QString>("message");
    QTest::newRow("no printer set up")
        << false
        << QString("No printer is set up on this computer, so the cutting pattern was not printed. "
                   "Export Cutting Pattern… saves it as a tiled PDF to print elsewhere.");
    QTest::newRow("a printer set up, the print server not running")
        << true
        << QString("The print server is not running, so the cutting pattern was not printed. To start it, run: "
                   "sudo service cups start\n\nExport Cutting Pattern… saves it as a tiled PDF to print elsewhere.");
}

// No print server answers here, whatever the machine has; whether a printer
// is set up is read from a configuration folder of the test's own.
void TestPatternExport::printingTellsWhyNothingPrinted() {
    QFETCH(bool, printerSetUp);
    QFETCH(QString, message);
    QTemporaryDir configuration;
    QVERIFY(configuration.isValid());
    if (printerSetUp) {
        // A folder holding a PPD file with only its header stands for a printer that has been set
        // up.
        QVERIFY(QDir(configuration.path()).mkpath("ppd"));
        QFile driver(configuration.filePath("ppd/PDF.ppd"));
        QVERIFY(driver.open(QIODevice::WriteOnly));
        driver.write("*PPD-Adobe: \"4.3\"\n");
    }
    // CUPS reads its configuration from this folder instead of the machine's own.
    qputenv("CUPS_SERVERROOT", configuration.path().toLocal8Bit());
    // CUPS is pointed at a socket that does not exist, so no print server answers.
    qputenv("CUPS_SERVER", QDir::temp().filePath("tarvel-no-such-print-server.sock").toLocal8Bit());
    QWidget window;
    window.show();
    // Any drawing of the pages would show its progress.
    PageProgressDialog::setShownAfterMs(0);
    // Counts every progress dialog shown while the printing runs.
    ShowsOf<QProgressDialog> progress;
    // 67 pages: printed without asking.
    test::whenModal([](QWidget* choices) { static_cast<QDialog*>(choices)->accept(); });
    printCuttingPattern(&window, 150);
    QMessageBox* box = nullptr;
    // The message is a child of the window and comes later, so the check retries for up to 15 s.
    QTRY_VERIFY_WITH_TIMEOUT((box = window.findChild<QMessageBox*>()) != nullptr, 15000);
    QCOMPARE(box->text(), message);
    // Told before a page was drawn for no printer.
    QCOMPARE(progress.count, 0);
    box->accept();
    // The static delay and the configuration folder are restored for the tests that follow.
    PageProgressDialog::setShownAfterMs(PageProgressDialog::usualShownAfterMs);
    qunsetenv("CUPS_SERVERROOT");
}

QTEST_MAIN(TestPatternExport)
#include "test_pattern_export.moc"
