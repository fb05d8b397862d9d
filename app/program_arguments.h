#pragma once
// The program's own arguments told apart from Qt's (-platform, -style, ...),
// read once, before the application object is made.
//
// Qt takes its own options out of the arguments only while it makes the
// application object, and by then it must already know the platform (X11
// in a Wayland session) and whether the object shows widgets (QApplication)
// or not (QGuiApplication). Qt offers no list of its options to ask
// beforehand, so that list is kept here, once, and both choices are made
// from this one reading. A value after one of the program's options is the
// program's, even when it looks like one of Qt's ("--plan -platform"), and
// so is everything after "--".

#include <QString>
#include <QStringList>

namespace tarvel {

struct ProgramArguments {
    // argv[0], as the system gave it.
    char* programPath = nullptr;
    // The program's name, then every argument that is not one of Qt's, in order.
    QStringList own;
    // The first of the program's own arguments whose bytes are not UTF-8, with
    // each such byte written as \xNN; empty when there is none. Such a file
    // name could not be written under the name given.
    QString notUtf8;
    // By QT_QPA_PLATFORM or by Qt's -platform argument.
    bool platformChosenByUser = false;

    // Then no window is opened: the command line does what they ask and ends.
    bool askForSomething() const { return own.size() > 1; }
};

ProgramArguments readProgramArguments(int argc, char* argv[]);

}  // namespace tarvel
