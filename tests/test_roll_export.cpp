// The export and print dialog's roll of cloth: off unless chosen, its width
// in whole centimetres, reached by Tab, the cloth to buy shown for the
// choices made, and the file written laid out on that roll.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "cloth_on_roll.h"
#include "export_dialog.h"
#include "pattern_export.h"
#include "pattern_files.h"
#include "roll_cloth_label.h"
#include "roll_layout.h"
#include "support.h"

using namespace tarvel;

class TestRollExport : public QObject {
    Q_OBJECT
private slots:
    void rollIsOffUnlessChosen_data();
    void rollIsOffUnlessChosen();
    void clothFollowsTheChoices_data();
    void clothFollowsTheChoices();
    void tabReachesTheRoll();
    void exportsLaidOutOnTheRoll();
};

void TestRollExport::rollIsOffUnlessChosen_data() {
    QTest::addColumn<int>("purpose");
    // The purpose goes through the data table as an int and is cast back to the enum when the
    // dialog is built.
    QTest::newRow("export") << int(ExportPatternDialog::Purpose::Export);
    QTest::newRow("print") << int(ExportPatternDialog::Purpose::Print);
}

void TestRollExport::rollIsOffUnlessChosen() {
    QFETCH(int, purpose);
    ExportPatternDialog dialog(nullptr, ExportPatternDialog::Purpose(purpose), 150);
    auto* form = dialog.findChild<QFormLayout*>();
    // The roll rows are visible for both purposes, even while the roll is off.
    QVERIFY(form && form->isRowVisible(dialog.onRollField()) && form->isRowVisible(dialog.rollWidthField()));
    QCOMPARE(dialog.onRollField()->text(), QString("Lay out on a &roll"));
    QVERIFY(!dialog.onRollField()->isChecked());
    // The field already shows 150, but rollWidthCm reports 0 while the box is unchecked.
    QCOMPARE(dialog.rollWidthCm(), 0);
    QSpinBox* width = dialog.rollWidthField();
    QVERIFY(!width->isEnabled());
    QCOMPARE(width->value(), 150);
    QCOMPARE(width->minimum(), 50);
    QCOMPARE(width->maximum(), 320);
    // The width shares the seam allowance field's suffix, so both show the same unit.
    QCOMPARE(width->suffix(), dialog.seamAllowanceField()->suffix());
    QCOMPARE(width->accessibleName(), QString("Roll width"));
    QCOMPARE(dialog.clothLine()->text(), QString());
    dialog.onRollField()->setChecked(true);
    QVERIFY(width->isEnabled());
    QCOMPARE(dialog.rollWidthCm(), 150);
    // 400 exceeds the maximum, so the spin box clamps it and rollWidthCm gives 320.
    width->setValue(400);
    QCOMPARE(dialog.rollWidthCm(), 320);
    dialog.onRollField()->setChecked(false);
    QVERIFY(!width->isEnabled());
    QCOMPARE(dialog.rollWidthCm(), 0);
    // QTRY waits, since the cloth line may clear only after a delayed update rather than at once.
    QTRY_COMPARE(dialog.clothLine()->text(), QString());
}

void TestRollExport::clothFollowsTheChoices_data() {
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("seamCm");
    QTest::newRow("150 cm on 150 cm") << 150.0 << 150 << 1.0;
    QTest::newRow("250 cm on 137 cm, triangles in parts") << 250.0 << 137 << 1.0;
    QTest::newRow("100 cm on 160 cm, 2 cm seams") << 100.0 << 160 << 2.0;
}

void TestRollExport::clothFollowsTheChoices() {
    QFETCH(double, height);
    QFETCH(int, width);
    QFETCH(double, seamCm);
    ExportPatternDialog dialog(nullptr, ExportPatternDialog::Purpose::Export, height);
    // The seam and width are set before the box is checked, so the line's search starts from the
    // final choices.
    dialog.seamAllowanceField()->setValue(seamCm);
    dialog.rollWidthField()->setValue(width);
    dialog.onRollField()->setChecked(true);
    // The expected layout is computed apart from the dialog; int(seamCm * 10) passes 10 for 1.0 cm
    // and 20 for 2.0 cm.
    const CuttingPattern laidOut =
        layOutOnRoll(computeCuttingPattern(computeKiteDimensions(height), int(seamCm * 10), 20), width);
    const QString cloth = QString::fromStdString(clothOnRollText(laidOut));
    // While the search lasts longer than 0.2 s the line says it is under way.
    QTest::qWait(300);
    if (dialog.clothLine()->searching())
        QCOMPARE(dialog.clothLine()->text(), QString("Laying the pieces out on the roll…"));
    // The search may take up to 10 seconds before the line shows the expected cloth.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.clothLine()->text(), cloth, 10000);
    // The text must end with the roll width and the percent used, both taken from the same
    // independent layout.
    QVERIFY(cloth.startsWith("Cloth: ") && cloth.endsWith(QString(" of a %1 cm roll (%2 % used)")
                                                              .arg(width)
                                                              .arg(percentOfRollUsed(laidOut))));
}

// From the hem allowance Tab goes to the check box (the paper is not asked
// for an SVG), and once it is checked on to the roll's width.
void TestRollExport::tabReachesTheRoll() {
    ExportPatternDialog dialog(nullptr, ExportPatternDialog::Purpose::Export, 150);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus starts at the hem allowance, so the Tab that follows tests the order of the roll's
    // fields.
    dialog.hemAllowanceField()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.onRollField()));
    QTest::keyClick(dialog.onRollField(), Qt::Key_Space);
    QVERIFY(dialog.onRollField()->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.rollWidthField()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // One Up press steps the width from 150 to 151.
    QCOMPARE(dialog.rollWidthCm(), 151);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.clothLine()->text().contains("of a 151 cm roll"), 10000);
}

void TestRollExport::exportsLaidOutOnTheRoll() {
    QTemporaryDir dir;
    // The handler is registered before exportCuttingPattern opens the dialog. The file dialog's
    // handler is nested and registered before choices->accept, so it is ready when the dialog it
    // answers opens.
    test::whenModal([&](QWidget* modal) {
        auto* choices = qobject_cast<ExportPatternDialog*>(modal);
        QVERIFY2(choices, modal->metaObject()->className());
        // Index 1 is the DXF entry of the format box.
        choices->formatField()->setCurrentIndex(1);  // DXF
        choices->onRollField()->setChecked(true);
        choices->rollWidthField()->setValue(137);
        test::whenModal([&](QWidget* next) {
            auto* files = qobject_cast<QFileDialog*>(next);
            QVERIFY(files);
            files->findChild<QLineEdit*>("fileNameEdit")->setText(dir.filePath("kite.dxf"));
            static_cast<QDialog*>(files)->accept();
        });
        choices->accept();
    });
    exportCuttingPattern(nullptr, 200);
    const CuttingPattern expected = layOutOnRoll(computeCuttingPattern(computeKiteDimensions(200), 10, 20), 137);
    // At 200 cm on a 137 cm roll, some pieces must be split; otherwise the file would not show
    // that the roll was used.
    QVERIFY(expected.piecesSplit > 0);
    // The written DXF is checked against the layout that layOutOnRoll produces independently.
    pattern_files::check(expected, dir.path(), {"--dxf", dir.filePath("kite.dxf")});
}

QTEST_MAIN(TestRollExport)
#include "test_roll_export.moc"
