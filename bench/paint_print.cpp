// Each sheet painted once at 96 dpi, and printed to a PDF file, against an
// empty window of the same size and background painted and printed by the
// same code.
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

#include "harness.h"
#include "program.h"
#include "program_windows.h"

namespace {

// Results are stored here so that the compiler cannot drop the painting and printing calls as
// unused.
volatile int sink;

// The result is whatever Sheet::printTo reports. A high-resolution PDF printer writes to `file`,
// replacing it on each call.
bool printToPdf(const tarvel::Sheet& sheet, const QString& file) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return sheet.printTo(printer);
}

struct Figure {
    QString sheet;
    double seconds;
};

}  // namespace

void benchPaintAndPrint() {
    tarvel::Program program;
    // A real height gives the sheets values to draw, and it goes through the height field as typed
    // text would.
    program.mainWindow().heightField()->setPlainText("250");
    QTemporaryDir folder;
    const QString pdf = folder.filePath("page.pdf");
    const QString emptyPdf = folder.filePath("empty.pdf");
    // Both figures start at zero seconds, so the first measured sheet always replaces them. The
    // strict comparisons below keep the earlier sheet on a tie.
    Figure slowestPaint{"", 0}, slowestPrint{"", 0};

    for (const tarvel::ProgramSheet& entry : tarvel::programSheets()) {
        const char* name = entry.table().name;
        tarvel::Sheet& sheet = program.sheet(name);
        // The nail board's arcs are part of its page once it has been opened.
        sheet.openingStep();
        const tarvel::WindowTable& spec = sheet.content().table();
        // The baseline table copies only the sheet's client width, height and background, with no
        // rows, so it isolates what the sheet's content adds.
        const tarvel::WindowTable emptySpec{"frmEmpty", "", spec.clientWidth, spec.clientHeight, false, "", {},
                                            {},         1,  spec.background};
        const tarvel::Sheet empty(emptySpec);

        // Each run renders five images of the sheet, alternating with five of the empty window.
        const bench::Medians paint = bench::alternatingMedians([&] { sink = sheet.renderImage().width(); },
                                                               [&] { sink = empty.renderImage().width(); }, 5);
        // This one print checks that the sheet can be printed at all and gives the file size. A
        // sheet that fails gets no figures.
        if (!printToPdf(sheet, pdf)) {
            std::printf("%s: could not be printed to %s\n", name, qPrintable(pdf));
            continue;
        }
        const qint64 pdfBytes = QFileInfo(pdf).size();
        // Printing is slow, so each run is a single call, over 11 runs.
        const bench::Medians print = bench::alternatingMedians([&] { sink = printToPdf(sheet, pdf); },
                                                               [&] { sink = printToPdf(empty, emptyPdf); }, 1, 11);

        const QByteArray what = QByteArray(name) + " paint (96 dpi image)";
        bench::report(what.constData(), paint.seconds, paint.baselineSeconds, "empty window of its size");
        // The size is shown in whole KiB, by integer division.
        const QByteArray printWhat = QByteArray(name) + " print (PDF, " + QByteArray::number(pdfBytes / 1024) + " KiB)";
        bench::report(printWhat.constData(), print.seconds, print.baselineSeconds, "empty window of its size");
        if (paint.seconds > slowestPaint.seconds) slowestPaint = {name, paint.seconds};
        if (print.seconds > slowestPrint.seconds) slowestPrint = {name, print.seconds};
    }
    std::printf("slowest sheet to paint: %s (%.3f ms); slowest to print: %s (%.3f ms)\n",
                qPrintable(slowestPaint.sheet), slowestPaint.seconds * 1e3, qPrintable(slowestPrint.sheet),
                slowestPrint.seconds * 1e3);
}
