// What a screen reader hears of the dialogs' fields: a drop-down list's
// label and current choice, and the announcement of a new choice.
#include <QAccessible>
#include <QComboBox>
#include <QtTest>
#include <vector>

#include "accessibility_installation.h"
#include "export_dialog.h"
#include "figure_meanings.h"
#include "program_windows.h"

using namespace tarvel;

namespace {

// Notifications shown while a test listens: what a screen reader is told to speak.
QStringList notifications;
void listenForNotifications(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface && iface->role() == QAccessible::Notification) notifications << iface->text(QAccessible::Name);
}

bool onAccessibilityBus() { return QGuiApplication::platformName() != "offscreen"; }

// The text a screen reader reads as the field's value.
QString spokenValue(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

QComboBox* choiceField(ExportPatternDialog& dialog, const QString& label) {
    if (label == "Format") return dialog.formatField();
    if (label == "Paper") return dialog.paperField();
    return dialog.orientationField();
}

}  // namespace

class TestSpokenFields : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installAccessibility(figureMeanings(), allWindowTables()); }
    void choiceIsNamedByItsLabelAndReadsItsValue_data();
    void choiceIsNamedByItsLabelAndReadsItsValue();
    void newChoiceIsAnnounced_data() { choiceIsNamedByItsLabelAndReadsItsValue_data(); }
    void newChoiceIsAnnounced();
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
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bus did not switch Qt's bridge on");
    ExportPatternDialog dialog;
    dialog.formatField()->setCurrentIndex(2);  // the paper fields take the focus
    QComboBox* field = choiceField(dialog, label);
    field->setCurrentIndex(0);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(QAccessible::queryAccessibleInterface(field));

    notifications.clear();
    const auto previousHandler = QAccessible::installUpdateHandler(listenForNotifications);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Up);
    field->clearFocus();
    field->setCurrentIndex(1);
    QAccessible::installUpdateHandler(previousHandler);
    QCOMPARE(notifications, (QStringList{choices.at(1), choices.at(0)}));
}

QTEST_MAIN(TestSpokenFields)
#include "test_spoken_fields.moc"
