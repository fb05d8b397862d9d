#pragma once
// The whole calculator: the main window and the eight sheets, created from
// the program's registry of windows and wired together. main() builds one;
// tests build one per case.

#include <QString>
#include <memory>
#include <vector>

#include "main_window.h"
#include "sheet.h"
#include "window_directory.h"

namespace tarvel {

class Program {
public:
    Program();
    ~Program();

    MainWindow& mainWindow() { return *main_; }
    // "frmSail", "frmFabric", ... ; an unknown name ends the program.
    Sheet& sheet(const QString& name);
    // Any window by name, "Main" included.
    ElementView& window(const QString& name);
    // The contents of all windows, main first.
    const WindowDirectory& windows() const { return windows_; }

    // Does what a click on the sheet's button on the main window does.
    void openSheet(const QString& name);

private:
    WindowDirectory windows_;
    std::unique_ptr<MainWindow> main_;
    std::vector<std::unique_ptr<Sheet>> sheets_;  // in the order of their buttons
};

}  // namespace tarvel
