// `tarvel --height H --dimensions [--json]`, run as a script runs it: every
// quantity of the engine once, each text exactly as the windows of a
// calculator typed to the same height show it, with a decimal point whatever
// the user's regional settings.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "kite_quantities.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

// The program in its own process, with no display.
ProgramRun runTarvel(const QStringList& arguments, const QHash<QString, QString>& environment = {},
                      const QString& standardOutputFile = {}) {
    return test::runProgram(TARVEL_EXECUTABLE, arguments, {}, environment, standardOutputFile);
}

struct Figure {
    QString text, unit;
};

// The tab-separated lines as name -> figure, names in the order printed.
QHash<QString, Figure> parseLines(const QByteArray& out, QStringList& names) {
    QHash<QString, Figure> figures;
    QStringList lines = QString::fromUtf8(out).split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        if (fields.size() != 3) qFatal("not name, text and unit: \"%s\"", qPrintable(line));
        names << fields[0];
        figures.insert(fields[0], {fields[1], fields[2]});
    }
    return figures;
}

}  // namespace

class TestDimensionsOutput : public QObject {
    Q_OBJECT
private slots:
    void textsAreThoseOfTheWindows_data();
    void textsAreThoseOfTheWindows();
    void decimalPointWhateverTheUsersSeparator();
    void outputThatCannotBeWrittenExitsWithOne();
};

void TestDimensionsOutput::textsAreThoseOfTheWindows_data() {
    QTest::addColumn<QString>("height");
    QTest::newRow("0: lengths 0.0, totals their fixed part") << "0";
    QTest::newRow("155: halves in the tenths") << "155";
    QTest::newRow("800: the largest figures") << "800";
}

void TestDimensionsOutput::textsAreThoseOfTheWindows() {
    QFETCH(QString, height);
    const ProgramRun lines = runTarvel({"--height", height, "--dimensions"});
    QVERIFY2(lines.status == 0, qPrintable(lines.err));
    QCOMPARE(lines.err, QString());
    QStringList printed;
    const QHash<QString, Figure> figures = parseLines(lines.out, printed);

    // Every quantity of the engine, once, in the engine's order, in its unit.
    QStringList expectedNames;
    for (const KiteQuantity& q : kiteQuantities()) {
        expectedNames << q.name;
        QCOMPARE(figures.value(q.name).unit, QString::fromUtf8(q.unit));
    }
    QCOMPARE(printed, expectedNames);

    // Every value field of every window shows the text printed for its quantity.
    Program program;
    typeHeight(program, height);
    QSet<QString> shown;
    for (const QString& window : windowNames()) {
        const ElementView& view = program.window(window);
        for (const SheetElement& e : view.content().elements()) {
            if (!e.content.quantity) continue;
            const KiteQuantity* q = kiteQuantityOf(e.content.quantity);
            QVERIFY2(q, qPrintable(window + "." + e.name + " shows a quantity the engine's table lacks"));
            QCOMPARE(view.content().caption(e.name), figures.value(q->name).text);
            shown << q->name;
        }
    }
    // Only the scale, the height in metres, is on no window; it is printed
    // all the same, in "##0.0" like the other figures.
    QSet<QString> notShown(expectedNames.begin(), expectedNames.end());
    notShown.subtract(shown);
    QCOMPARE(notShown, QSet<QString>{"Scale"});
    const double scale = computeKiteDimensions(height.toInt()).Scale;
    QCOMPARE(figures.value("Scale").text, QString::fromStdString(displayText(scale, DisplayPattern::OneDecimal)));

    // The same figures as one JSON object, in the same order.
    const ProgramRun json = runTarvel({"--height", height, "--dimensions", "--json"});
    QVERIFY2(json.status == 0, qPrintable(json.err));
    QCOMPARE(json.err, QString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY(document.isObject());
    const QJsonObject object = document.object();
    QCOMPARE(object.size(), expectedNames.size());
    for (const QString& name : expectedNames) {
        const QJsonObject figure = object.value(name).toObject();
        QCOMPARE(figure.size(), 2);
        QCOMPARE(figure.value("text").toString(), figures.value(name).text);
        QCOMPARE(figure.value("unit").toString(), figures.value(name).unit);
    }
    int lastAt = -1;
    for (const QString& name : expectedNames) {
        const int at = json.out.indexOf("\"" + name.toUtf8() + "\":");
        QVERIFY2(at > lastAt, qPrintable(name + " out of order"));
        lastAt = at;
    }
}

// A German user's windows show 70,7; a script reading the figures gets 70.7.
void TestDimensionsOutput::decimalPointWhateverTheUsersSeparator() {
    const QHash<QString, QString> german{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}};
    for (const QStringList& asked : {QStringList{"--dimensions"}, QStringList{"--dimensions", "--json"}}) {
        const ProgramRun inGerman = runTarvel(QStringList{"--height", "100"} + asked, german);
        const ProgramRun plain = runTarvel(QStringList{"--height", "100"} + asked);
        QCOMPARE(inGerman.status, 0);
        QCOMPARE(inGerman.out, plain.out);
        QVERIFY(inGerman.out.contains("70.7"));
        QVERIFY(!QRegularExpression("[0-9],[0-9]").match(QString::fromUtf8(inGerman.out)).hasMatch());
    }
}

// A script must not take half a list for the whole.
void TestDimensionsOutput::outputThatCannotBeWrittenExitsWithOne() {
    const ProgramRun run = runTarvel({"--height", "150", "--dimensions"}, {}, "/dev/full");
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QString("tarvel: cannot write the dimensions: No space left on device\n"));
}

QTEST_MAIN(TestDimensionsOutput)
#include "test_dimensions_output.moc"
