#pragma once
// The main window: the height field, the area readout, the eight sheet
// buttons, the menus and the About box. It runs the pass for every edit.

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "height_entry.h"
#include "sheet.h"

class QPlainTextEdit;
class QWindow;

namespace tarvel {

class HeightField;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(WindowDirectory& windows);
    ~MainWindow() override;

    ElementView& view() { return *view_; }
    QPlainTextEdit* heightField();
    const HeightEntry& heightEntry() const { return *entry_; }

    // The button label `buttonName` opens `sheet` beside this window.
    void addSheetButton(const QString& buttonName, Sheet* sheet);
    // Opens the sheet as its button does.
    void openSheet(Sheet* sheet);
    // Hides every sheet.
    void hideForms();

    // The About box text, 13 lines.
    static QString aboutText();
    void showAbout();

signals:
    // After every pass, with the height it computed.
    void passFinished(double height);

private:
    void runPass(double height);
    void focusWindowChanged(QWindow* now);

    WindowDirectory& windows_;
    ElementView* view_ = nullptr;
    HeightField* field_ = nullptr;
    std::unique_ptr<HeightEntry> entry_;
    std::vector<Sheet*> sheets_;  // in the order they are hidden
    QPointer<QWindow> previousFocusWindow_;
    bool firstActivation_ = true;
};

}  // namespace tarvel
