#include "main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "colour_scheme.h"
#include "figure_words.h"
#include "height_field.h"
#include "main_window_table.h"
#include "table_fonts.h"
#include "twips.h"
#include "window_pass.h"

namespace tarvel {

MainWindow::MainWindow(WindowDirectory& windows) : windows_(windows) {
    const WindowTable& table = mainWindowTable();
    // A fixed frame with a title bar and no buttons, and a task bar entry.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(table.caption));
    setWindowIcon(QIcon(":/pictures/icon.png"));

    addMenus();

    view_ = new ElementView(table, &windows_, this);
    setCentralWidget(view_);

    addHeightField();

    // A screen reader hears the outcome of a change once typing pauses, not
    // after every key of a burst.
    announceTimer_ = new QTimer(this);
    announceTimer_->setSingleShot(true);
    announceTimer_->setInterval(400);
    connect(announceTimer_, &QTimer::timeout, this, &MainWindow::announceChange);

    view_->setBackgroundClickHandler([this] { field_->setFocus(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::focusWindowChanged);

    // Load: at the screen's top left, with a fixed size.
    setFixedSize(sizeHint());
    move(0, 0);
}

MainWindow::~MainWindow() = default;

// File with Exit, Help with About; the program adds its file commands later.
void MainWindow::addMenus() {
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    fileMenu_->setObjectName("FileHeader");
    exitAction_ = fileMenu_->addAction(tr("E&xit"));
    exitAction_->setObjectName("MenuExit");
    connect(exitAction_, &QAction::triggered, this, [this] {
        hideForms();
        QApplication::exit(0);
    });
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("Help");
    QAction* about = help->addAction(tr("&About"));
    about->setObjectName("MenuAbout");
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
}

// The height field stands where the table's text box is, in its font and
// colours, and runs the height entry rules on every change.
void MainWindow::addHeightField() {
    field_ = new HeightField(view_);
    field_->setObjectName("Answer");
    field_->setAccessibleName(tr("Panel A height, cm"));
    field_->setAccessibleDescription(tr("Maximum %1 cm").arg(MaximumHeight));
    for (const SheetElement& e : view_->content().elements()) {
        if (e.kind != Kind::TextBox) continue;
        field_->setGeometry(pixelRect(e.box));
        field_->setFont(qtFont(*e.font));
        QPalette palette = field_->palette();
        palette.setColor(QPalette::Base, toQColor(e.backColour));
        palette.setColor(QPalette::Text, toQColor(WindowText));
        field_->setPalette(palette);
    }
    field_->viewport()->setCursor(Qt::IBeamCursor);
    entry_ = std::make_unique<HeightEntry>([this] { return field_->text(); },
                                           [this](const std::string& t) {
                                               noteCorrection(field_->text(), t);
                                               field_->replaceText(t);
                                           },
                                           [this](double height) { runPass(height); });
    field_->setChangeNotification([this] { entry_->textChanged(); });
}

QPlainTextEdit* MainWindow::heightField() { return field_; }

void MainWindow::runPass(double height) {
    if (told_) told_->hide();  // it told of the height before this one
    const KiteDimensions record = computeKiteDimensions(height);
    refreshAllWindows(windows_, record, windowsDecimalSeparator());
    announceTimer_->start();
}

void MainWindow::noteCorrection(const std::string& typed, const std::string& corrected) {
    if (isDigitText(typed) && heightValue(typed) > MaximumHeight)
        pendingCorrection_ = tr("%1, the maximum").arg(QString::fromStdString(corrected));
    else if (isDigitText(typed)) pendingCorrection_ = tr("0 is no height, the field is empty");
    else if (corrected.empty()) pendingCorrection_ = tr("Digits only, the field is empty");
    else pendingCorrection_ = tr("Digits only, the field reads %1").arg(QString::fromStdString(corrected));
}

// The correction the rules made, if any, and the new area: "800, the
// maximum. Area 77.3 square metres".
void MainWindow::announceChange() {
    QStringList parts;
    if (!pendingCorrection_.isEmpty()) parts << pendingCorrection_;
    pendingCorrection_.clear();
    for (const SheetElement& e : view_->content().elements())
        if (e.isValueField()) parts << spokenFigure(*view_, e);
    announcer_.announce(parts.join(". "));
}

// Over the top of the back view photograph, below its caption, where it
// covers no figure and no button.
void MainWindow::tell(const QString& message) {
    if (!told_) {
        told_ = new QLabel(view_);
        told_->setObjectName("ToldMessage");
        told_->setAutoFillBackground(true);
        told_->setAlignment(Qt::AlignCenter);
        told_->setWordWrap(true);
        told_->setGeometry(pixelRect(QRect(0, 4725, 5160, 420)));
        QPalette palette = told_->palette();
        palette.setColor(QPalette::Window, toQColor(0x00C0FFFF));
        palette.setColor(QPalette::WindowText, toQColor(0x00000000));
        told_->setPalette(palette);
    }
    told_->setText(message);
    told_->show();
    pendingCorrection_ = message;
    announceTimer_->start();
}

QAction* MainWindow::addFileCommand(const QString& text, std::function<void()> run) {
    const QList<QAction*> actions = fileMenu_->actions();
    if (actions.size() == 1) fileMenu_->insertSeparator(exitAction_);
    QAction* separator = fileMenu_->actions().at(fileMenu_->actions().size() - 2);
    auto* action = new QAction(text, fileMenu_);
    fileMenu_->insertAction(separator, action);
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
}

void MainWindow::addSheet(Sheet* sheet) {
    sheets_.push_back(sheet);
    // Escape on a sheet: this window becomes active again, which hides the sheets.
    connect(sheet, &Sheet::backToMainWindow, this, [this] {
        raise();
        activateWindow();
    });
}

void MainWindow::openSheet(Sheet* sheet) { sheet->showBesideMain(*this, view_->lastClickFromKeyboard()); }

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (windowHandle() && keyWindow_ != windowHandle()) {
        keyWindow_ = windowHandle();
        keyWindow_->installEventFilter(this);
    }
}

// While a screen reader listens, Qt holds every key back until the reader
// has said it does not want it, and then hands it to the window it was typed
// in. A shortcut acts at once, though: Alt+F opens its menu before the held
// Alt arrives, and Qt gives a key that arrives while a menu is open to the
// menu, which closes on Alt (the menu flickered open and shut) and takes
// letters typed before it opened as its own. So a held-back key typed in
// this window goes to its focused widget, and a held-back Alt, which only
// opened the menu, goes nowhere.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == keyWindow_ && key && !event->spontaneous()) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup->window() != this) {
            const int pressed = static_cast<QKeyEvent*>(event)->key();
            if (pressed == Qt::Key_Alt || pressed == Qt::Key_Meta) return true;
            if (QWidget* focused = focusWidget()) QCoreApplication::sendEvent(focused, event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::hideForms() {
    for (Sheet* sheet : sheets_) sheet->hide();
}

// Activate: the main window becomes active at start, or after one of the
// program's own sheets was active. Coming back from another program is not
// an activation of this kind and leaves a shown sheet alone.
void MainWindow::focusWindowChanged(QWindow* now) {
    QWindow* previous = previousFocusWindow_;
    previousFocusWindow_ = now;
    if (!now || now != windowHandle()) return;
    bool fromSheet = false;
    for (Sheet* sheet : sheets_)
        if (previous && previous == sheet->windowHandle()) fromSheet = true;
    if (!fromSheet && !firstActivation_) return;
    firstActivation_ = false;
    hideForms();
    field_->setFocus();
}

QString MainWindow::aboutText() {
    // Each line indented as the box has always shown it.
    const auto indented = [](int spaces, const QString& text) { return QString(spaces, ' ') + text; };
    const QStringList lines{
        tr("Tarvel Velarine Calculator Version 1.0"),
        "",
        indented(16, tr("Made with Qt %1 Widgets and C++17").arg(QT_VERSION_STR)),
        indented(22, tr("November 9, 2002")),
        indented(10, tr("Sizes the sail, the fabric, both bridles and the nail board")),
        indented(10, tr("for any panel A height up to %1 cm.").arg(MaximumHeight)),
        "",
        indented(10, tr("Thanks to: the author of the Tarvel design")),
        indented(29, tr("the builders who test-flew it")),
        indented(29, tr("everyone who sent in corrections")),
        "",
        " ",
        "",
    };
    return lines.join('\n');
}

void MainWindow::showAbout() {
    QMessageBox box(QMessageBox::Information, tr("About"), aboutText(), QMessageBox::Ok, this);
    box.exec();
}

}  // namespace tarvel
