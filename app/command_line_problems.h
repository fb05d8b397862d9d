#pragma once
// How the program ends on a problem: success is silent with status 0; a
// file that cannot be written, or a platform that cannot start, is one line
// on stderr and status 1; a mistake in the arguments (a usage error) is one
// line on stderr and status 2.

#include <QString>

namespace tarvel {

constexpr int cannotWriteStatus = 1;
constexpr int cannotStartStatus = 1;
constexpr int usageErrorStatus = 2;

struct UsageError {
    QString message;
};

// "tarvel: " and the message on one line of stderr, whatever the message
// holds: a file name or a value may carry a newline or another control
// character, which is written escaped ("\n", "\x1B", "\u0085") so that a
// script reading the line gets all of it and nothing more.
void reportProblem(const QString& message);

// The message as reportProblem writes it, without "tarvel: ".
QString oneLine(const QString& message);

}  // namespace tarvel
