// The sail layout and fabric layout sheets: what the pass writes, what the
// opening copies, and a few pixels of the drawings.
#include <QColor>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

// The sail list, in the order A to T.
const QStringList listFields = {"ValueA", "ValueB", "ValueC", "ValueD", "ValueE", "ValueF", "ValueG",
                                "ValueH", "ValueI", "ValueK", "ValueL", "ValueM", "ValueN", "ValueT"};
// The list fields whose texts each sheet copies into its drawing when opened.
const QStringList sailCopySources = {"ValueA", "ValueB", "ValueC", "ValueD", "ValueE",
                                     "ValueF", "ValueG", "ValueH", "ValueM", "ValueN"};
const QStringList fabricCopySources = {"ValueA", "ValueB", "ValueC", "ValueD",
                                       "ValueE", "ValueF", "ValueG", "ValueH"};

const QStringList& copySources(const QString& sheet) {
    return sheet == "frmSail" ? sailCopySources : fabricCopySources;
}

QString copyOf(const QString& listField) { return listField + "Dup"; }

QStringList valueFieldNames(const ElementView& view) {
    QStringList names;
    for (const SheetElement& e : view.content().elements())
        if (e.isValueField()) names << e.name;
    return names;
}

QRect pixelBox(const QRect& twips) {
    return QRect(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
}

}  // namespace

class TestSailFabric : public QObject {
    Q_OBJECT
private slots:
    void beforeFirstEditEveryFieldShowsZero_data();
    void beforeFirstEditEveryFieldShowsZero();
    void passAndOpeningFillTheSheets_data();
    void passAndOpeningFillTheSheets();
    void copiesKeepTheirTextsUntilReopened_data();
    void copiesKeepTheirTextsUntilReopened();
    void drawingPixels_data();
    void drawingPixels();
    void listFiguresAreDrawnOverTheListBackground();
    void pointerLineLiesOverTheNoteItPointsInto();
    void printsToAPdfFile_data();
    void printsToAPdfFile();
};

void TestSailFabric::beforeFirstEditEveryFieldShowsZero_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("fields");
    QStringList sail = listFields;
    for (const QString& f : sailCopySources) sail << copyOf(f);
    sail << "ValueArea" << "ValueSewing";
    QStringList fabric;
    for (const QString& f : fabricCopySources) fabric << copyOf(f);
    fabric << "ValueArea" << "ValueSewing";
    QTest::newRow("sail") << "frmSail" << sail;
    QTest::newRow("fabric") << "frmFabric" << fabric;
}

// Every value field of the sheet is one of the expected fields (no field was
// left unbound), and before any height is typed each shows "0.0", also after
// the sheet has been opened and has taken its copies.
void TestSailFabric::beforeFirstEditEveryFieldShowsZero() {
    QFETCH(QString, sheet);
    QFETCH(QStringList, fields);
    Program p;
    p.openSheet(sheet);
    const Sheet& s = p.sheet(sheet);
    const QStringList bound = valueFieldNames(s);
    QCOMPARE(QSet<QString>(bound.begin(), bound.end()), QSet<QString>(fields.begin(), fields.end()));
    for (const QString& f : fields) QCOMPARE(s.content().caption(f), QString("0.0"));
}

void TestSailFabric::passAndOpeningFillTheSheets_data() {
    QTest::addColumn<QStringList>("typed");  // the texts typed one after the other
    QTest::addColumn<QStringList>("list");   // A to T
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("sewing");
    QTest::newRow("height 100") << QStringList{"100"}
                                << QStringList{"100.0", "50.0", "70.7", "70.7", "29.3", "100.0", "76.5",
                                               "8.7", "62.0", "2.2", "10.0", "8.3", "3.6", "4.0"}
                                << "1.2" << "8.9";
    QTest::newRow("height 800") << QStringList{"800"}
                                << QStringList{"800.0", "400.0", "565.7", "565.7", "234.3", "800.0", "612.3",
                                               "69.6", "496.1", "17.6", "80.0", "66.4", "28.8", "32.0"}
                                << "77.3" << "71.6";
    QTest::newRow("emptied after 100") << QStringList{"100", ""} << QStringList(listFields.size(), "0.0")
                                       << "0.0" << "0.0";
}

// After each typed text the fabric sheet is opened first, so its copies come
// from a sail sheet that was never shown; then the sail sheet is opened.
void TestSailFabric::passAndOpeningFillTheSheets() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, list);
    QFETCH(QString, area);
    QFETCH(QString, sewing);
    Program p;
    for (const QString& text : typed) {
        typeHeight(p, text);
        p.openSheet("frmFabric");
        p.openSheet("frmSail");
    }
    const Sheet& sail = p.sheet("frmSail");
    const Sheet& fabric = p.sheet("frmFabric");

    for (int i = 0; i < listFields.size(); ++i) QCOMPARE(sail.content().caption(listFields[i]), list[i]);
    for (const QString& f : sailCopySources) QCOMPARE(sail.content().caption(copyOf(f)), sail.content().caption(f));
    for (const QString& f : fabricCopySources) QCOMPARE(fabric.content().caption(copyOf(f)), sail.content().caption(f));

    QCOMPARE(p.window("Main").content().caption("ValueArea"), area);
    QCOMPARE(sail.content().caption("ValueArea"), area);
    QCOMPARE(fabric.content().caption("ValueArea"), area);
    QCOMPARE(fabric.content().caption("ValueSewing"), sewing);
    QCOMPARE(sail.content().caption("ValueSewing"), sewing);
}

void TestSailFabric::copiesKeepTheirTextsUntilReopened_data() {
    QTest::addColumn<QString>("sheet");
    QTest::newRow("sail") << "frmSail";
    QTest::newRow("fabric") << "frmFabric";
}

// The height changes while the sheet stays shown: the pass rewrites the list,
// the area and the sewing length, never the copies; reopening takes the new list.
void TestSailFabric::copiesKeepTheirTextsUntilReopened() {
    QFETCH(QString, sheet);
    Program p;
    typeHeight(p, "100");
    p.openSheet(sheet);
    const Sheet& s = p.sheet(sheet);
    const Sheet& sail = p.sheet("frmSail");
    QHash<QString, QString> before;
    for (const QString& f : copySources(sheet)) before[f] = s.content().caption(copyOf(f));
    QCOMPARE(before.value("ValueA"), QString("100.0"));

    typeHeight(p, "800");
    QVERIFY(s.isVisible());
    QCOMPARE(sail.content().caption("ValueA"), QString("800.0"));
    QCOMPARE(sail.content().caption("ValueH"), QString("69.6"));
    QCOMPARE(s.content().caption("ValueArea"), QString("77.3"));
    QCOMPARE(s.content().caption("ValueSewing"), QString("71.6"));
    for (const QString& f : copySources(sheet)) {
        QCOMPARE(s.content().caption(copyOf(f)), before.value(f));
        QVERIFY(sail.content().caption(f) != before.value(f));
    }

    p.openSheet(sheet);
    for (const QString& f : copySources(sheet)) QCOMPARE(s.content().caption(copyOf(f)), sail.content().caption(f));
}

void TestSailFabric::drawingPixels_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    // Colours below are 0x00BBGGRR in the table, written here as RGB.
    QTest::newRow("sail list background left of the letters")
        << "frmSail" << QPoint(552, 200) << QColor(255, 255, 192);
    QTest::newRow("sail orange M letter box, beside the letter")
        << "frmSail" << QPoint(422, 170) << QColor(255, 128, 0);
    QTest::newRow("sail light blue tip line C") << "frmSail" << QPoint(520, 401) << QColor(128, 128, 255);
    QTest::newRow("sail pink seam D") << "frmSail" << QPoint(384, 230) << QColor(255, 128, 255);
    QTest::newRow("sail dark yellow edge F") << "frmSail" << QPoint(500, 287) << QColor(192, 192, 0);
    QTest::newRow("fabric red dimension line A") << "frmFabric" << QPoint(15, 150) << QColor(255, 0, 0);
    QTest::newRow("fabric yellow F letter box, beside the letter")
        << "frmFabric" << QPoint(278, 217) << QColor(255, 255, 0);
}

void TestSailFabric::drawingPixels() {
    QFETCH(QString, sheet);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    Program p;
    typeHeight(p, "100");
    p.openSheet(sheet);
    const QImage image = p.sheet(sheet).renderImage();
    QCOMPARE(image.pixelColor(pixel).rgb(), colour.rgb());
}

// The list's light yellow box is the bottom of the table: the figures of the
// list must show on it, not be covered by it.
void TestSailFabric::listFiguresAreDrawnOverTheListBackground() {
    Program p;
    typeHeight(p, "100");
    const Sheet& sail = p.sheet("frmSail");
    const QImage image = sail.renderImage();
    const SheetElement& valueA = elementNamed(sail, "ValueA");
    int dark = 0;
    const QRect box = pixelBox(valueA.box).adjusted(2, 2, -2, -2);  // clear of the box's top border
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    QVERIFY2(dark > 10, qPrintable(QString("only %1 dark pixels where \"100.0\" stands").arg(dark)));
}

// Line45 (near the top of the table) ends a few pixels inside the note
// Label25 (further down): its end must be drawn over the note's background.
void TestSailFabric::pointerLineLiesOverTheNoteItPointsInto() {
    Program p;
    const QImage image = p.sheet("frmSail").renderImage();
    const int y = 7905 / 15;  // inside the note, above its first line of text
    bool lineSeen = false;
    for (int x = 44; x <= 53; ++x) lineSeen = lineSeen || qGray(image.pixel(x, y)) < 100;
    QVERIFY(lineSeen);
    QCOMPARE(image.pixelColor(100, y).rgb(), QColor(255, 224, 192).rgb());  // the note's own colour
}

void TestSailFabric::printsToAPdfFile_data() {
    QTest::addColumn<QString>("sheet");
    QTest::newRow("sail") << "frmSail";
    QTest::newRow("fabric") << "frmFabric";
}

// Printed through the sheet's own print path into a PDF file, the page is
// the sheet as its window shows it: every figure as text (Qt's own PDF
// embeds its fonts, so pdftotext reads them), and the drawing, rasterised by
// pdftoppm at the screen's 96 dots per inch, pixel for pixel where it stands
// on the paper.
void TestSailFabric::printsToAPdfFile() {
    QFETCH(QString, sheet);
    if (!pdfRasteriserInstalled()) QSKIP("pdftoppm is not installed");
    Program p;
    typeHeight(p, "100");
    p.openSheet(sheet);
    const Sheet& s = p.sheet(sheet);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    QVERIFY(printToPdf(s, path));

    QProcess pdftotext;
    pdftotext.start("pdftotext", {path, "-"});
    QVERIFY2(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0, "pdftotext cannot read the page");
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QStringList figures;
    for (const QString& field : valueFieldNames(s)) figures << s.content().caption(field);
    QVERIFY(figures.contains("100.0"));
    for (const QString& figure : figures) {
        // The figure alone, not part of a longer one ("1.2" in "61.2").
        const QRegularExpression alone("(?<![0-9.])" + QRegularExpression::escape(figure) + "(?![0-9])");
        int printed = 0;
        for (auto match = alone.globalMatch(text); match.hasNext(); match.next()) ++printed;
        QVERIFY2(printed >= figures.count(figure), qPrintable(QString("\"%1\" is shown %2 times, printed %3 times: %4")
                                                                   .arg(figure)
                                                                   .arg(figures.count(figure))
                                                                   .arg(printed)
                                                                   .arg(text)));
    }

    const PrintedPage printed = printAndRasterise(s, 96);
    QVERIFY2(printed.problem.isEmpty(), qPrintable(printed.problem));
    const QImage screen = s.renderImage().convertToFormat(QImage::Format_RGB32);
    const QRect onScreen = inkBox(screen);
    const QRect onPaper = inkBox(printed.image);
    QVERIFY2(qAbs(onPaper.width() - onScreen.width()) <= 2 && qAbs(onPaper.height() - onScreen.height()) <= 2,
             qPrintable(QString("printed %1x%2, on screen %3x%4")
                            .arg(onPaper.width())
                            .arg(onPaper.height())
                            .arg(onScreen.width())
                            .arg(onScreen.height())));
    const QPoint origin = onPaper.topLeft() - onScreen.topLeft();
    // Outside the labels, whose text is smoothed differently on paper and
    // on the screen (the figures are read as text above), the drawing is
    // the same: a pixel of the screen matches when the paper has its colour
    // there or one pixel beside, for lines fall on whole pixels differently.
    QRegion labels;
    for (const SheetElement& e : s.content().elements())
        if (e.kind == Kind::Label) labels += pixelBox(e.box);
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= 48;
    };
    int compared = 0;
    int differing = 0;
    for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
        for (int x = onScreen.left(); x <= onScreen.right(); ++x) {
            if (labels.contains(QPoint(x, y))) continue;
            ++compared;
            const QColor shown = screen.pixelColor(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = near(shown, printed.image.pixelColor(QPoint(x + dx, y + dy) + origin));
            if (!matched) ++differing;
        }
    qInfo("%d of %d pixels differ", differing, compared);
    QVERIFY2(differing * 400 < compared, qPrintable(QString("%1 of %2 pixels differ").arg(differing).arg(compared)));
}

QTEST_MAIN(TestSailFabric)
#include "test_sail_fabric.moc"
