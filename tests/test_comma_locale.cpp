// The calculator for a user whose regional settings write decimals with a
// comma (German here): every figure shows a comma, and every field that
// copies another still shows exactly its source's text. The locale is set in
// the environment before Qt starts, as the user's session would set it.
#include <QtTest>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <cstdlib>

#include "kite_dimensions.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

class TestCommaLocale : public QObject {
    Q_OBJECT
private slots:
    void systemLocaleUsesAComma();
    void everyFigureShowsAComma_data();
    void everyFigureShowsAComma();
    void copiesEqualTheirSources();
    void aTypedCommaIsStillRefused();
};

void TestCommaLocale::systemLocaleUsesAComma() {
    QCOMPARE(QLocale::system().decimalPoint(), QString(","));
}

void TestCommaLocale::everyFigureShowsAComma_data() {
    QTest::addColumn<QString>("height");
    QTest::newRow("1") << "1";
    QTest::newRow("125") << "125";
    QTest::newRow("333") << "333";
    QTest::newRow("800") << "800";
    QTest::newRow("emptied") << "0";
}

// Each bound field shows its quantity in its pattern with a comma; the one
// decimal patterns always have one, whole numbers none, and no field has a
// point or any digit grouping.
void TestCommaLocale::everyFigureShowsAComma() {
    QFETCH(QString, height);
    Program p;
    typeHeight(p, height);
    const KiteDimensions record = computeKiteDimensions(heightValue(height.toStdString()));
    const QRegularExpression oneDecimal("^[0-9]+,[0-9]$"), whole("^[0-9]+$");
    int checked = 0;
    for (const WindowContent* window : p.windows().all()) {
        for (const SheetElement& e : window->elements()) {
            if (!e.content.quantity) continue;
            const auto pattern = *parseDisplayPattern(e.content.pattern);
            const QString shown = window->caption(e.name);
            const QString where = window->windowName() + "." + e.name + " shows \"" + shown + "\"";
            QCOMPARE(shown, QString::fromStdString(displayText(record.*e.content.quantity, pattern, ",")));
            QVERIFY2((pattern == DisplayPattern::Whole ? whole : oneDecimal).match(shown).hasMatch(), qPrintable(where));
            ++checked;
        }
    }
    QVERIFY(checked > 80);
    // The area readout too, which six sheets copy.
    QVERIFY(p.window("Main").content().caption("ValueArea").contains(','));
}

// With every sheet opened after an edit, so that the copies taken on
// opening are taken too. A copy of a figure with a decimal shows the comma.
void TestCommaLocale::copiesEqualTheirSources() {
    Program p;
    typeHeight(p, "271");
    for (const QString& name : sheetNames()) p.openSheet(name);
    int copies = 0;
    for (const WindowContent* window : p.windows().all()) {
        for (const SheetElement& e : window->elements()) {
            if (!e.content.sourceField) continue;
            const WindowContent* source = p.windows().find(QString::fromUtf8(e.content.sourceWindow));
            QVERIFY(source);
            const QString sourceName = QString::fromUtf8(e.content.sourceField);
            const QString copied = window->caption(e.name);
            QCOMPARE(copied, source->caption(sourceName));
            for (const SheetElement& s : source->elements()) {
                if (s.name != sourceName || !s.content.quantity) continue;
                const bool decimal = *parseDisplayPattern(s.content.pattern) != DisplayPattern::Whole;
                QVERIFY2(copied.contains(',') == decimal,
                         qPrintable(window->windowName() + "." + e.name + " shows \"" + copied + "\""));
            }
            ++copies;
        }
    }
    QVERIFY(copies > 50);
}

// The separator of the figures does not make "12,5" a height.
void TestCommaLocale::aTypedCommaIsStillRefused() {
    Program p;
    QPlainTextEdit* field = p.mainWindow().heightField();
    QTest::keyClicks(field, "12,5");
    QCOMPARE(field->toPlainText(), QString("125"));
    QCOMPARE(p.window("Main").content().caption("ValueArea"),
             QString::fromStdString(displayText(computeKiteDimensions(125).SailArea, DisplayPattern::AreaOneDecimal, ",")));
}

// The user's session: German regional settings. Qt reads the system locale
// from these variables itself when it starts, so the C library needs no
// German locale generated (the test scripts generate none).
int main(int argc, char* argv[]) {
    unsetenv("LC_ALL");
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    QApplication app(argc, argv);
    TestCommaLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_comma_locale.moc"
