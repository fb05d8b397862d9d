// The paper a page is drawn on before a printer names its own, the names the
// program gives paper, and the PDF document every page is drawn into.
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "paper.h"
#include "pdf_document.h"

using namespace tarvel;

class TestPaper : public QObject {
    Q_OBJECT
private slots:
    void regionalPaper_data();
    void regionalPaper();
    void names_data();
    void names();
    void pdfPageHasTheLayoutAndTitle();
    void pageThatIsNotDrawnGivesNoPdf();
};

void TestPaper::regionalPaper_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::A4);
}

// Letter where the user's region measures in inches the US way, A4
// elsewhere: portrait, with margins of 10 points all round.
void TestPaper::regionalPaper() {
    QFETCH(QString, locale);
    QFETCH(int, paper);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QPageLayout layout = regionalPageLayout();
    QLocale::setDefault(before);
    QCOMPARE(layout.pageSize().id(), QPageSize::PageSizeId(paper));
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.units(), QPageLayout::Point);
    QCOMPARE(layout.margins(), QMarginsF(10, 10, 10, 10));
}

void TestPaper::names_data() {
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("name");
    const auto layout = [](QPageSize::PageSizeId id, QPageLayout::Orientation orientation) {
        return QPageLayout(QPageSize(id), orientation, QMarginsF());
    };
    QTest::newRow("A4 portrait") << layout(QPageSize::A4, QPageLayout::Portrait) << "A4" << "A4 portrait";
    QTest::newRow("Letter landscape") << layout(QPageSize::Letter, QPageLayout::Landscape) << "Letter"
                                      << "Letter landscape";
    // Other paper by Qt's own name for it.
    QTest::newRow("A3 landscape") << layout(QPageSize::A3, QPageLayout::Landscape) << "A3" << "A3 landscape";
    QTest::newRow("Legal portrait") << layout(QPageSize::Legal, QPageLayout::Portrait) << "Legal" << "Legal portrait";
}

void TestPaper::names() {
    QFETCH(QPageLayout, layout);
    QFETCH(QString, size);
    QFETCH(QString, name);
    QCOMPARE(paperSizeName(layout), size);
    QCOMPARE(paperName(layout), name);
}

// The page is drawn on a device laid out as asked, and the PDF carries the
// title and that paper.
void TestPaper::pdfPageHasTheLayoutAndTitle() {
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20),
                             QPageLayout::Point);
    QPageLayout seen;
    const QByteArray pdf = drawPdfPage("Tarvel - Sail Layout", letter, [&seen](QPagedPaintDevice& page) {
        seen = page.pageLayout();
        QPainter painter;
        if (!painter.begin(&page)) return false;
        painter.fillRect(QRect(0, 0, 100, 100), Qt::black);
        return painter.end();
    });
    QVERIFY(seen.isEquivalentTo(letter));
    // As a PDF reader sees it.
    QTemporaryDir dir;
    QFile file(dir.filePath("page.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(pdf), pdf.size());
    file.close();
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {file.fileName()});
    QVERIFY2(pdfinfo.waitForFinished(30000) && pdfinfo.exitCode() == 0, "pdfinfo cannot read the page");
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Tarvel - Sail Layout\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+792 x 612 pts \\(letter\\)")), qPrintable(info));
}

void TestPaper::pageThatIsNotDrawnGivesNoPdf() {
    bool asked = false;
    const QByteArray pdf = drawPdfPage("Nothing", regionalPageLayout(), [&asked](QPagedPaintDevice&) {
        asked = true;
        return false;
    });
    QVERIFY(asked);
    QVERIFY(pdf.isEmpty());
}

QTEST_MAIN(TestPaper)
#include "test_paper.moc"
