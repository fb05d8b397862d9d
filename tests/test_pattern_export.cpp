// The File menu's export: the dialog's choices, the save dialog, the file
// it writes, and the messages when there is nothing to cut or the file
// cannot be written.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "export_dialog.h"
#include "pattern_export.h"
#include "pattern_files.h"

using namespace tarvel;

namespace {

// Calls `act` with the next modal window as soon as it is shown: the
// dialogs run their own event loops, so the test acts from a timer.
void whenModal(const std::function<void(QWidget*)>& act) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 500) return;
        poll->stop();
        poll->deleteLater();
        if (modal) act(modal);
    });
    poll->start(10);
}

// The file dialog's answer: `path`, typed into it.
void answerSaveDialog(QWidget* modal, const QString& path) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(files, modal->metaObject()->className());
    QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
    // Typed into the name field, as a user does.
    auto* name = files->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(path);
    static_cast<QDialog*>(files)->accept();  // public in QDialog, QFileDialog's own runs
}

}  // namespace

class PatternExportTest : public QObject {
    Q_OBJECT
private slots:
    void dialogOffersFormatsAndAllowance();
    void exportsTheChosenFile_data();
    void exportsTheChosenFile();
    void nothingToCutAtHeightZero();
    void fileThatCannotBeWrittenIsReported();
    void cancelWritesNothing();
};

void PatternExportTest::dialogOffersFormatsAndAllowance() {
    ExportPatternDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Export Cutting Pattern"));
    QCOMPARE(dialog.formatField()->count(), 2);
    QCOMPARE(dialog.format(), PatternFormat::Svg);
    QDoubleSpinBox* allowance = dialog.seamAllowanceField();
    QCOMPARE(allowance->value(), 1.0);
    QCOMPARE(dialog.seamAllowanceMm(), 10);
    QCOMPARE(allowance->minimum(), 0.0);
    QCOMPARE(allowance->maximum(), 5.0);
    QCOMPARE(allowance->decimals(), 1);
    QCOMPARE(allowance->singleStep(), 0.1);
    allowance->setValue(7);
    QCOMPARE(dialog.seamAllowanceMm(), 50);
    allowance->setValue(2.34);  // millimetre steps only
    QCOMPARE(dialog.seamAllowanceMm(), 23);
    dialog.formatField()->setCurrentIndex(1);
    QCOMPARE(dialog.format(), PatternFormat::Dxf);
}

void PatternExportTest::exportsTheChosenFile_data() {
    QTest::addColumn<int>("formatIndex");
    QTest::addColumn<double>("allowanceCm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("SVG, name without extension") << 0 << 1.0 << "kite" << "kite.svg";
    QTest::newRow("DXF, 2 cm") << 1 << 2.0 << "kite.dxf" << "kite.dxf";
    QTest::newRow("DXF chosen, .svg typed") << 1 << 0.0 << "kite.svg" << "kite.svg.dxf";
}

void PatternExportTest::exportsTheChosenFile() {
    QFETCH(int, formatIndex);
    QFETCH(double, allowanceCm);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    whenModal([&](QWidget* modal) {
        auto* choices = qobject_cast<ExportPatternDialog*>(modal);
        QVERIFY2(choices, modal->metaObject()->className());
        choices->formatField()->setCurrentIndex(formatIndex);
        choices->seamAllowanceField()->setValue(allowanceCm);
        whenModal([&](QWidget* next) { answerSaveDialog(next, dir.filePath(typed)); });
        choices->accept();
    });
    exportCuttingPattern(nullptr, 150);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    const CuttingPattern expected = computeCuttingPattern(computeKiteDimensions(150), int(allowanceCm * 10));
    pattern_files::check(expected, dir.path(), {formatIndex == 0 ? "--svg" : "--dxf", dir.filePath(written)});
}

void PatternExportTest::nothingToCutAtHeightZero() {
    QString title, text;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    exportCuttingPattern(nullptr, 0);
    QCOMPARE(title, QString("Export Cutting Pattern"));
    QCOMPARE(text, QString("There is nothing to cut at height 0"));
}

void PatternExportTest::fileThatCannotBeWrittenIsReported() {
    QTemporaryDir dir;
    const QString path = dir.filePath("no-such-folder/kite.svg");
    QString text;
    whenModal([&](QWidget* choices) {
        whenModal([&](QWidget* files) {
            whenModal([&](QWidget* modal) {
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
    QCOMPARE(text, "Could not write " + path + ": No such file or directory");
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void PatternExportTest::cancelWritesNothing() {
    // The save dialog would suggest this file.
    const QString suggested = QDir::home().filePath("tarvel-pattern-150cm.svg");
    const bool existed = QFile::exists(suggested);
    // Cancelled at the first dialog, then at the save dialog.
    whenModal([](QWidget* choices) { static_cast<QDialog*>(choices)->reject(); });
    exportCuttingPattern(nullptr, 150);
    whenModal([](QWidget* choices) {
        whenModal([](QWidget* files) { static_cast<QDialog*>(files)->reject(); });
        static_cast<QDialog*>(choices)->accept();
    });
    exportCuttingPattern(nullptr, 150);
    QCOMPARE(QFile::exists(suggested), existed);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(PatternExportTest)
#include "test_pattern_export.moc"
