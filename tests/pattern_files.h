#pragma once
// Checking cutting pattern files with programs that did not write them:
// the pattern as the program computes it goes to a JSON file, and
// check_pattern_files.py reads the SVG or DXF back (ezdxf, rsvg-convert)
// and compares.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "convex_polygon.h"
#include "cutting_pattern.h"

namespace pattern_files {

inline QJsonArray points(const std::vector<tarvel::PatternPoint>& outline) {
    QJsonArray array;
    for (const tarvel::PatternPoint& p : outline) array.append(QJsonArray{p.x, p.y});
    return array;
}

// The piece the notes stand in: panel A, or on a roll the part of it that
// carries them.
inline std::size_t notesPiece(const tarvel::CuttingPattern& pattern) {
    if (pattern.rollWidthCm == 0 || pattern.notes.empty()) return std::size_t(tarvel::PieceId::PanelA);
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        const tarvel::PatternRect box = tarvel::boundingRect(pattern.pieces[i].sewingOutline);
        if (pattern.pieces[i].name.rfind("Panel A", 0) == 0 && box.contains(pattern.notes.front().centre)) return i;
    }
    return std::size_t(tarvel::PieceId::PanelA);
}

// Every text in the order the files write them: its words, its centre and
// capital height (mm, y up) and the piece it stands in (panel A for the notes).
inline QJsonArray texts(const tarvel::CuttingPattern& pattern) {
    QJsonArray array;
    auto add = [&](const tarvel::PatternText& t, std::size_t piece) {
        array.append(QJsonObject{{"text", QString::fromStdString(t.text)},
                                 {"centre", QJsonArray{t.centre.x, t.centre.y}},
                                 {"height", t.height},
                                 {"quarterTurns", t.quarterTurns},
                                 {"piece", int(piece)}});
    };
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i)
        forEachText(pattern.pieces[i], [&](const tarvel::PatternText& t) { add(t, i); });
    for (const tarvel::PatternText& note : pattern.notes) add(note, notesPiece(pattern));
    return array;
}

inline QJsonArray segments(const std::vector<tarvel::PatternSegment>& marks) {
    QJsonArray array;
    for (const tarvel::PatternSegment& s : marks) array.append(QJsonArray{s.from.x, s.from.y, s.to.x, s.to.y});
    return array;
}

inline std::vector<tarvel::PatternSegment> allMarks(const tarvel::PatternPiece& piece) {
    std::vector<tarvel::PatternSegment> lines;
    tarvel::forEachMark(piece, [&lines](const tarvel::PatternSegment& s) { lines.push_back(s); });
    return lines;
}

inline QJsonArray edgeKinds(const tarvel::PatternPiece& piece) {
    QJsonArray array;
    for (tarvel::EdgeKind kind : piece.edgeKinds) array.append(kind == tarvel::EdgeKind::Seam ? "seam" : "hem");
    return array;
}

// The edge a piece's grain runs along: panel A's height A, each triangle's
// leg on the seam to panel A (D on the upper ones, E on the lower ones).
// A part of a piece split for the roll may hold none of these letters: its
// grain runs along its longest edge parallel to its arrow's shaft.
inline int grainEdge(const tarvel::PatternPiece& piece) {
    for (const tarvel::EdgeLetter& e : piece.edgeLetters)
        if (e.letter == 'A' || e.letter == 'D' || e.letter == 'E') return int(e.edge);
    if (piece.grainLine.empty()) return -1;
    const tarvel::PatternPoint shaft = piece.grainLine.front().to - piece.grainLine.front().from;
    int along = -1;
    double longest = 0;
    for (std::size_t i = 0; i < piece.sewingOutline.size(); ++i) {
        const tarvel::PatternPoint edge = tarvel::vertex(piece.sewingOutline, i + 1) - piece.sewingOutline[i];
        const double size = tarvel::length(edge);
        if (size > longest && std::abs(edge.x * shaft.y - edge.y * shaft.x) < 1e-9 * size * tarvel::length(shaft)) {
            longest = size;
            along = int(i);
        }
    }
    return along;
}

inline void writeExpectation(const tarvel::CuttingPattern& pattern, const QString& path) {
    QJsonArray pieces;
    for (const tarvel::PatternPiece& piece : pattern.pieces)
        pieces.append(QJsonObject{{"name", QString::fromStdString(piece.name)},
                                  {"sewing", points(piece.sewingOutline)},
                                  {"cutting", points(piece.cuttingOutline)},
                                  {"edgeKinds", edgeKinds(piece)},
                                  {"grainEdge", grainEdge(piece)},
                                  {"marks", int(piece.marks.size() + piece.grainLine.size())},
                                  {"markSegments", segments(allMarks(piece))},
                                  {"texts", int(piece.labels.size() + piece.edgeLetters.size())}});
    const QJsonObject expected{{"clothWidthMm", pattern.clothWidthMm},
                               {"clothLengthMm", pattern.clothLengthMm},
                               {"rollWidthMm", pattern.rollWidthCm * 10},
                               {"seamAllowanceMm", pattern.seamAllowanceMm},
                               {"hemAllowanceMm", pattern.hemAllowanceMm},
                               {"notes", int(pattern.notes.size())},
                               {"pieces", pieces},
                               {"placedTexts", texts(pattern)},
                               // The share of a capital height each character
                               // takes as the engine lays a line out.
                               {"characterWidth", tarvel::laidOutText.characterWidth}};
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(expected).toJson());
}

// Runs the checker on the files named in `files` ("--dxf", path, ...);
// fails the test with the checker's words when it finds a difference.
inline void check(const tarvel::CuttingPattern& pattern, const QString& folder, const QStringList& files) {
    const QString expectation = folder + "/expected.json";
    writeExpectation(pattern, expectation);
    QProcess checker;
    checker.setProcessChannelMode(QProcess::MergedChannels);
    checker.start("/usr/bin/python3", QStringList{TARVEL_PATTERN_CHECKER, expectation} + files);
    QVERIFY(checker.waitForFinished(120000));
    const QString said = QString::fromUtf8(checker.readAll());
    QVERIFY2(checker.exitStatus() == QProcess::NormalExit && checker.exitCode() == 0, qPrintable(said));
    qInfo().noquote() << said.trimmed();
}

}  // namespace pattern_files
