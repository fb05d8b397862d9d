/*
 * Builds the main window and a Sheet for each entry in programSheets(), all sharing one
 * WindowDirectory. Each sheet's button opens that sheet. The sheets are then registered in hiding
 * order, and the File menu commands are added. Those commands act on the height the main window
 * last accepted.
 */
#include "program.h"

#include <QCoreApplication>

#include "accessibility_installation.h"
#include "figure_meanings.h"
#include "height_entry.h"
#include "pattern_export.h"
#include "pattern_printing.h"
#include "program_windows.h"
#include "save_line_cut_list.h"
#include "save_plan_as_pdf.h"
#include "size_from_area.h"
#include "table_validation.h"

namespace tarvel {

namespace {

// Once per process, before the first window is built.
void prepareApplication() {
    // The static's initialiser runs once per process, so a second Program does not repeat the
    // table checks or the accessibility install.
    static const bool prepared = [] {
        exitOnTableProblems(allWindowTables());
        installAccessibility(figureMeanings(), allWindowTables());
        return true;
    }();
    Q_UNUSED(prepared);
}

}  // namespace

Program::Program() {
    prepareApplication();
    main_ = std::make_unique<MainWindow>(windows_);
    for (const ProgramSheet& entry : programSheets()) {
        // Each handler keeps a raw pointer to its sheet; sheets_ owns the sheets for as long as
        // the Program lives.
        sheets_.push_back(std::make_unique<Sheet>(entry.table(), &windows_));
        Sheet* sheet = sheets_.back().get();
        main_->view().setClickHandler(QString::fromUtf8(entry.button), [this, sheet] { main_->openSheet(sheet); });
    }
    for (const ProgramSheet* entry : sheetsInHidingOrder())
        main_->addSheet(&sheet(QString::fromUtf8(entry->table().name)));

    // The commands read the last accepted height text, so text still being edited is not used.
    main_->addFileCommand(QCoreApplication::translate("FileMenu", "Export Cutting &Pattern…"), [this] {
        exportCuttingPattern(main_.get(), heightValue(main_->heightEntry().lastAcceptedText()));
    });
    main_->addFileCommand(QCoreApplication::translate("FileMenu", "P&rint Cutting Pattern…"), [this] {
        printCuttingPattern(main_.get(), heightValue(main_->heightEntry().lastAcceptedText()));
    });
    main_->addFileCommand(QCoreApplication::translate("FileMenu", "Save P&lan as PDF…"),
                          [this] { savePlanAsPdf(main_.get(), heightValue(main_->heightEntry().lastAcceptedText())); });
    main_->addFileCommand(QCoreApplication::translate("FileMenu", "Size from &Area…"),
                          [this] { sizeFromArea(*main_); });
    main_->addFileCommand(QCoreApplication::translate("FileMenu", "Save Line &Cut List…"), [this] {
        saveLineCutList(main_.get(), heightValue(main_->heightEntry().lastAcceptedText()));
    });
}

Program::~Program() = default;

Sheet& Program::sheet(const QString& name) {
    for (auto& s : sheets_)
        if (s->content().windowName() == name) return *s;
    // An unknown name ends the program, so this never returns without a sheet.
    qFatal("no sheet named %s", qPrintable(name));
}

ElementView& Program::window(const QString& name) {
    if (main_->view().content().windowName() == name) return main_->view();
    return sheet(name);
}

void Program::openSheet(const QString& name) { main_->openSheet(&sheet(name)); }

}  // namespace tarvel
