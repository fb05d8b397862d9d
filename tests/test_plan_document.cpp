// The plan document is drawn from the windows' contents alone: this test
// runs it under a QGuiApplication, where building any widget would end the
// program, and reads the PDF back with poppler's pdfinfo.
#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "plan_pdf.h"

using namespace tarvel;

class TestPlanDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void drawnWithoutWidgets_data();
    void drawnWithoutWidgets();
};

void TestPlanDocument::initTestCase() {
    // A missing pdfinfo fails the whole test rather than skipping it, since the plan can only be
    // checked by reading the file back.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QFAIL("pdfinfo (poppler-utils) reads the plan back");
    // Running under a plain QGuiApplication means any widget built while drawing the plan would
    // end the program.
    QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
}

void TestPlanDocument::drawnWithoutWidgets_data() {
    // Height 0 is included, so a plan with nothing to cut must still produce all its pages.
    QTest::addColumn<int>("height");
    QTest::newRow("0 cm") << 0;
    QTest::newRow("150 cm") << 150;
    QTest::newRow("800 cm") << 800;
}

void TestPlanDocument::drawnWithoutWidgets() {
    QFETCH(int, height);
    // The PDF is drawn into memory first, then copied to a file because pdfinfo reads only files.
    QBuffer pdf;
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    QVERIFY(writePlanPdf(pdf, computeKiteDimensions(height)));
    QTemporaryDir dir;
    QFile file(dir.filePath("plan.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the byte count makes a short write fail here rather than show up later as a
    // pdfinfo error.
    QCOMPARE(file.write(pdf.data()), pdf.data().size());
    file.close();

    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {file.fileName()});
    QVERIFY(pdfinfo.waitForFinished(60000));
    QCOMPARE(pdfinfo.exitCode(), 0);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // MultilineOption lets ^ and $ match each line of pdfinfo's output.
    QVERIFY2(info.contains(QRegularExpression("^Pages: +8$", QRegularExpression::MultilineOption)), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QString("^Title: +Tarvel plan, panel A height %1 cm$").arg(height),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
}

QTEST_MAIN(TestPlanDocument)
#include "test_plan_document.moc"
