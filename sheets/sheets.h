#pragma once
// The eight construction sheets, each one element table.

#include "element_table.h"

namespace tarvel::sheets {

const WindowSpec& frmSail();
const WindowSpec& frmFabric();
const WindowSpec& frmBridleConnections();
const WindowSpec& frmNailBoard();
const WindowSpec& frmClassic();
const WindowSpec& frmClassicBridling();
const WindowSpec& frmCascade();
const WindowSpec& frmCascadeBridling();

}  // namespace tarvel::sheets
