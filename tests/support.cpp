#include "support.h"

#include <QApplication>
#include <QTimer>
#include <memory>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "program_windows.h"

namespace tarvel::test {

QStringList sheetNames() {
    QStringList names;
    for (const ProgramSheet& sheet : programSheets()) names << QString::fromUtf8(sheet.table().name);
    return names;
}

QStringList windowNames() { return QStringList{"Main"} + sheetNames(); }

void typeHeight(Program& program, const QString& text) { program.mainWindow().heightField()->setPlainText(text); }

const SheetElement* elementNamedIfAny(const ElementView& view, const QString& name) {
    for (const SheetElement& e : view.content().elements())
        if (e.name == name) return &e;
    return nullptr;
}

const SheetElement& elementNamed(const ElementView& view, const QString& name) {
    const SheetElement* e = elementNamedIfAny(view, name);
    if (!e) qFatal("%s has no element named \"%s\"", qPrintable(view.content().windowName()), qPrintable(name));
    return *e;
}

QColor tableColour(quint32 bbggrr) {
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

bool printToPdf(const Sheet& sheet, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return sheet.printTo(printer);
}

bool pdfRasteriserInstalled() { return !QStandardPaths::findExecutable("pdftoppm").isEmpty(); }

PrintedPage printAndRasterise(const Sheet& sheet, int dotsPerInch) {
    QTemporaryDir dir;
    if (!dir.isValid()) return {{}, "no temporary folder: " + dir.errorString()};
    const QString pdf = dir.filePath("page.pdf");
    if (!printToPdf(sheet, pdf)) return {{}, sheet.content().windowName() + " could not begin printing to " + pdf};
    const QString base = dir.filePath("page");
    QProcess rasteriser;
    rasteriser.start("pdftoppm", {"-r", QString::number(dotsPerInch), "-png", "-singlefile", pdf, base});
    if (!rasteriser.waitForFinished(60000)) return {{}, "pdftoppm did not finish: " + rasteriser.errorString()};
    if (rasteriser.exitStatus() != QProcess::NormalExit || rasteriser.exitCode() != 0)
        return {{}, QString("pdftoppm failed with status %1: %2")
                        .arg(rasteriser.exitCode())
                        .arg(QString::fromLocal8Bit(rasteriser.readAllStandardError()))};
    const QImage page(base + ".png");
    if (page.isNull()) return {{}, "pdftoppm wrote no readable page"};
    return {page, {}};
}

void whenModal(const std::function<void(QWidget*)>& act) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 500) return;
        poll->stop();
        poll->deleteLater();
        if (modal) act(modal);
    });
    poll->start(10);
}

ProgramRun runProgram(const QString& executable, const QStringList& arguments, const QString& workingFolder,
                      const QHash<QString, QString>& environment, const QString& standardOutputFile) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    for (auto it = environment.begin(); it != environment.end(); ++it) env.insert(it.key(), it.value());
    program.setProcessEnvironment(env);
    if (!workingFolder.isEmpty()) program.setWorkingDirectory(workingFolder);
    if (!standardOutputFile.isEmpty()) program.setStandardOutputFile(standardOutputFile);
    program.start(executable, arguments);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    ProgramRun run;
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

}  // namespace tarvel::test
