/*
 * Lists the eight construction sheets once, each with the label of the main-window button that
 * opens it and its hiding place, and derives two views from that list. sheetsInHidingOrder places
 * each sheet at its hidingPlace, and allWindowTables puts the main window's table first, followed
 * by the sheets' tables in list order.
 */
#include "program_windows.h"

#include <QtGlobal>

#include "main_window_table.h"
#include "sheets.h"

namespace tarvel {

const std::vector<ProgramSheet>& programSheets() {
    static const std::vector<ProgramSheet> sheets{
        {sheets::frmFabric, "Layout", 3},
        {sheets::frmSail, "SailShape", 2},
        {sheets::frmBridleConnections, "BridleConnection", 4},
        {sheets::frmNailBoard, "NailBoard", 7},
        {sheets::frmCascade, "CascadeBridle", 0},
        {sheets::frmCascadeBridling, "CascadeBridling", 6},
        {sheets::frmClassic, "ClassicBridle", 1},
        {sheets::frmClassicBridling, "ClassicBridling", 5},
    };
    return sheets;
}

std::vector<const ProgramSheet*> sheetsInHidingOrder() {
    const std::vector<ProgramSheet>& sheets = programSheets();
    std::vector<const ProgramSheet*> order(sheets.size(), nullptr);
    for (const ProgramSheet& sheet : sheets) {
        const auto place = std::size_t(sheet.hidingPlace);
        // A negative place is rejected before it is used as an index, and a repeated place finds
        // its slot already filled. With eight sheets and eight slots, passing this check for every
        // sheet leaves no slot null.
        if (sheet.hidingPlace < 0 || place >= order.size() || order[place])
            qFatal("the hiding places of the sheets are not 0 to %zu, each once", order.size() - 1);
        order[place] = &sheet;
    }
    return order;
}

std::vector<const WindowTable*> allWindowTables() {
    std::vector<const WindowTable*> tables{&mainWindowTable()};
    // Each table() call returns that sheet's function-local static table, so every pointer stays
    // valid for the rest of the program.
    for (const ProgramSheet& sheet : programSheets()) tables.push_back(&sheet.table());
    return tables;
}

}  // namespace tarvel
