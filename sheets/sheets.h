#pragma once
// The eight construction sheets, each one element table.

#include "element_table.h"

namespace tarvel::sheets {

const WindowTable& frmSail();
const WindowTable& frmFabric();
const WindowTable& frmBridleConnections();
const WindowTable& frmNailBoard();
const WindowTable& frmClassic();
const WindowTable& frmClassicBridling();
const WindowTable& frmCascade();
const WindowTable& frmCascadeBridling();

}  // namespace tarvel::sheets
