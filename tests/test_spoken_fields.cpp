// What a screen reader hears of the dialogs' fields: a drop-down list's
// label and current choice, and the announcement of a new choice.
#include <QAccessible>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>
#include <vector>

#include "accessibility_installation.h"
#include "export_dialog.h"
#include "figure_meanings.h"
#include "program_windows.h"
#include "refused_value_answer.h"
#include "support.h"

using namespace tarvel;

namespace {

// The offscreen platform has no accessibility bus, so the tests that listen for announcements skip
// on it.
bool onAccessibilityBus() { return QGuiApplication::platformName() != "offscreen"; }

// The text a screen reader reads as the field's value.
QString spokenValue(QAccessibleInterface* iface) {
    // Gives an empty string when the interface has no text interface.
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// Any label other than "Format" or "Paper" gives the orientation field.
QComboBox* choiceField(ExportPatternDialog& dialog, const QString& label) {
    if (label == "Format") return dialog.formatField();
    if (label == "Paper") return dialog.paperField();
    return dialog.orientationField();
}

}  // namespace

class TestSpokenFields : public QObject {
    Q_OBJECT
private slots:
    // The program's accessibility is installed before any dialog is built.
    void initTestCase() { installAccessibility(figureMeanings(), allWindowTables()); }
    void choiceIsNamedByItsLabelAndReadsItsValue_data();
    void choiceIsNamedByItsLabelAndReadsItsValue();
    // Uses the same rows of labels and choices.
    void newChoiceIsAnnounced_data() { choiceIsNamedByItsLabelAndReadsItsValue_data(); }
    void newChoiceIsAnnounced();
    void fileNameIsReadWhole_data();
    void fileNameIsReadWhole();
    void rangeIsWrittenAsTyped_data();
    void rangeIsWrittenAsTyped();
    void refusedKeyIsAnsweredWithTheRange_data();
    void refusedKeyIsAnsweredWithTheRange();
};

void TestSpokenFields::choiceIsNamedByItsLabelAndReadsItsValue_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("format") << "Format"
                            << QStringList{"SVG (drawing programs, browsers)", "DXF (plotters and cutters)",
                                           "PDF (tiled, for a home printer)"};
    QTest::newRow("paper") << "Paper" << QStringList{"A4", "Letter"};
    QTest::newRow("orientation") << "Orientation" << QStringList{"Portrait", "Landscape"};
}

// The name stays the label whatever is chosen; the value is the choice.
void TestSpokenFields::choiceIsNamedByItsLabelAndReadsItsValue() {
    QFETCH(QString, label);
    QFETCH(QStringList, choices);
    ExportPatternDialog dialog;
    QComboBox* field = choiceField(dialog, label);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    // For each choice: the accessible name must stay the label, the spoken value must be the
    // choice's full text, and a partial read of the first three characters must match, e.g. "SVG".
    for (int i = 0; i < choices.size(); ++i) {
        field->setCurrentIndex(i);
        QCOMPARE(iface->text(QAccessible::Name), label);
        QCOMPARE(spokenValue(iface), choices.at(i));
        QCOMPARE(iface->textInterface()->text(0, 3), choices.at(i).left(3));
    }
}

// Down and Up on the focused field: each new choice is announced once, in
// the dialog's window; a choice made by the program is not.
void TestSpokenFields::newChoiceIsAnnounced() {
    QFETCH(QString, label);
    QFETCH(QStringList, choices);
    if (!onAccessibilityBus()) QSKIP("needs the accessibility bus (desktop_atspi.sh)");
    // Retried until Qt reports accessibility active, or fails once QTRY's timeout runs out.
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bus did not switch Qt's bridge on");
    ExportPatternDialog dialog;
    dialog.formatField()->setCurrentIndex(2);  // the paper fields take the focus
    QComboBox* field = choiceField(dialog, label);
    // From the first choice, Down moves to the second and Up back to the first.
    field->setCurrentIndex(0);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(QAccessible::queryAccessibleInterface(field));

    // The listener collects announcements from here until stop().
    test::NotificationListener listener;
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Up);
    // Focus is taken away before the program sets the choice, so that change must not be
    // announced; the expected list holds only the two keyed choices, the second and then the
    // first.
    field->clearFocus();
    field->setCurrentIndex(1);
    listener.stop();
    QCOMPARE(listener.messages(), (QStringList{choices.at(1), choices.at(0)}));
}

void TestSpokenFields::fileNameIsReadWhole_data() {
    QTest::addColumn<QString>("suggested");
    QTest::newRow("pattern") << "tarvel-pattern-150cm.dxf";
    QTest::newRow("sheet, with spaces") << "Tarvel - FabricLayout.pdf";
}

// The save dialog's name field, as Orca reads it: the whole name selected,
// and every offset in one run of text attributes that ends with the text.
void TestSpokenFields::fileNameIsReadWhole() {
    QFETCH(QString, suggested);
    QFileDialog files(nullptr, "Export Cutting Pattern", QDir::temp().filePath(suggested), "All files (*)");
    files.setAcceptMode(QFileDialog::AcceptSave);
    // The non-native dialog is Qt's own widget, whose name field has the object name fileNameEdit.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    auto* name = files.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    // Retried until the dialog has selected the whole suggested name.
    QTRY_COMPARE(name->selectedText(), suggested);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(name);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QString("File name:"));
    QAccessibleTextInterface* text = iface->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), suggested);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), suggested);
    // Every offset must lie inside its attribute run, and every run must end where the text ends.
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        text->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end, qPrintable(QString("offset %1 in %2-%3").arg(offset).arg(start).arg(end)));
        QCOMPARE(end, text->characterCount());
    }
    // At the last character, the line boundary gives the whole name.
    QCOMPARE(text->textAtOffset(text->characterCount() - 1, QAccessible::LineBoundary, &start, &end), suggested);
    // Edited through the interface as through the keyboard.
    iface->editableTextInterface()->replaceText(0, int(suggested.indexOf('.')), "kite");
    QCOMPARE(name->text(), "kite" + suggested.mid(suggested.indexOf('.')));
}

void TestSpokenFields::rangeIsWrittenAsTyped_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // Whole numbers are written without decimals and tenths with one, using the locale's
    // separator, so 0.5 is "0,5" for de_DE. An empty suffix leaves no unit at the end.
    QTest::newRow("allowance") << 0.0 << 5.0 << " cm" << "en_GB" << "0 to 5 cm";
    QTest::newRow("tenths") << 0.5 << 2.5 << " cm" << "en_US" << "0.5 to 2.5 cm";
    QTest::newRow("decimal comma") << 0.5 << 2.5 << " cm" << "de_DE" << "0,5 to 2,5 cm";
    QTest::newRow("no unit") << 1.0 << 800.0 << "" << "en_GB" << "1 to 800";
}

void TestSpokenFields::rangeIsWrittenAsTyped() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, suffix);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QCOMPARE(RefusedValueAnswer::rangeText(minimum, maximum, suffix, QLocale(locale)), text);
}

void TestSpokenFields::refusedKeyIsAnsweredWithTheRange_data() {
    QTest::addColumn<bool>("hem");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("announced");
    // A digit over 5 or a letter is refused and the range is announced; accepted keys announce
    // nothing.
    QTest::newRow("seam, too wide") << false << "9" << QStringList{"0 to 5 cm"};
    QTest::newRow("hem, too wide") << true << "7" << QStringList{"0 to 5 cm"};
    QTest::newRow("seam, a letter") << false << "x" << QStringList{"0 to 5 cm"};
    QTest::newRow("seam, taken") << false << "3" << QStringList{};
    QTest::newRow("hem, taken in two keys") << true << "4.5" << QStringList{};
}

// Select all, type: a key the field refuses, and only that, is answered.
void TestSpokenFields::refusedKeyIsAnsweredWithTheRange() {
    QFETCH(bool, hem);
    QFETCH(QString, typed);
    QFETCH(QStringList, announced);
    if (!onAccessibilityBus()) QSKIP("needs the accessibility bus (desktop_atspi.sh)");
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bus did not switch Qt's bridge on");
    ExportPatternDialog dialog;
    QDoubleSpinBox* field = hem ? dialog.hemAllowanceField() : dialog.seamAllowanceField();
    const double before = field->value();
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());

    test::NotificationListener listener;
    // Ctrl+A selects the whole value, so the typed keys replace it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
    // A short wait lets announcements arrive before the listener stops.
    QTest::qWait(100);
    listener.stop();
    QCOMPARE(listener.messages(), announced);
    // Accepted keys set the value to the typed number, e.g. 4.5; a refused key leaves the value as
    // it was.
    if (announced.isEmpty()) QCOMPARE(field->value(), typed.toDouble());
    else QCOMPARE(field->value(), before);
}

QTEST_MAIN(TestSpokenFields)
#include "test_spoken_fields.moc"
