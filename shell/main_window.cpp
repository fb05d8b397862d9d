#include "main_window.h"

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>

#include "element_painter.h"
#include "height_field.h"
#include "main_window_table.h"
#include "window_pass.h"

namespace tarvel {

MainWindow::MainWindow(WindowDirectory& windows) : windows_(windows) {
    const WindowTable& table = mainWindowTable();
    // A fixed frame with a title bar and no buttons, and a task bar entry.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(table.caption));
    setWindowIcon(QIcon(":/pictures/icon.png"));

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

    view_ = new ElementView(table, &windows_, this);
    setCentralWidget(view_);

    field_ = new HeightField(view_);
    field_->setObjectName("Answer");
    field_->setAccessibleName(tr("Panel A height, cm"));
    field_->setAccessibleDescription(tr("Maximum 800 cm"));
    for (const SheetElement& e : view_->elements()) {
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
                                           [this](const std::string& t) { field_->replaceText(t); },
                                           [this](double height) { runPass(height); });
    field_->setChangeNotification([this] { entry_->textChanged(); });

    view_->setBackgroundClickHandler([this] { field_->setFocus(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::focusWindowChanged);

    // Load: at the screen's top left, with a fixed size.
    setFixedSize(sizeHint());
    move(0, 0);
}

MainWindow::~MainWindow() = default;

QPlainTextEdit* MainWindow::heightField() { return field_; }

void MainWindow::runPass(double height) {
    const KiteDimensions record = computeKiteDimensions(height);
    refreshAllWindows(windows_, record, QLocale::system().decimalPoint());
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

void MainWindow::addSheet(Sheet* sheet) { sheets_.push_back(sheet); }

void MainWindow::openSheet(Sheet* sheet) { sheet->showBesideMain(frameGeometry().topLeft()); }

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
    const QStringList lines{
        "Tarvel Velarine Calculator Version 1.0",
        "",
        QString(16, ' ') + "Made with Qt " QT_VERSION_STR " Widgets and C++17",
        "                      November 9, 2002",
        "          Sizes the sail, the fabric, both bridles and the nail board",
        "          for any panel A height up to 800 cm.",
        "",
        "          Thanks to: the author of the Tarvel design",
        QString(29, ' ') + "the builders who test-flew it",
        QString(29, ' ') + "everyone who sent in corrections",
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
