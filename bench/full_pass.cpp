// One full pass of the real program: a height change in the real height
// field, through the height entry rules, to every value field of all nine
// windows rewritten. No window is shown, so nothing is painted. Against the
// engine pass alone. Three ways of changing the height, each one pass:
// a typed key (a digit after "12", then Backspace), a paste over the whole
// text (what the field does with Ctrl+V) and the program writing the text.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <cstdio>
#include <functional>

#include "engine_pass.h"
#include "harness.h"
#include "program.h"

namespace {

void pressKey(QWidget* field, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// Times `edit` (one pass per call) on a fresh calculator against the
// engine pass, and checks that the passes reached the main window.
void measure(const char* what, const std::function<void(QPlainTextEdit*)>& prepare,
             const std::function<void(QPlainTextEdit*, int step)>& edit) {
    tarvel::Program program;
    QPlainTextEdit* field = program.mainWindow().heightField();
    prepare(field);
    int step = 0;
    bench::EnginePass engine;
    const bench::Medians m = bench::alternatingMedians([&] { edit(field, step++); }, [&] { engine.run(); }, 400);
    bench::report(what, m.seconds, m.baselineSeconds, "engine pass alone", 5.0);
    if (program.window("Main").content().caption("ValueArea") == "0.0")
        std::printf("  (the passes did not reach the main window: the figure above is wrong)\n");
}

}  // namespace

void benchFullPass() {
    QStringList heights;  // 1 to 800 in turn, so every pass changes the values
    for (int h = 1; h <= 800; ++h) heights << QString::number(h);

    measure(
        "full pass, typed key",
        [](QPlainTextEdit* field) {
            field->setPlainText("12");
            field->moveCursor(QTextCursor::End);
        },
        [](QPlainTextEdit* field, int step) {
            const int digit = (step / 2) % 10;
            if (step % 2 == 0) pressKey(field, Qt::Key_0 + digit, QString::number(digit));  // "12" + digit
            else pressKey(field, Qt::Key_Backspace, QString());                             // "12" again
        });
    measure(
        "full pass, paste over the text", [](QPlainTextEdit*) {},
        [&](QPlainTextEdit* field, int step) {
            field->selectAll();
            field->insertPlainText(heights[step % heights.size()]);
        });
    measure(
        "full pass, text written (setPlainText)", [](QPlainTextEdit*) {},
        [&](QPlainTextEdit* field, int step) { field->setPlainText(heights[step % heights.size()]); });
}
