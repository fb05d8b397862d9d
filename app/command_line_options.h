#pragma once
// Every option of the command line.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>
#include <vector>

#include "command_line_problems.h"

namespace tarvel {

struct CommandLineOptions {
    CommandLineOptions();

    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption height;
    QCommandLineOption area;
    QCommandLineOption pattern;
    QCommandLineOption seamAllowance;
    QCommandLineOption hemAllowance;
    QCommandLineOption rollWidth;
    QCommandLineOption paper;
    QCommandLineOption landscape;
    QCommandLineOption plan;
    QCommandLineOption cutList;
    QCommandLineOption lineAllowance;
    QCommandLineOption dimensions;
    QCommandLineOption json;

    // Every one, in the order --help lists them.
    std::vector<const QCommandLineOption*> all() const;
    void addTo(QCommandLineParser& parser) const;
};

// "--height": the option's long name as the user writes it.
QString optionName(const QCommandLineOption& option);

// The option's value; nothing when it is not given, a usage error when it is
// given more than once.
std::optional<QString> singleValue(const QCommandLineParser& parser, const QCommandLineOption& option);

}  // namespace tarvel
