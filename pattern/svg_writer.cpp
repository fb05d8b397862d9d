// The cutting pattern as SVG, written as plain XML so that every number in
// the file is the pattern's own, in millimetres.
#include <QCoreApplication>
#include <QXmlStreamWriter>

#include "cutting_strokes.h"
#include "pattern_layers.h"
#include "pattern_title.h"
#include "pattern_writers.h"

namespace tarvel {

namespace {

// A capital letter is about this share of the font size in the sans-serif
// faces a viewer picks.
constexpr double viewerCapitalHeightPerEm = 0.72;

// Laser cutters cut the pure red hairlines (0.001 inch) of a drawing and
// engrave or skip the rest.
const char* const cuttingColour = "#ff0000";
const char* const hairlineMm = "0.025";
const char* const inkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";

QString mm(double value) {
    QString text = QString::number(value, 'f', 3);
    // 12.500 -> 12.5, 3.000 -> 3: shorter files, the same figures.
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text == "-0" ? QStringLiteral("0") : text;
}

class SvgPage {
public:
    // Written into memory first: the stream writer sends many small pieces,
    // the device gets one.
    explicit SvgPage(const CuttingPattern& pattern) : pattern_(pattern), xml_(&content_) { content_.reserve(1 << 14); }

    const QByteArray& content() const { return content_; }

    bool write() {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(1);
        xml_.writeStartDocument();
        xml_.writeStartElement("svg");
        writeHeading();
        if (pattern_.rollWidthCm > 0) writeRoll();
        writeLines();
        writeLabels();
        xml_.writeEndElement();
        xml_.writeEndDocument();
        return !xml_.hasError();
    }

private:
    // The page at true size, one user unit a millimetre, and what it is.
    void writeHeading() {
        xml_.writeDefaultNamespace("http://www.w3.org/2000/svg");
        xml_.writeNamespace(inkscapeNamespace, "inkscape");
        xml_.writeAttribute("version", "1.1");
        xml_.writeAttribute("width", mm(pattern_.clothWidthMm) + "mm");
        xml_.writeAttribute("height", mm(pattern_.clothLengthMm) + "mm");
        xml_.writeAttribute("viewBox", "0 0 " + mm(pattern_.clothWidthMm) + ' ' + mm(pattern_.clothLengthMm));
        xml_.writeTextElement("title", cuttingPatternTitle(pattern_));
        xml_.writeTextElement("desc", QCoreApplication::translate("SvgWriter",
                                                                  "True size, in millimetres. Seam allowance %1 cm, "
                                                                  "hem allowance %2 cm: cut on the dashed lines, "
                                                                  "sew on the solid lines.")
                                          .arg(patternSeamAllowanceText(pattern_), patternHemAllowanceText(pattern_)));
    }

    // The roll's edges and the length of it used: the roll runs along x,
    // its width down from the page's top edge.
    void writeRoll() {
        startLineLayer("roll", pattern_layer::roll, "#0000ff", "0.5");
        xml_.writeEmptyElement("rect");
        xml_.writeAttribute("x", "0");
        xml_.writeAttribute("y", "0");
        xml_.writeAttribute("width", mm(pattern_.clothWidthMm));
        xml_.writeAttribute("height", mm(pattern_.clothLengthMm));
        xml_.writeEndElement();
    }

    // Each kind of line a layer that drawing programs list. With no
    // allowance the cutting line is the sewing line, drawn once, as the cut.
    void writeLines() {
        const bool withAllowance = pattern_.hasAllowance();
        startLineLayer("cutting-lines", pattern_layer::cutting, cuttingColour, hairlineMm);
        if (withAllowance) xml_.writeAttribute("stroke-dasharray", "6 3");
        for (const CuttingStroke& stroke : cuttingStrokes(pattern_)) cut(stroke);
        xml_.writeEndElement();
        startLineLayer("sewing-lines", pattern_layer::sewing, "#000000", "0.5");
        if (withAllowance)
            for (const PatternPiece& piece : pattern_.pieces) polygon(piece.sewingOutline);
        xml_.writeEndElement();
        startLineLayer("marks", pattern_layer::marks, "#000000", "0.25");
        for (const PatternPiece& piece : pattern_.pieces) marks(piece);
        xml_.writeEndElement();
    }

    void writeLabels() {
        startLayer("labels", pattern_layer::text,
                   {{"font-family", "Liberation Sans, Arial, Helvetica, sans-serif"},
                    {"text-anchor", "middle"},
                    {"fill", "#000000"}});
        forEachText(pattern_, [this](const PatternText& t) { text(t); });
        xml_.writeEndElement();
    }

    // The pattern's y grows upward, the page's downward.
    QString y(double patternY) const { return mm(pattern_.clothLengthMm - patternY); }

    // A group that Inkscape shows as a layer named `label`.
    void startLayer(const QString& id, const char* label,
                    std::initializer_list<std::pair<QString, QString>> attributes) {
        xml_.writeStartElement("g");
        xml_.writeAttribute("id", id);
        xml_.writeAttribute(inkscapeNamespace, "groupmode", "layer");
        xml_.writeAttribute(inkscapeNamespace, "label", label);
        for (const auto& [name, value] : attributes) xml_.writeAttribute(name, value);
    }

    // A layer of outlines in one colour and width, mitred as the pattern's
    // corners are.
    void startLineLayer(const QString& id, const char* label, const QString& colour, const QString& widthMm) {
        startLayer(id, label,
                   {{"fill", "none"},
                    {"stroke", colour},
                    {"stroke-width", widthMm},
                    {"stroke-linejoin", "miter"},
                    {"stroke-miterlimit", "10"}});
    }

    void polygon(const std::vector<PatternPoint>& outline) {
        xml_.writeEmptyElement("polygon");
        xml_.writeAttribute("points", pointList(outline.begin(), outline.end()));
    }

    // A closed stroke as a polygon from its first point, an open one as a
    // polyline: either way its dashes run on round its corners.
    void cut(const CuttingStroke& stroke) {
        if (isClosed(stroke)) {
            polygon({stroke.begin(), stroke.end() - 1});
        } else {
            xml_.writeEmptyElement("polyline");
            xml_.writeAttribute("points", pointList(stroke.begin(), stroke.end()));
        }
    }

    QString pointList(std::vector<PatternPoint>::const_iterator from, std::vector<PatternPoint>::const_iterator to) {
        QString points;
        for (auto p = from; p != to; ++p) {
            if (!points.isEmpty()) points += ' ';
            points += mm(p->x) + ',' + y(p->y);
        }
        return points;
    }

    void marks(const PatternPiece& piece) {
        QString path;
        forEachMark(piece, [&](const PatternSegment& s) {
            path += "M" + mm(s.from.x) + ',' + y(s.from.y) + "L" + mm(s.to.x) + ',' + y(s.to.y);
        });
        if (path.isEmpty()) return;
        xml_.writeEmptyElement("path");
        xml_.writeAttribute("d", path);
    }

    void text(const PatternText& t) {
        // The baseline sits half a capital below the centre.
        xml_.writeStartElement("text");
        xml_.writeAttribute("x", mm(t.centre.x));
        xml_.writeAttribute("y", y(t.centre.y - t.height / 2));
        xml_.writeAttribute("font-size", mm(t.height / viewerCapitalHeightPerEm));
        // Reading upward on a piece laid out turned: turned about its centre.
        if (t.quarterTurns % 2 != 0)
            xml_.writeAttribute("transform", "rotate(-90 " + mm(t.centre.x) + ' ' + y(t.centre.y) + ')');
        xml_.writeCharacters(QString::fromStdString(t.text));
        xml_.writeEndElement();
    }

    const CuttingPattern& pattern_;
    QByteArray content_;
    QXmlStreamWriter xml_;
};

}  // namespace

bool writeCuttingPatternSvg(const CuttingPattern& pattern, QIODevice& device) {
    SvgPage page(pattern);
    if (!page.write()) return false;
    return device.write(page.content()) == page.content().size();
}

}  // namespace tarvel
