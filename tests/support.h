#pragma once
// What the tests of the calculator share: the program's windows by name,
// typing a height, finding an element, the tables' colours, and a printed
// page read back by an independent rasteriser.

#include <QAccessible>
#include <QColor>
#include <QHash>
#include <QList>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "folder_entries.h"
#include "program.h"

class QAccessibleInterface;
class QWidget;

namespace tarvel::test {

// The sheets in the order of the main window's buttons, from the program's registry.
QStringList sheetNames();
// "Main" and then every sheet.
QStringList windowNames();
// The top-level window that shows a window of that name: the main window for
// "Main" (its drawing is the window's central widget), else the sheet.
QWidget* topLevelOf(Program& program, const QString& window);
// The accessible interface of a window and everything under it, depth
// first, as a screen reader finds it.
QList<QAccessibleInterface*> accessibleTree(QWidget* topLevel);

// The text put into the main window's height field in one edit, as a paste
// over the whole field would put it; the pass runs before this returns.
void typeHeight(Program& program, const QString& text);

// The element of that name; a missing one ends the test run naming the
// window and the element (a test cannot go on without it).
const SheetElement& elementNamed(const ElementView& view, const QString& name);
// The element of that name, or nullptr for a test that asks whether it exists.
const SheetElement* elementNamedIfAny(const ElementView& view, const QString& name);

// A colour as the element tables write it, 0x00BBGGRR, converted here and
// not by the program's painter.
QColor tableColour(quint32 bbggrr);

// Prints the sheet through its own print path into a PDF file at `path`, at
// the resolution the program prints with; false if the printer cannot begin.
bool printToPdf(const Sheet& sheet, const QString& path);

// Whether pdftoppm, the rasteriser the printed pages are read back with, is installed.
bool pdfRasteriserInstalled();

struct PrintedPage {
    QImage image;     // the page at the dots per inch asked for
    QString problem;  // empty when the page was printed and read back
};
// The sheet printed to a PDF file, and that page rasterised by pdftoppm.
PrintedPage printAndRasterise(const Sheet& sheet, int dotsPerInch);
// The smallest box holding every pixel of the image that is not white: where
// a page's drawing stands on the paper.
QRect inkBox(const QImage& image);

// Calls `act` with the next modal window of the kind `modalKind` (a class
// with Q_OBJECT) as soon as it is shown: a dialog runs its own event loop, so
// the test acts from a timer, set up before the call that opens the dialog.
// When none comes within `waitMs`, the test fails there and then, and the
// modal window in the way, if any, is closed so that the code waiting on it
// returns; a check that fails inside `act` closes the dialog too. Nothing is
// done once the test (or its data row) that asked is over.
void whenModal(const QMetaObject& modalKind, const std::function<void(QWidget*)>& act, int waitMs = 10000);
// Any modal window.
inline void whenModal(const std::function<void(QWidget*)>& act, int waitMs = 10000) {
    whenModal(QWidget::staticMetaObject, act, waitMs);
}
// A modal window of that class: whenModal<QMessageBox>([](QMessageBox* box) { ... }).
template <typename Dialog>
void whenModal(const std::function<void(Dialog*)>& act, int waitMs = 10000) {
    whenModal(Dialog::staticMetaObject, [act](QWidget* modal) { act(static_cast<Dialog*>(modal)); }, waitMs);
}

// A program run in its own process as a script runs it: no display and no
// platform chosen; `environment` is added to this process's own.
struct ProgramRun {
    int status = -1;  // -1 when it crashed or was stopped after a minute
    QByteArray out;
    QString err;
};
ProgramRun runProgram(const QString& executable, const QStringList& arguments, const QString& workingFolder = {},
                      const QHash<QString, QString>& environment = {}, const QString& standardOutputFile = {});

// The save dialog's answer: `path`, typed into its name field as a user
// does; the name it offered first goes to `suggested`.
void answerSaveDialog(QWidget* modal, const QString& path, QString* suggested = nullptr);

// Presses Cancel on the next progress dialog as soon as it shows with its
// page count, and sets `cancelled`; shows it at once meanwhile.
void cancelProgressWhenShown(bool* cancelled = nullptr);

// What a screen reader is told to speak (shown objects of the notification
// role) from the listener's start until stop() or its end.
class NotificationListener {
public:
    struct Heard {
        QAccessible::Id id;  // of the interface that told it
        QString message;
        QObject* window;  // that showed it
    };
    NotificationListener();
    ~NotificationListener() { stop(); }
    // Puts back the handler of accessibility updates that was there before.
    void stop();
    const std::vector<Heard>& heard() const { return heard_; }
    QStringList messages() const;

private:
    static void listen(QAccessibleEvent* event);
    QAccessible::UpdateHandler previous_ = nullptr;
    bool listening_ = false;
    std::vector<Heard> heard_;
};

}  // namespace tarvel::test
