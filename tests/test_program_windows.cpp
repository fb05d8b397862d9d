// The program's registry of windows: every sheet once, with its button and
// its place in the order the main window hides the sheets.
#include <QtTest>
#include <QMessageBox>

#include "page_font.h"
#include "page_font_warning.h"
#include "program_windows.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

// Records the windows that were hidden, in the order they were.
class HideRecorder : public QObject {
public:
    QStringList hidden;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) hidden << static_cast<ElementView*>(watched)->content().windowName();
        return false;
    }
};

QStringList namesInHidingOrder() {
    QStringList names;
    for (const ProgramSheet* sheet : sheetsInHidingOrder()) names << QString::fromUtf8(sheet->table().name);
    return names;
}

}  // namespace

class TestProgramWindows : public QObject {
    Q_OBJECT
private slots:
    void everySheetOnce();
    void hidingOrder();
    void hideFormsHidesEverySheetInTheHidingOrder();
    void noFontMessageWhereTheFaceIsInstalled();
};

void TestProgramWindows::everySheetOnce() {
    QSet<QString> tables, buttons;
    for (const ProgramSheet& sheet : programSheets()) {
        tables.insert(QString::fromUtf8(sheet.table().name));
        buttons.insert(QString::fromUtf8(sheet.button));
    }
    QCOMPARE(tables.size(), int(programSheets().size()));
    QCOMPARE(buttons.size(), int(programSheets().size()));
    const QStringList hiding = namesInHidingOrder();
    QCOMPARE(QSet<QString>(hiding.cbegin(), hiding.cend()), tables);
}

// The order is fixed: the calculations first, the nail board last.
void TestProgramWindows::hidingOrder() {
    QCOMPARE(namesInHidingOrder(), (QStringList{"frmCascade", "frmClassic", "frmSail", "frmFabric", "frmBridleConnections",
                                           "frmClassicBridling", "frmCascadeBridling", "frmNailBoard"}));
}

void TestProgramWindows::hideFormsHidesEverySheetInTheHidingOrder() {
    Program p;
    HideRecorder recorder;
    for (const QString& name : sheetNames()) {
        p.sheet(name).show();
        p.sheet(name).installEventFilter(&recorder);
    }
    p.mainWindow().hideForms();
    for (const QString& name : sheetNames()) QVERIFY2(!p.sheet(name).isVisible(), qPrintable(name));
    QCOMPARE(recorder.hidden, namesInHidingOrder());
}

// Its counterpart without the face is test_missing_font.
void TestProgramWindows::noFontMessageWhereTheFaceIsInstalled() {
    QVERIFY(!missingPageFont());
    Program p;
    p.mainWindow().show();
    warnIfPageFontMissing(&p.mainWindow());
    QCOMPARE(p.mainWindow().findChild<QMessageBox*>(), nullptr);
}

QTEST_MAIN(TestProgramWindows)
#include "test_program_windows.moc"
