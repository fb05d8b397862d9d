// The cutting pattern as DXF, the drawing exchange format that plotters and
// cutters read, written by dxflib. dxflib's writer sends every group to a
// file it opens itself; ours keeps the groups in memory instead, so that the
// content goes to the device it is given (and from there, all or nothing,
// to the file).
#include <dl_dxf.h>
#include <dl_writer_ascii.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dxf_object_owners.h"
#include "pattern_layers.h"
#include "pattern_writers.h"

namespace tarvel {

namespace {

class MemoryDxfWriter : public DL_WriterA {
public:
    // dxflib's writer opens the file it is named; it is named none, and
    // nothing of ours writes to it.
    MemoryDxfWriter() : DL_WriterA("", DL_VERSION_2000) { content_.reserve(1 << 16); }

    const std::string& content() const { return content_; }

    // The content from `offset` on, taken out of the file.
    std::string takeFrom(std::size_t offset) {
        std::string tail = content_.substr(offset);
        content_.resize(offset);
        return tail;
    }

    void dxfReal(int code, double value) const override {
        // Shortest decimal form that reads back as the same double, with a
        // full stop whatever the user's locale.
        char text[400];
        const auto [end, error] = std::to_chars(text, text + sizeof text - 2, value, std::chars_format::fixed);
        std::size_t size = error == std::errc() ? std::size_t(end - text) : 0;
        if (size == 0) text[size++] = '0';
        if (std::find(text, text + size, '.') == text + size) {
            text[size++] = '.';
            text[size++] = '0';
        }
        group(code, text, size);
    }
    void dxfInt(int code, int value) const override {
        char text[16];
        const auto [end, error] = std::to_chars(text, text + sizeof text, value);
        group(code, text, error == std::errc() ? std::size_t(end - text) : 0);
    }
    void dxfHex(int code, int value) const override {
        char text[16];
        const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<unsigned>(value), 16);
        const std::size_t size = error == std::errc() ? std::size_t(end - text) : 0;
        for (std::size_t i = 0; i < size; ++i)
            text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        group(code, text, size);
    }
    void dxfString(int code, const char* value) const override { group(code, value, std::strlen(value)); }
    void dxfString(int code, const std::string& value) const override { group(code, value.data(), value.size()); }

private:
    // The group code right-aligned in three places, as dxflib writes it,
    // then the value, each on its own line.
    void group(int code, const char* value, std::size_t size) const {
        char text[16];
        const auto [end, error] = std::to_chars(text, text + sizeof text, code);
        const std::size_t digits = error == std::errc() ? std::size_t(end - text) : 0;
        if (digits < 3) content_.append(3 - digits, ' ');
        content_.append(text, digits);
        content_ += '\n';
        content_.append(value, size);
        content_ += '\n';
    }

    mutable std::string content_;
};

DL_Attributes onLayer(const char* layer) { return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0); }

class DxfDrawing {
public:
    explicit DxfDrawing(const CuttingPattern& pattern) : pattern_(pattern) {}

    std::string write() {
        header();
        tables();
        blocks();
        entities();
        objects();
        out_.dxfEOF();
        return out_.content();
    }

private:
    void header() {
        dxf_.writeHeader(out_);
        out_.dxfString(9, "$INSUNITS");
        out_.dxfInt(70, 4);  // millimetres
        out_.dxfString(9, "$MEASUREMENT");
        out_.dxfInt(70, 1);  // metric
        out_.dxfString(9, "$EXTMIN");
        out_.coord(10, 0, 0);
        out_.dxfString(9, "$EXTMAX");
        out_.coord(10, pattern_.clothWidthMm, pattern_.clothLengthMm);
        out_.dxfString(9, "$LIMMIN");
        out_.dxfReal(10, 0);
        out_.dxfReal(20, 0);
        out_.dxfString(9, "$LIMMAX");
        out_.dxfReal(10, pattern_.clothWidthMm);
        out_.dxfReal(20, pattern_.clothLengthMm);
        out_.sectionEnd();
    }

    void tables() {
        out_.sectionTables();
        dxf_.writeVPort(out_);

        out_.tableLinetypes(3);
        dxf_.writeLinetype(out_, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf_.writeLinetype(out_, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        out_.tableEnd();

        // Colours: cutting red, sewing white/black, marks blue, text green.
        std::vector<std::pair<const char*, int>> layers = {{"0", 7},
                                                           {pattern_layer::sewing, 7},
                                                           {pattern_layer::cutting, 1},
                                                           {pattern_layer::marks, 5},
                                                           {pattern_layer::text, 3}};
        // The roll, cyan, only where the pieces are laid out on one.
        if (pattern_.rollWidthCm > 0) layers.push_back({pattern_layer::roll, 4});
        out_.tableLayers(static_cast<int>(layers.size()));
        for (const auto& [name, colour] : layers)
            dxf_.writeLayer(out_, DL_LayerData(name, 0), DL_Attributes("", colour, -1, "CONTINUOUS", 1.0));
        out_.tableEnd();

        out_.tableStyle(1);
        dxf_.writeStyle(out_, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
        out_.tableEnd();

        dxf_.writeView(out_);
        dxf_.writeUcs(out_);
        out_.tableAppid(1);
        dxf_.writeAppid(out_, "ACAD");
        out_.tableEnd();
        dxf_.writeDimStyle(out_, 2.5, 0.625, 0.625, 0.625, 2.5);
        dxf_.writeBlockRecord(out_);
        out_.tableEnd();
        out_.sectionEnd();
    }

    void blocks() {
        out_.sectionBlocks();
        for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf_.writeBlock(out_, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
            dxf_.writeEndBlock(out_, block);
        }
        out_.sectionEnd();
    }

    void entities() {
        out_.sectionEntities();
        if (pattern_.rollWidthCm > 0)
            polyline({{0, 0},
                      {pattern_.clothWidthMm, 0},
                      {pattern_.clothWidthMm, pattern_.clothLengthMm},
                      {0, pattern_.clothLengthMm}},
                     pattern_layer::roll);
        for (const PatternPiece& piece : pattern_.pieces) {
            // With no allowance the cutting line is the sewing line, drawn once.
            if (pattern_.hasAllowance()) polyline(piece.sewingOutline, pattern_layer::sewing);
            polyline(piece.cuttingOutline, pattern_layer::cutting);
            forEachMark(piece, [this](const PatternSegment& s) {
                dxf_.writeLine(out_, DL_LineData(s.from.x, s.from.y, 0, s.to.x, s.to.y, 0),
                               onLayer(pattern_layer::marks));
            });
            forEachText(piece, [this](const PatternText& t) { text(t); });
        }
        for (const PatternText& note : pattern_.notes) text(note);
        out_.sectionEnd();
    }

    // dxflib's dictionaries and layouts, each with its owner.
    void objects() {
        const std::size_t start = out_.content().size();
        dxf_.writeObjects(out_);
        dxf_.writeObjectsEnd(out_);
        for (const DxfGroup& group : withObjectOwners(readDxfGroups(out_.takeFrom(start))))
            out_.dxfString(group.code, group.value);
    }

    void polyline(const std::vector<PatternPoint>& outline, const char* layer) {
        dxf_.writePolyline(out_, DL_PolylineData(static_cast<int>(outline.size()), 0, 0, 1 /* closed */),
                           onLayer(layer));
        for (const PatternPoint& p : outline) dxf_.writeVertex(out_, DL_VertexData(p.x, p.y, 0, 0));
        dxf_.writePolylineEnd(out_);
    }

    void text(const PatternText& t) {
        // Centred both ways on its alignment point (justification 1, middle
        // 2). A reader that ignores the alignment starts the text at its
        // insertion point, so that is where the line as the engine lays it
        // out begins, on its baseline half a capital below the centre.
        // Reading upward (a quarter turn, in radians as dxflib takes it), the
        // line begins below its centre.
        const double halfWidth = textExtent(t, laidOutText).halfWidth, halfHeight = t.height / 2;
        const bool upward = t.quarterTurns % 2 != 0;
        const PatternPoint start =
            t.centre + (upward ? PatternPoint{halfHeight, -halfWidth} : PatternPoint{-halfWidth, -halfHeight});
        dxf_.writeText(out_,
                       DL_TextData(start.x, start.y, 0, t.centre.x, t.centre.y, 0, t.height, 1.0, 0, 1, 2, t.text,
                                   "Standard", upward ? M_PI / 2 : 0.0),
                       onLayer(pattern_layer::text));
    }

    const CuttingPattern& pattern_;
    DL_Dxf dxf_;
    MemoryDxfWriter out_;
};

}  // namespace

bool writeCuttingPatternDxf(const CuttingPattern& pattern, QIODevice& device) {
    const std::string content = DxfDrawing(pattern).write();
    return device.write(content.data(), static_cast<qint64>(content.size())) == static_cast<qint64>(content.size());
}

}  // namespace tarvel
