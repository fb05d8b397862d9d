// The main window through its real widgets: the height field end to end,
// the pass over every window, opening and hiding sheets, printing, About.
#include <QtTest>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>

#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typing_data();
    void typing();
    void pasteIsCutAndChecked_data();
    void pasteIsCutAndChecked();
    void areaReadout_data();
    void areaReadout();
    void everyFieldOfEveryWindowIsRewritten();
    void sheetsOpenedBeforeAnyEditShowInitialCaptions();
    void sheetOpensBesideMainAndFollowsIt();
    void activatingMainHidesSheets();
    void backgroundClickFocusesTheField();
    void pageIsPrintedAtItsPhysicalSize();
    void noPrinterOffersAPdfFile();
    void aboutBoxText();
};

void TestMainWindow::initTestCase() {
    // No print server for this process: printing must report it.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
}

// Keys typed into an empty field, then the text it shows.
void TestMainWindow::typing_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("area");
    QTest::newRow("1") << "1" << "1" << "0.0";
    QTest::newRow("125") << "125" << "125" << "1.9";
    QTest::newRow("fourth digit refused") << "1257" << "125" << "1.9";
    QTest::newRow("x into empty") << "x" << "" << "0.0";
    QTest::newRow("a after 12") << "12a" << "12" << "0.0";
    QTest::newRow("0 empties") << "0" << "" << "0.0";
    QTest::newRow("809 becomes 800") << "809" << "800" << "77.3";
    QTest::newRow("then a letter restores 800") << "809q" << "800" << "77.3";
    QTest::newRow("100") << "100" << "100" << "1.2";
    QTest::newRow("enter after 1") << "1\n" << "1" << "0.0";
    QTest::newRow("enter after 12") << "12\n" << "12" << "0.0";
    QTest::newRow("enter after 125") << "125\n" << "125" << "1.9";
    QTest::newRow("delete the last digit") << "7\b" << "" << "0.0";
    QTest::newRow("space") << "4 " << "4" << "0.0";
}

void TestMainWindow::typing() {
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(QString, area);
    Program p;
    QPlainTextEdit* answer = p.mainWindow().heightField();
    for (QChar c : keys) {
        if (c == '\n') QTest::keyClick(answer, Qt::Key_Return);
        else if (c == '\b') QTest::keyClick(answer, Qt::Key_Backspace);
        else QTest::keyClicks(answer, QString(c));
    }
    QCOMPARE(answer->toPlainText(), field);
    QCOMPARE(QString::fromStdString(p.mainWindow().heightEntry().lastAcceptedText()), field);
    QCOMPARE(p.window("Main").content().caption("ValueArea"), area);
}

void TestMainWindow::pasteIsCutAndChecked_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("field");
    QTest::newRow("1a2 restores") << "45" << "1a2" << "45";
    QTest::newRow("cut to three") << "" << "12345" << "123";
    QTest::newRow("999 clamps") << "" << "999" << "800";
    QTest::newRow("line break restores") << "7" << "1\r\n" << "7";
    QTest::newRow("other-script digit restores") << "7" << QString::fromUtf8("\xd9\xa3") << "7";
    QTest::newRow("05 stays") << "" << "05" << "05";
    QTest::newRow("emoji is not split") << "" << QString::fromUtf8("12\xf0\x9f\xaa\x81") << "12";
}

void TestMainWindow::pasteIsCutAndChecked() {
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    Program p;
    QPlainTextEdit* answer = p.mainWindow().heightField();
    QTest::keyClicks(answer, before);
    QApplication::clipboard()->setText(clipboard);
    answer->selectAll();
    answer->paste();
    QCOMPARE(answer->toPlainText(), field);
    QVERIFY(answer->toPlainText().size() <= 3);
}

void TestMainWindow::areaReadout_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("area");
    QTest::newRow("100") << "100" << "1.2";
    QTest::newRow("800") << "800" << "77.3";
    QTest::newRow("empty") << "" << "0.0";
}

void TestMainWindow::areaReadout() {
    QFETCH(QString, height);
    QFETCH(QString, area);
    Program p;
    typeHeight(p, "55");
    typeHeight(p, height);
    QCOMPARE(p.window("Main").content().caption("ValueArea"), area);
}

// After a pass every bound field of every window, shown or hidden, shows
// its quantity, and every copy the text of its source.
void TestMainWindow::everyFieldOfEveryWindowIsRewritten() {
    Program p;
    const KiteDimensions record = computeKiteDimensions(437);
    typeHeight(p, "437");
    int bound = 0;
    QCOMPARE(p.windows().all().size(), std::size_t(windowNames().size()));
    for (const QString& name : windowNames()) {
        const ElementView* w = &p.window(name);
        QVERIFY(!w->isVisible());
        for (const SheetElement& e : w->content().elements()) {
            if (e.content.quantity) {
                const auto pattern = *parseDisplayPattern(e.content.pattern);
                QCOMPARE(w->content().caption(e.name),
                         QString::fromStdString(displayText(record.*e.content.quantity, pattern)));
                ++bound;
            } else if (e.content.sourceField && e.content.copyWhen == CopyWhen::EveryPass) {
                QCOMPARE(w->content().caption(e.name), p.window(e.content.sourceWindow).content().caption(e.content.sourceField));
            }
        }
    }
    QVERIFY(bound > 0);
}

void TestMainWindow::sheetsOpenedBeforeAnyEditShowInitialCaptions() {
    Program p;
    for (const QString& name : sheetNames()) {
        p.openSheet(name);
        const Sheet& s = p.sheet(name);
        QVERIFY(s.isVisible());
        for (const SheetElement& e : s.content().elements())
            if (e.isValueField()) QCOMPARE(s.content().caption(e.name), QString::fromUtf8(e.content.caption));
    }
}

void TestMainWindow::sheetOpensBesideMainAndFollowsIt() {
    Program p;
    MainWindow& main = p.mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(main.centralWidget()->size(), QSize(344, 583));

    p.openSheet("frmSail");
    Sheet& sail = p.sheet("frmSail");
    QCOMPARE(sail.windowTitle(), QString("Tarvel - Sail Layout"));
    QCOMPARE(sail.frameGeometry().topLeft(), main.frameGeometry().topLeft() + QPoint(350, 0));

    main.move(120, 45);
    p.openSheet("frmClassic");
    QCOMPARE(p.sheet("frmClassic").frameGeometry().topLeft(), QPoint(470, 45));

    // A move that is not the program's own is undone.
    p.sheet("frmClassic").move(600, 300);
    QTRY_COMPARE(p.sheet("frmClassic").frameGeometry().topLeft(), QPoint(470, 45));
}

void TestMainWindow::activatingMainHidesSheets() {
    Program p;
    MainWindow& main = p.mainWindow();
    main.show();
    main.activateWindow();
    QTRY_VERIFY(main.isActiveWindow());
    QTRY_VERIFY(p.mainWindow().heightField()->hasFocus());

    p.openSheet("frmFabric");
    QTRY_VERIFY(p.sheet("frmFabric").isActiveWindow());
    main.activateWindow();
    QTRY_VERIFY(!p.sheet("frmFabric").isVisible());
    QTRY_VERIFY(p.mainWindow().heightField()->hasFocus());

    // Two sheets shown at once are both hidden when the main window is
    // activated from one of them.
    p.openSheet("frmSail");
    p.openSheet("frmNailBoard");
    QTRY_VERIFY(p.sheet("frmNailBoard").isActiveWindow());
    main.activateWindow();
    for (const QString& name : sheetNames()) QTRY_VERIFY(!p.sheet(name).isVisible());
}

void TestMainWindow::backgroundClickFocusesTheField() {
    Program p;
    MainWindow& main = p.mainWindow();
    main.show();
    main.activateWindow();
    QTRY_VERIFY(main.isActiveWindow());
    QWidget* other = new QPushButton(main.centralWidget());  // something else to take the focus
    other->setGeometry(0, 560, 5, 5);
    other->show();
    other->setFocus();
    QVERIFY(!main.heightField()->hasFocus());
    // A click on a picture does nothing ...
    QTest::mouseClick(main.centralWidget(), Qt::LeftButton, {}, QPoint(100, 400));
    QVERIFY(!main.heightField()->hasFocus());
    // ... a click on the bare background (the strip left of the button
    // column, under the rule) focuses the field.
    QTest::mouseClick(main.centralWidget(), Qt::LeftButton, {}, QPoint(232, 200));
    QVERIFY(main.heightField()->hasFocus());
}

// A fixture sheet with a black background prints as a black area of its
// physical size: 9435 twips are 6.55 in.
void TestMainWindow::pageIsPrintedAtItsPhysicalSize() {
    if (!pdfRasteriserInstalled()) QSKIP("pdftoppm is not installed");
    static const WindowTable black{"Black", "Black", 9435, 4320, false, "", {}, {}, 1, 0x00000000};
    Sheet sheet(black);
    const PrintedPage printed = printAndRasterise(sheet, 100);
    QVERIFY2(printed.problem.isEmpty(), qPrintable(printed.problem));
    const QImage& page = printed.image;
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).lightness() < 64) ink |= QRect(x, y, 1, 1);
    QVERIFY(qAbs(ink.width() - 655) <= 2);  // 6.55 in at 100 dpi
    QVERIFY(qAbs(ink.height() - 300) <= 2);  // 3 in
}

void TestMainWindow::noPrinterOffersAPdfFile() {
    Program p;
    typeHeight(p, "100");
    p.openSheet("frmSail");
    Sheet& sail = p.sheet("frmSail");
    const QImage before = sail.renderImage();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Tarvel - Sail Layout.pdf");

    // Declined: nothing is written and the sheet stays as it was.
    QString message;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    sail.printPage();
    // The print server is asked off the window thread: the message follows.
    QTRY_VERIFY2(message.contains("No printer"), qPrintable(message));
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(sail.isVisible());
    QCOMPARE(sail.renderImage(), before);

    // Accepted: the page goes to the chosen PDF file.
    whenModal<QMessageBox>([&](QMessageBox* box) {
        whenModal<QFileDialog>([&](QFileDialog* files) {
            // The proposed name is the sheet's caption; only the folder is chosen.
            files->setDirectory(dir.path());
            QMetaObject::invokeMethod(files, "accept");
        });
        box->button(QMessageBox::Save)->click();
    });
    sail.printPage();
    QTRY_VERIFY(QFileInfo(pdf).size() > 1000);
    QVERIFY(sail.isVisible());
}

// The About box as a user sees it: 13 lines, the text ending with a line
// break; the name and version, the date, and the empty lines as they are
// given; where the wording is the program's own (the tool it was made with,
// what it does, the three names), a line of that shape.
void TestMainWindow::aboutBoxText() {
    Program p;
    bool shown = false;
    QString text;
    whenModal<QMessageBox>([&shown, &text](QMessageBox* box) {
        shown = true;
        QCOMPARE(box->windowTitle(), QString("About"));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        text = box->text();
        box->accept();
    });
    p.mainWindow().showAbout();
    QVERIFY2(shown, "About shows no modal message box");
    QCOMPARE(text, MainWindow::aboutText());

    const QStringList lines = text.split('\n');
    const char* const shapes[] = {
        "^Tarvel Velarine Calculator Version 1\\.0$",
        "^$",
        "^ {16}\\S.*\\bQt [0-9]+\\.[0-9]+",  // the tool and its version
        "^ {22}November 9, 2002$",
        "\\S",  // what the program does
        "",     // free
        "^$",
        "^ {10}Thanks to: \\S",
        "^ {29}\\S",
        "^ {29}\\S",
        "^$",
        "^ $",
        "^$",
    };
    QCOMPARE(lines.size(), int(std::size(shapes)));
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(QRegularExpression(shapes[i]).match(lines[i]).hasMatch(),
                 qPrintable(QString("line %1: \"%2\"").arg(i + 1).arg(lines[i])));
    // Three people are thanked, each once.
    const QString firstName = lines[7].mid(QString("          Thanks to: ").size());
    const QSet<QString> names{firstName, lines[8].trimmed(), lines[9].trimmed()};
    QCOMPARE(names.size(), 3);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
