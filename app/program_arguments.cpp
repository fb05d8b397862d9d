#include "program_arguments.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>
#include <cstring>

#include "command_line_options.h"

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

// The bytes of the UTF-8 character that starts with `lead`; 0 for a byte
// that starts none.
qsizetype utf8SequenceLength(uchar lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether `argument` is one of the program's options that takes the next
// argument as its value ("--plan", not "--plan=x.pdf").
bool ownOptionTakingValue(const char* argument) {
    static const QStringList names = [] {
        QStringList names;
        const CommandLineOptions options;
        for (const QCommandLineOption* option : options.all())
            if (!option->valueName().isEmpty()) names += option->names();
        return names;
    }();
    return std::strncmp(argument, "--", 2) == 0 && names.contains(QString::fromUtf8(argument + 2));
}

// The bytes as text, each byte that is no part of a UTF-8 character as \xNN.
QString withInvalidBytesEscaped(const QByteArray& bytes) {
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = utf8SequenceLength(uchar(bytes[i]));
        const QByteArray character = bytes.mid(i, length);
        if (length > 0 && QString::fromUtf8(character).toUtf8() == character) {
            text += QString::fromUtf8(character);
            i += length;
        } else {
            text += QString::asprintf("\\x%02X", uchar(bytes[i]));
            ++i;
        }
    }
    return text;
}

void addOwnArgument(ProgramArguments& arguments, const char* argument) {
    const QByteArray bytes(argument);
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) != bytes && arguments.notUtf8.isEmpty())
        arguments.notUtf8 = withInvalidBytesEscaped(bytes);
    arguments.own << text;
}

}  // namespace

ProgramArguments readProgramArguments(int argc, char* argv[]) {
    ProgramArguments arguments;
    arguments.platformChosenByUser = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (argc > 0) {
        arguments.programPath = argv[0];
        arguments.own << QFile::decodeName(argv[0]);
    }
    bool onlyOwnFollow = false;
    for (int i = 1; i < argc; ++i) {
        bool valueFollows = false;
        if (const QtOption* option = onlyOwnFollow ? nullptr : qtOption(argv[i], valueFollows)) {
            if (std::strcmp(option->name, "platform") == 0) arguments.platformChosenByUser = true;
            if (valueFollows) ++i;
            continue;
        }
        addOwnArgument(arguments, argv[i]);
        if (std::strcmp(argv[i], "--") == 0) onlyOwnFollow = true;
        else if (ownOptionTakingValue(argv[i]) && i + 1 < argc) addOwnArgument(arguments, argv[++i]);
    }
    return arguments;
}

}  // namespace tarvel
