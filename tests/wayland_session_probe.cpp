// The calculator's windows in a Wayland session, for desktop_wayland.sh: it
// picks the platform as the program does (platform_choice.h), shows the main
// window, says which platform Qt took and where Qt thinks its windows are,
// and then does what the script asks, one command a line on stdin:
//   open NAME   opens that sheet as its button on the main window does
//   move X Y    moves the main window's outer top left to X,Y
//   remap       hides the main window and shows it again
// Each answer is one line:
//   platform NAME
//   window NAME 0xID frame X Y W H client X Y W H visible 0|1 active 0|1
// It ends when stdin closes, or after a minute at most.
//
//   wayland_session_probe [--as-is] [Qt arguments...]
// --as-is leaves the choice of platform to Qt alone.
#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "platform_choice.h"
#include "program.h"
#include "program_arguments.h"

using namespace tarvel;

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + "\n"), stdout);
    std::fflush(stdout);
}

void describe(const QString& name, const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    say(QString("window %1 0x%2 frame %3 %4 %5 %6 client %7 %8 %9 %10 visible %11 active %12")
            .arg(name)
            .arg(window.winId(), 0, 16)
            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
            .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())
            .arg(window.isVisible() ? 1 : 0)
            .arg(window.isActiveWindow() ? 1 : 0));
}

// Until the window manager has framed the window (its frame is larger than
// the client area), two seconds at most: where it never frames, as it is.
void waitForFrame(const QWidget& window) {
    (void)QTest::qWaitFor([&] { return window.frameGeometry().size() != window.size(); }, 2000);
}

}  // namespace

int main(int argc, char* argv[]) {
    bool asIs = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--as-is") == 0) asIs = true;
    if (!asIs) preferX11InWaylandSession(readProgramArguments(argc, argv).platformChosenByUser);
    QApplication app(argc, argv);
    say("platform " + QGuiApplication::platformName());

    Program program;
    MainWindow& main = program.mainWindow();
    main.show();
    main.activateWindow();
    if (!QTest::qWaitForWindowExposed(&main)) say("error the main window was not shown");
    waitForFrame(main);
    describe("Main", main);

    QFile commands;
    if (!commands.open(stdin, QIODevice::ReadOnly)) qFatal("stdin cannot be read");
    QSocketNotifier notifier(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        const QByteArray line = commands.readLine();
        if (line.isEmpty()) {  // stdin closed
            app.quit();
            return;
        }
        const QStringList words = QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts);
        if (words.size() == 2 && words[0] == "open") {
            program.openSheet(words[1].trimmed());
            Sheet& sheet = program.sheet(words[1].trimmed());
            if (!QTest::qWaitForWindowExposed(&sheet)) say("error " + words[1].trimmed() + " was not shown");
            waitForFrame(sheet);
            describe(sheet.content().windowName(), sheet);
        } else if (words.size() == 3 && words[0] == "move") {
            const QPoint to(words[1].toInt(), words[2].trimmed().toInt());
            main.move(to);
            // Where it went is the answer, whether the move was honoured or not.
            (void)QTest::qWaitFor([&] { return main.frameGeometry().topLeft() == to; }, 2000);
            describe("Main", main);
        } else if (words.size() == 1 && words[0].trimmed() == "remap") {
            // Shown anew where it stands: a manager that places a window
            // only when it is mapped sees the program's place then.
            main.hide();
            main.show();
            if (!QTest::qWaitForWindowExposed(&main)) say("error the main window was not shown again");
            waitForFrame(main);
            describe("Main", main);
        } else {
            say("error unknown command " + QString::fromUtf8(line).trimmed());
        }
    });
    QTimer::singleShot(60000, &app, [] {
        say("error no end of input within a minute");
        QCoreApplication::exit(1);
    });
    return app.exec();
}
