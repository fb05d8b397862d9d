#include "program.h"

#include "sheets.h"

namespace tarvel {

namespace {

// Each button and the sheet it opens, in the order the sheets are hidden.
struct SheetButton {
    const char* button;
    const WindowSpec& (*spec)();
};
const SheetButton sheetButtons[] = {
    {"CascadeBridle", sheets::frmCascade},
    {"ClassicBridle", sheets::frmClassic},
    {"SailShape", sheets::frmSail},
    {"Layout", sheets::frmFabric},
    {"BridleConnection", sheets::frmBridleConnections},
    {"ClassicBridling", sheets::frmClassicBridling},
    {"CascadeBridling", sheets::frmCascadeBridling},
    {"NailBoard", sheets::frmNailBoard},
};

}  // namespace

Program::Program() {
    main_ = std::make_unique<MainWindow>(windows_);
    for (const SheetButton& b : sheetButtons) {
        sheets_.push_back(std::make_unique<Sheet>(b.spec()));
        windows_.add(sheets_.back().get());
        main_->addSheetButton(b.button, sheets_.back().get());
    }
}

Program::~Program() = default;

Sheet& Program::sheet(const QString& name) {
    for (auto& s : sheets_)
        if (s->windowName() == name) return *s;
    qFatal("no sheet named %s", qPrintable(name));
}

ElementView& Program::window(const QString& name) {
    ElementView* v = windows_.find(name);
    if (!v) qFatal("no window named %s", qPrintable(name));
    return *v;
}

void Program::openSheet(const QString& name) { main_->openSheet(&sheet(name)); }

}  // namespace tarvel
