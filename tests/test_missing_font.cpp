// A computer without the face the pages are drawn in (page_font.h): this
// test runs with a font configuration that has no font at all
// (no_fonts.conf through FONTCONFIG_FILE). The command line refuses the
// files whose pages would show boxes, in one line with exit status 1, and
// leaves an older file as it was; the windows open with a message. The same
// commands under the system's own font configuration write their files, so
// that the refusal is the missing face's doing.
#include <QtTest>
#include <QMessageBox>

#include "page_font.h"
#include "page_font_warning.h"
#include "program.h"
#include "support.h"

using namespace tarvel;

namespace {

const QString systemFonts = "/etc/fonts/fonts.conf";
const QByteArray olderFile = "a file that was there before\n";

}  // namespace

class TestMissingFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commandLine_data();
    void commandLine();
    void windowsOpenWithAMessage();
};

void TestMissingFont::initTestCase() {
    QVERIFY2(qEnvironmentVariable("FONTCONFIG_FILE").endsWith("no_fonts.conf"),
             "runs under the font configuration without fonts");
    QVERIFY(missingPageFont().has_value());
    QVERIFY2(QFile::exists(systemFonts), "the system's font configuration is where Debian keeps it");
}

void TestMissingFont::commandLine_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<bool>("needsTheFace");

    QTest::newRow("the plan") << "plan.pdf" << QStringList{"--plan"} << true;
    QTest::newRow("the tiled pattern") << "pattern.pdf" << QStringList{"--pattern"} << true;
    // Their text is drawn by whatever shows them, in a face they name.
    QTest::newRow("the SVG pattern") << "pattern.svg" << QStringList{"--pattern"} << false;
    QTest::newRow("the DXF pattern") << "pattern.dxf" << QStringList{"--pattern"} << false;
}

void TestMissingFont::commandLine() {
    QFETCH(QString, file);
    QFETCH(QStringList, output);
    QFETCH(bool, needsTheFace);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(file);
    const QStringList arguments = QStringList{"--height", "150"} + output + QStringList{path};
    {
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write(olderFile);
    }

    const test::ProgramRun withoutFonts = test::runProgram(TARVEL_EXECUTABLE, arguments);
    QCOMPARE(withoutFonts.out, QByteArray());
    if (needsTheFace) {
        QCOMPARE(withoutFonts.status, 1);
        QCOMPARE(withoutFonts.err,
                 QString("tarvel: cannot write %1: The font Liberation Sans is not installed (package "
                         "fonts-liberation)\n")
                     .arg(path));
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), olderFile);
    } else {
        QCOMPARE(withoutFonts.err, QString());
        QCOMPARE(withoutFonts.status, 0);
        QVERIFY(QFileInfo(path).size() > olderFile.size());
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{file});

    const test::ProgramRun withFonts =
        test::runProgram(TARVEL_EXECUTABLE, arguments, {}, {{"FONTCONFIG_FILE", systemFonts}});
    QCOMPARE(withFonts.err, QString());
    QCOMPARE(withFonts.status, 0);
    QVERIFY(QFileInfo(path).size() > olderFile.size());
}

void TestMissingFont::windowsOpenWithAMessage() {
    Program program;
    MainWindow& main = program.mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    warnIfPageFontMissing(&main);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = main.findChild<QMessageBox*>()) && box->isVisible());
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowTitle(), main.windowTitle());
    QCOMPARE(box->text(), QString("The font Liberation Sans is not installed (package fonts-liberation), so the "
                                  "windows and the pages they print show their text in another font or as boxes, "
                                  "and no plan or tiled pattern is saved."));
    box->accept();
}

QTEST_MAIN(TestMissingFont)
#include "test_missing_font.moc"
