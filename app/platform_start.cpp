/*
 * Holds back Qt's messages while the platform starts. If a fatal message arrives, the program
 * reports one line instead: the first qt.qpa message that is not a debug message, or else the
 * first line of the fatal text. It then exits with cannotStartStatus. When start finishes, the
 * held messages are replayed to the handler that was installed before.
 */
#include "platform_start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "command_line_problems.h"

namespace tarvel {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The held list is shared between the handler and finished(), which both lock this mutex.
std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler handlerBefore = nullptr;

// Qt's platform plugins say what went wrong ("could not connect to
// display") before the fatal message, which only says that none started.
QString whyNotStarted(const QString& fatalText) {
    for (const HeldMessage& message : held)
        if (message.type != QtDebugMsg && message.category.startsWith("qt.qpa")) return message.text.trimmed();
    // Only the fatal text's first line is kept.
    return fatalText.section('\n', 0, 0).trimmed();
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> lock(heldMutex);
    if (type != QtFatalMsg) {
        held.push_back({type, QByteArray(context.category), text});
        return;
    }
    reportProblem(QCoreApplication::translate("PlatformStart", "cannot open the windows: %1").arg(whyNotStarted(text)));
    // std::_Exit skips destructors and exit handlers, so stderr is flushed first for the report to
    // reach it.
    std::fflush(stderr);
    std::_Exit(cannotStartStatus);
}

}  // namespace

PlatformStart::PlatformStart() { handlerBefore = qInstallMessageHandler(holdMessage); }

PlatformStart::~PlatformStart() { finished(); }

void PlatformStart::finished() {
    if (finished_) return;
    finished_ = true;
    // The previous handler is restored before the replay, so held messages go to it and are not
    // held again.
    qInstallMessageHandler(handlerBefore);
    const std::lock_guard<std::mutex> lock(heldMutex);
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
    held.clear();
}

}  // namespace tarvel
