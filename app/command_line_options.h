#pragma once
// Every option of the command line, and how the command line ends: success
// is silent with status 0; a file that cannot be written is one line on
// stderr and status 1; a mistake in the arguments (a usage error) is one
// line on stderr and status 2.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace tarvel {

constexpr int cannotWriteStatus = 1;
constexpr int usageErrorStatus = 2;

struct UsageError {
    QString message;
};

// "tarvel: " and the message, on one line of stderr.
void reportProblem(const QString& message);

struct CommandLineOptions {
    CommandLineOptions();

    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption height;
    QCommandLineOption pattern;
    QCommandLineOption seamAllowance;
    QCommandLineOption paper;
    QCommandLineOption landscape;
    QCommandLineOption plan;
    QCommandLineOption dimensions;
    QCommandLineOption json;

    void addTo(QCommandLineParser& parser) const;
};

// "--height": the option's long name as the user writes it.
QString optionName(const QCommandLineOption& option);

// The option's value; nothing when it is not given, a usage error when it is
// given more than once.
std::optional<QString> singleValue(const QCommandLineParser& parser, const QCommandLineOption& option);

}  // namespace tarvel
