// The dialog every save asks its file name in: the window holds the focus a
// moment so that a screen reader says its title first, then the file name
// field takes it with the whole name selected; a key typed before then is
// not lost but goes to the field.
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "save_file_dialog.h"
#include "support.h"

using namespace tarvel;

class TestSaveFileDialog : public QObject {
    Q_OBJECT
private slots:
    void fieldTakesTheFocusWithTheWholeName();
    void keyTypedAtOnceGoesToTheField();
};

void TestSaveFileDialog::fieldTakesTheFocusWithTheWholeName() {
    QTemporaryDir dir;
    const QString suggested = dir.filePath("tarvel-pattern-150cm.svg");
    QString selected;
    test::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        QVERIFY(!name->hasFocus());
        QTRY_VERIFY_WITH_TIMEOUT(name->hasFocus(), 5000);
        selected = name->selectedText();
        static_cast<QDialog*>(dialog)->accept();
    });
    const QString chosen = askSaveFileName(nullptr, "Save", suggested, "SVG files (*.svg)");
    QCOMPARE(selected, QString("tarvel-pattern-150cm.svg"));
    QCOMPARE(chosen, suggested);
}

void TestSaveFileDialog::keyTypedAtOnceGoesToTheField() {
    QTemporaryDir dir;
    QString typed;
    test::whenModal([&](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        // Typed into the window once it is active, before the field has the focus.
        QTRY_COMPARE(QApplication::activeWindow(), modal);
        QVERIFY(!name->hasFocus());
        QCOMPARE(QApplication::focusWidget(), modal);
        // Each key to the widget with the focus, as the keyboard sends it.
        for (char key : std::string("kite")) QTest::keyClick(QApplication::focusWidget(), key);
        QVERIFY(name->hasFocus());
        typed = name->text();
        static_cast<QDialog*>(modal)->accept();
    });
    const QString chosen = askSaveFileName(nullptr, "Save", dir.filePath("tarvel-plan-150cm.pdf"), "PDF files (*.pdf)");
    QCOMPARE(typed, QString("kite"));
    QCOMPARE(chosen, dir.filePath("kite"));
}

QTEST_MAIN(TestSaveFileDialog)
#include "test_save_file_dialog.moc"
