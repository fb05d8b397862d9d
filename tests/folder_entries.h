#pragma once
// What a folder holds, hidden and system entries included: a test that
// expects no file, or one, sees a temporary file left behind too.
// Header-only, for tests that link no more than the file writer.

#include <QDir>
#include <QStringList>

namespace tarvel::test {

inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace tarvel::test
