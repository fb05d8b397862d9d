#include "program_windows.h"

#include "main_window_table.h"
#include "sheets.h"

namespace tarvel {

const std::vector<ProgramSheet>& programSheets() {
    static const std::vector<ProgramSheet> sheets{
        {sheets::frmFabric, "Layout"},
        {sheets::frmSail, "SailShape"},
        {sheets::frmBridleConnections, "BridleConnection"},
        {sheets::frmNailBoard, "NailBoard"},
        {sheets::frmCascade, "CascadeBridle"},
        {sheets::frmCascadeBridling, "CascadeBridling"},
        {sheets::frmClassic, "ClassicBridle"},
        {sheets::frmClassicBridling, "ClassicBridling"},
    };
    return sheets;
}

const std::vector<const char*>& sheetHidingOrder() {
    static const std::vector<const char*> order{
        "frmCascade",        "frmClassic",         "frmSail",           "frmFabric",
        "frmBridleConnections", "frmClassicBridling", "frmCascadeBridling", "frmNailBoard",
    };
    return order;
}

std::vector<const WindowTable*> allWindowTables() {
    std::vector<const WindowTable*> tables{&mainWindowTable()};
    for (const ProgramSheet& sheet : programSheets()) tables.push_back(&sheet.table());
    return tables;
}

}  // namespace tarvel
