// The whole plan as one PDF: each page is the sheet's printed page, as the
// sheet prints when it has just been opened at that height; the user's
// windows are left as they were; the File menu saves it at the typed height
// and reports a file that cannot be written. Pages are read back by
// poppler's pdfinfo and pdftoppm, which did not write them.
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "plan_pdf.h"
#include "paper.h"
#include "pdf_document.h"
#include "small_disk.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

struct Output {
    QString text;
    QString problem;  // empty when the tool ran and succeeded
};

Output runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000)) return {{}, tool + " did not finish: " + process.errorString()};
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {{}, QString("%1 failed with status %2: %3")
                        .arg(tool)
                        .arg(process.exitCode())
                        .arg(QString::fromLocal8Bit(process.readAllStandardError()))};
    return {QString::fromUtf8(process.readAllStandardOutput()), {}};
}

// pdfinfo's "Name: value" lines.
QHash<QString, QString> pdfInfo(const QString& pdf) {
    QHash<QString, QString> info;
    const Output out = runTool("pdfinfo", {pdf});
    if (!out.problem.isEmpty()) qFatal("%s", qPrintable(out.problem));
    for (const QString& line : out.text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0) info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

struct Page {
    QImage image;
    QString problem;
};

// One page of a PDF file at 96 dots per inch, the sheets' own resolution.
Page rasterise(const QString& pdf, int page) {
    QTemporaryDir dir;
    const QString base = dir.filePath("page");
    const QString number = QString::number(page);
    const Output out = runTool("pdftoppm", {"-r", "96", "-f", number, "-l", number, "-png", "-singlefile", pdf, base});
    if (!out.problem.isEmpty()) return {{}, out.problem};
    const QImage image(base + ".png");
    if (image.isNull()) return {{}, "pdftoppm wrote no readable page " + number + " of " + pdf};
    return {image, {}};
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Pixels that are not white: a page with nothing drawn would match another
// empty one.
int inkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// The main window's File menu command of that text, mnemonic left out.
QAction* fileCommand(Program& program, const QString& text) {
    for (QAction* menu : program.mainWindow().menuBar()->actions()) {
        if (!menu->menu()) continue;
        for (QAction* action : menu->menu()->actions())
            if (action->text().remove('&') == text) return action;
    }
    return nullptr;
}

// Every caption of every window, and which sheets are shown and carry arcs.
QStringList windowState(Program& program) {
    QStringList state;
    for (const QString& name : windowNames()) {
        const ElementView& view = program.window(name);
        state << QString("%1 shown %2 arcs %3").arg(name).arg(view.isVisible()).arg(view.content().hasArcs());
        for (const SheetElement& e : view.content().elements())
            if (e.kind == Kind::Label) state << name + "." + e.name + " = " + view.content().caption(e.name);
    }
    return state;
}

}  // namespace

class TestPlanPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesAreTheSheetsPrintedAlone_data();
    void pagesAreTheSheetsPrintedAlone();
    void userWindowsAreLeftAsTheyAre();
    void fileMenuSavesThePlanAtTheTypedHeight();
    void fullDiskIsReportedAndLeavesNoFile();
};

void TestPlanPdf::initTestCase() {
    if (!pdfRasteriserInstalled()) QFAIL("pdftoppm and pdfinfo (poppler-utils) are needed to read the plan back");
}

void TestPlanPdf::pagesAreTheSheetsPrintedAlone_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("100 cm") << 100;
    QTest::newRow("800 cm") << 800;
    // Nothing to cut, but every sheet shows its figures, 0.0 and the totals.
    QTest::newRow("0 cm") << 0;
}

void TestPlanPdf::pagesAreTheSheetsPrintedAlone() {
    QFETCH(int, height);
    QTemporaryDir dir;
    const QString plan = dir.filePath("plan.pdf");
    QCOMPARE(savePlanPdf(plan, height), std::nullopt);
    const QHash<QString, QString> info = pdfInfo(plan);
    QCOMPARE(info.value("Title"), QString("Tarvel plan, panel A height %1 cm").arg(height));
    QCOMPARE(info.value("Pages"), QString("8"));

    // Each sheet opened from the main window at that height, as a user
    // does, and printed alone: the page "PRINT THIS PAGE" draws at once.
    Program program;
    typeHeight(program, QString::number(height));
    const QStringList sheets = sheetNames();
    QCOMPARE(sheets.size(), 8);
    for (int i = 0; i < sheets.size(); ++i) {
        program.openSheet(sheets[i]);
        Sheet& sheet = program.sheet(sheets[i]);
        QVERIFY(sheet.isVisible());
        const QByteArray alone = drawPdfPage(sheet.windowTitle(), regionalPageLayout(),
                                             [&sheet](QPagedPaintDevice& page) { return sheet.printTo(page); });
        program.mainWindow().hideForms();
        const QString alonePath = dir.filePath(sheets[i] + ".pdf");
        QVERIFY(writeFile(alonePath, alone));

        const Page expected = rasterise(alonePath, 1);
        QVERIFY2(expected.problem.isEmpty(), qPrintable(expected.problem));
        const Page got = rasterise(plan, i + 1);
        QVERIFY2(got.problem.isEmpty(), qPrintable(got.problem));
        const QString where = QString("page %1, %2 at %3 cm").arg(i + 1).arg(sheets[i]).arg(height);
        QVERIFY2(inkedPixels(got.image) > 10000, qPrintable(where + ": nearly blank"));
        QVERIFY2(got.image.size() == expected.image.size(), qPrintable(where + ": another page size"));
        if (got.image != expected.image) {
            got.image.save(dir.filePath("plan-page.png"));
            expected.image.save(dir.filePath("alone.png"));
            dir.setAutoRemove(false);
            QFAIL(qPrintable(where + " differs from the sheet printed alone; both are in " + dir.path()));
        }
    }
}

// Saving a plan at another height changes nothing the user sees: not the
// figures, not the sheet that is open, not the nail board's arcs.
void TestPlanPdf::userWindowsAreLeftAsTheyAre() {
    Program program;
    typeHeight(program, "150");
    program.openSheet("frmNailBoard");
    const QStringList before = windowState(program);
    QVERIFY(before.contains("frmNailBoard shown 1 arcs 1"));

    QTemporaryDir dir;
    QCOMPARE(savePlanPdf(dir.filePath("plan.pdf"), 800), std::nullopt);
    QCOMPARE(windowState(program), before);
    QCOMPARE(pdfInfo(dir.filePath("plan.pdf")).value("Title"), QString("Tarvel plan, panel A height 800 cm"));
}

void TestPlanPdf::fileMenuSavesThePlanAtTheTypedHeight() {
    Program program;
    typeHeight(program, "150");
    QAction* save = fileCommand(program, "Save Plan as PDF…");
    QVERIFY(save);
    QTemporaryDir dir;
    QString suggested;
    whenModal([&](QWidget* modal) { answerSaveDialog(modal, dir.filePath("plan"), &suggested); });
    save->trigger();
    QCOMPARE(suggested, QDir::home().filePath("tarvel-plan-150cm.pdf"));
    // The extension is added to a name typed without it.
    QCOMPARE(entries(dir.path()), QStringList{"plan.pdf"});
    const QHash<QString, QString> info = pdfInfo(dir.filePath("plan.pdf"));
    QCOMPARE(info.value("Title"), QString("Tarvel plan, panel A height 150 cm"));
    QCOMPARE(info.value("Pages"), QString("8"));
}

// The plan is far larger than the disk: the message names the file and the
// reason, and nothing is left on the disk.
void TestPlanPdf::fullDiskIsReportedAndLeavesNoFile() {
    QTemporaryDir dir;
    SmallDisk disk(dir.path(), "12k");
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = dir.filePath("plan.pdf");
    QCOMPARE(savePlanPdf(path, 150), std::optional<QString>("No space left on device"));
    QCOMPARE(entries(dir.path()), QStringList());

    Program program;
    typeHeight(program, "150");
    QString title, text;
    whenModal([&](QWidget* files) {
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY2(box, modal->metaObject()->className());
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        answerSaveDialog(files, path);
    });
    fileCommand(program, "Save Plan as PDF…")->trigger();
    QCOMPARE(title, QString("Save Plan as PDF"));
    QVERIFY2(text.startsWith("The plan was not saved as " + path + ": No space left on device."), qPrintable(text));
    QCOMPARE(entries(dir.path()), QStringList());
}

QTEST_MAIN(TestPlanPdf)
#include "test_plan_pdf.moc"
