#include "program_arguments.h"

#include <QtGlobal>
#include <cstring>

namespace tarvel {

namespace {

// Qt's own options, which the application object takes out of the
// arguments: the name after the dash, and whether a value follows it.
struct QtOption {
    const char* name;
    bool takesValue;
};
const QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// The Qt option that `argument` is ("-style", "--style", "-style=fusion"),
// if any; `valueFollows` tells whether the next argument is its value.
const QtOption* qtOption(const char* argument, bool& valueFollows) {
    if (argument[0] != '-') return nullptr;
    const char* name = argument + (argument[1] == '-' ? 2 : 1);
    for (const QtOption& option : qtOptions) {
        const std::size_t length = std::strlen(option.name);
        if (std::strncmp(name, option.name, length) != 0) continue;
        if (name[length] == '\0') {
            valueFollows = option.takesValue;
            return &option;
        }
        if (name[length] == '=' && option.takesValue) {
            valueFollows = false;
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

ProgramArguments readProgramArguments(int argc, char* argv[]) {
    ProgramArguments arguments;
    arguments.platformChosenByUser = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (argc > 0) arguments.own << QString::fromLocal8Bit(argv[0]);
    for (int i = 1; i < argc; ++i) {
        bool valueFollows = false;
        const QtOption* option = qtOption(argv[i], valueFollows);
        if (!option) {
            arguments.own << QString::fromLocal8Bit(argv[i]);
            continue;
        }
        if (std::strcmp(option->name, "platform") == 0) arguments.platformChosenByUser = true;
        if (valueFollows) ++i;
    }
    return arguments;
}

}  // namespace tarvel
