#pragma once
// The main window: the height field, the area readout, the eight sheet
// buttons, the menus and the About box. It runs the pass for every edit.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "announcer.h"
#include "height_entry.h"
#include "sheet.h"
#include "window_directory.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;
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

    // A command of the File menu, above a separator and "Exit".
    QAction* addFileCommand(const QString& text, std::function<void()> run);
    // Says what a command did, on the window until the height next changes,
    // and to a screen reader with the next announcement of the figures.
    void tell(const QString& message);
    QLabel* toldMessage() { return told_; }
    // A sheet this window hides when it becomes active, after those added before it.
    void addSheet(Sheet* sheet);
    // Opens the sheet as its button does.
    void openSheet(Sheet* sheet);
    // Hides every sheet of the program (each added with addSheet), in the
    // order they were added.
    void hideForms();

    // The About box text, 13 lines.
    static QString aboutText();
    void showAbout();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addMenus();
    void addHeightField();
    void runPass(double height);
    void noteCorrection(const std::string& typed, const std::string& corrected);
    void announceChange();
    void focusWindowChanged(QWindow* now);

    WindowDirectory& windows_;
    ElementView* view_ = nullptr;
    HeightField* field_ = nullptr;
    std::unique_ptr<HeightEntry> entry_;
    QMenu* fileMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    std::vector<Sheet*> sheets_;  // in the order they are hidden
    QPointer<QWindow> previousFocusWindow_;
    QTimer* announceTimer_ = nullptr;
    QString pendingCorrection_;
    QLabel* told_ = nullptr;
    Announcer announcer_{*this};
    QPointer<QWindow> keyWindow_;  // the window whose held-back keys are sorted out
    bool firstActivation_ = true;
};

}  // namespace tarvel
