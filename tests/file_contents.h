#pragma once
// A file's whole content read or written in one call, for tests that set up
// an old file and check it afterwards. Header-only, for tests that link no
// more than the file writer.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace tarvel::test {

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

}  // namespace tarvel::test
