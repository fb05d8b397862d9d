// Draws the program's pictures and writes them as PNG files:
//
//   icon.png         32 x 32   the kite's canopy (24-bit colour)
//   banner.png      200 x 78   the title banner "Tarvel" (256 colours)
//   back_view.png   339 x 260  the kite in flight seen from behind, flyer in the distance
//   flyers_view.png 339 x 480  the kite in flight as the flyer sees it
//   slider.png      194 x 140  the nail board's slider seen from above (24-bit colour)
//
// and, beside the pictures in ../icons/hicolor, the desktop's icon drawn
// again at 16 to 256 pixels. (No scalable icon: the canopy is shaded as many
// small facets, whose seams show when a desktop renders them as vectors.)
//
// Usage: make_pictures <output folder>
//
// Everything is computed: no randomness other than a fixed hash, no clock, so
// every run writes the same bytes on the same system. The two flight pictures
// are a small 3-D scene: the sail plan of the kite (panel A with a B panel on
// each side) bent into its flying arc, its bridle gathered at the Q points and
// the flying lines running to the flyer's handles, seen through a pin-hole
// camera and rendered at three times the size, then scaled down.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Supersample = 3;  // photographs are drawn this much larger, then scaled down

// ---------------------------------------------------------------- small helpers

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

QColor mix(const QColor& a, const QColor& b, double t) {
    t = clamp01(t);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor scaled(const QColor& c, double factor) {
    return QColor::fromRgbF(float(clamp01(c.redF() * factor)), float(clamp01(c.greenF() * factor)),
                            float(clamp01(c.blueF() * factor)), c.alphaF());
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(clamp01(alpha)));
    return c;
}

// A fixed integer hash mapped to [0, 1): the only "randomness" in the pictures.
double hash01(int x, int y, int seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFFFFu) / double(0x1000000);
}

// Smooth value noise in [0, 1).
double noise(double x, double y, int seed) {
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = hash01(ix, iy, seed) + (hash01(ix + 1, iy, seed) - hash01(ix, iy, seed)) * sx;
    const double bottom = hash01(ix, iy + 1, seed) + (hash01(ix + 1, iy + 1, seed) - hash01(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

// Text as outlines in Liberation Sans, so that it comes out the same whatever
// the system's font hinting settings. `at` is the left end of the baseline,
// or its middle when `centred`.
QPainterPath textPath(const QString& text, int pixelSize, bool bold, bool italic, QPointF at, bool centred = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double dx = centred ? -path.boundingRect().center().x() : 0;
    return path.translated(at.x() + dx, at.y());
}

QImage newCanvas(int width, int height, int factor) {
    QImage image(width * factor, height * factor, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Scales a supersampled canvas down to its final size, as 24-bit colour.
QImage finish(const QImage& canvas, int width, int height) {
    QImage out = canvas.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB888);
    out.setDotsPerMeterX(3780);  // 96 dots per inch
    out.setDotsPerMeterY(3780);
    return out;
}

// The picture with a palette of at most 256 colours, chosen by median cut:
// the colours in use are split into boxes, each time the box with the widest
// spread in one channel at its median pixel, and every box becomes its
// average colour. No dithering: the gradients stay smooth and the text clean.
QImage withPalette(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> histogram;  // ordered, so that the palette is the same in every run
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++histogram[image.pixel(x, y) | 0xFF000000u];

    struct Entry {
        QRgb colour;
        int count;
    };
    std::vector<Entry> entries;
    for (const auto& [colour, count] : histogram) entries.push_back({colour, count});
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };

    struct Box {
        std::size_t begin, end;
    };
    std::vector<Box> boxes{{0, entries.size()}};
    while (boxes.size() < 256) {
        int bestBox = -1, bestChannel = 0, bestSpread = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 255, hi = 0;
                for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
                    lo = std::min(lo, channel(entries[i].colour, ch));
                    hi = std::max(hi, channel(entries[i].colour, ch));
                }
                if (hi - lo > bestSpread) {
                    bestSpread = hi - lo;
                    bestBox = int(b);
                    bestChannel = ch;
                }
            }
        }
        if (bestBox < 0) break;  // every box holds a single colour
        const Box box = boxes[std::size_t(bestBox)];
        std::stable_sort(entries.begin() + long(box.begin), entries.begin() + long(box.end),
                         [&](const Entry& a, const Entry& b) {
                             return channel(a.colour, bestChannel) < channel(b.colour, bestChannel);
                         });
        long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
        std::size_t cut = box.begin + 1;
        long seen = entries[box.begin].count;
        while (cut + 1 < box.end && seen * 2 < total) seen += entries[cut++].count;
        boxes[std::size_t(bestBox)] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }

    QList<QRgb> palette;
    std::map<QRgb, int> index;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            r += qRed(entries[i].colour) * double(entries[i].count);
            g += qGreen(entries[i].colour) * double(entries[i].count);
            b += qBlue(entries[i].colour) * double(entries[i].count);
            n += entries[i].count;
            index[entries[i].colour] = int(palette.size());
        }
        palette.push_back(qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n))));
    }
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) row[x] = uchar(index[image.pixel(x, y) | 0xFF000000u]);
    }
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    return out;
}

// ---------------------------------------------------------------- 3-D scene

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 normalized(V3 a) { return a * (1.0 / std::sqrt(dot(a, a))); }

// A pin-hole camera. The world has y up and the ground at y = 0; the flyer
// stands at the origin and the wind blows toward -z, so the kite flies at -z.
struct Camera {
    V3 eye, right, up, forward;
    double focal = 1;                 // pixels
    double centreX = 0, centreY = 0;  // image point of the viewing direction

    static Camera lookingAt(V3 eye, V3 target, double focal, double centreX, double centreY) {
        Camera c;
        c.eye = eye;
        c.forward = normalized(target - eye);
        c.right = normalized(cross(c.forward, V3{0, 1, 0}));
        c.up = cross(c.right, c.forward);
        c.focal = focal;
        c.centreX = centreX;
        c.centreY = centreY;
        return c;
    }
    // A camera held level (no tilt, no roll) looking along the ground toward
    // `heading`, its image shifted so that the horizon lies at `horizonY`.
    static Camera level(V3 eye, V3 heading, double focal, double centreX, double horizonY) {
        return lookingAt(eye, eye + V3{heading.x, 0, heading.z}, focal, centreX, horizonY);
    }
    double depth(V3 p) const { return dot(p - eye, forward); }
    QPointF project(V3 p) const {
        const V3 d = p - eye;
        const double z = dot(d, forward);
        return {centreX + focal * dot(d, right) / z, centreY - focal * dot(d, up) / z};
    }
    // Image height of the horizon (the camera has no roll).
    double horizonY() const {
        const double pitch = std::asin(forward.y);
        return centreY + focal * std::tan(pitch);
    }
    // Pixels per metre at point p.
    double scaleAt(V3 p) const { return focal / depth(p); }
};

// The sail plan, in units of the panel A height, as the sail layout sheet
// draws it: u across (right positive), v down from the nose (0) to the
// trailing edge of panel A (1). Panel A is half as wide as it is high; each B
// panel is the triangle of the seam and its outer tip, which lies on the tip
// line 0.7071 below the nose and 0.7071 out from the seam.
namespace plan {
constexpr double halfB = 0.25;      // half the width of panel A
constexpr double tipOut = 0.7071;   // C: from the seam out to the tip
constexpr double tipDown = 0.7071;  // D: from the nose down to the tip line
constexpr double band = 0.087;      // H: depth of the nose band
constexpr double tipU = halfB + tipOut;
}  // namespace plan

struct SailPoint {
    double u, v;
};

// Bridle attachment points of the right half: A1..A12 down the seam, B1..B6
// along the leading edge of the B panel out to its tip. The left half mirrors them.
std::vector<SailPoint> attachmentsA() {
    const double v[12] = {0.017, 0.155, 0.239, 0.320, 0.400, 0.495, 0.576, 0.664, 0.742, 0.814, 0.905, 0.995};
    std::vector<SailPoint> points;
    for (double vi : v) points.push_back({plan::halfB, vi});
    return points;
}
std::vector<SailPoint> attachmentsB() {
    const double along[6] = {0.248, 0.394, 0.551, 0.708, 0.854, 1.0};
    std::vector<SailPoint> points;
    for (double t : along) points.push_back({plan::halfB + plan::tipOut * t, plan::tipDown * t});
    return points;
}

// The kite in the air: the sail plan bent round its flying arc, placed in the world.
struct Kite {
    double height = 2.0;     // panel A height in metres
    double arcRadius = 1.1;  // of the spanwise arc, in panel A heights
    double belly = 0.05;     // chordwise billow, in panel A heights
    V3 centre;               // the middle of panel A
    V3 axisX, axisY, axisZ;  // span (right), chord (toward the nose), normal (toward the flyer)

    // The kite flies at `centre` with its face turned to `facing`, nose up, rolled by `roll`.
    static Kite facing(V3 centre, V3 facing, double height, double roll) {
        Kite k;
        k.height = height;
        k.centre = centre;
        k.axisZ = normalized(facing - centre);
        const V3 up{0, 1, 0};
        const V3 y0 = normalized(up - k.axisZ * dot(up, k.axisZ));
        const V3 x0 = cross(y0, k.axisZ);
        k.axisX = x0 * std::cos(roll) + y0 * std::sin(roll);
        k.axisY = y0 * std::cos(roll) - x0 * std::sin(roll);
        return k;
    }

    // The kite on its lines: the bridle gathers about `gathering`, 1.2 panel
    // heights in front of the sail, and the lines run on to `hands`.
    static Kite onLines(V3 gathering, V3 hands, double height, double roll) {
        const V3 centre = gathering - normalized(hands - gathering) * (1.2 * height);
        return facing(centre, hands, height, roll);
    }

    // The local shape: the arc brings the tips toward the flyer, the belly
    // bows the cloth downwind between the nose and the trailing edge.
    V3 local(SailPoint p) const {
        const double angle = p.u / arcRadius;
        double x = arcRadius * std::sin(angle);
        double z = arcRadius * (1 - std::cos(angle));
        // the reach of the chord at this span: the B panels are shorter toward the tips
        const double chordTop =
            std::fabs(p.u) <= plan::halfB ? 0.0 : (std::fabs(p.u) - plan::halfB) * plan::tipDown / plan::tipOut;
        const double chordBottom = std::fabs(p.u) <= plan::halfB
                                       ? 1.0
                                       : 1.0 - (std::fabs(p.u) - plan::halfB) * (1.0 - plan::tipDown) / plan::tipOut;
        const double span = std::max(chordBottom - chordTop, 1e-6);
        const double s = clamp01((p.v - chordTop) / span);
        z -= belly * std::sin(Pi * s) * std::cos(angle * 0.8);
        // the ties across the nose band cup the leading edge of panel A toward the flyer
        if (std::fabs(p.u) < plan::halfB + 0.05)
            z += 0.03 * std::exp(-p.v / 0.05) * (1 - std::pow(p.u / (plan::halfB + 0.05), 2));
        return {x, 0.5 - p.v, z};
    }
    V3 at(SailPoint p) const {
        const V3 l = local(p) * height;
        return centre + axisX * l.x + axisY * l.y + axisZ * l.z;
    }
    V3 offset(double x, double y, double z) const { return centre + (axisX * x + axisY * y + axisZ * z) * height; }
    V3 normal(SailPoint p) const {
        const double e = 0.002;
        const V3 du = at({p.u + e, p.v}) - at({p.u - e, p.v});
        const V3 dv = at({p.u, p.v + e}) - at({p.u, p.v - e});
        return normalized(cross(dv, du));
    }
    // Gathering points of one side (side = +1 right, -1 left): power (upper) and brake (lower).
    V3 powerQ(int side) const { return offset(side * 0.36, 0.12, 1.25); }
    V3 brakeQ(int side) const { return offset(side * 0.42, -0.32, 1.05); }
};

struct Colours {
    QColor panelA{250, 205, 25};
    QColor panelB{215, 28, 45};
    QColor band{28, 52, 150};
    QColor seam{70, 25, 20};
};

// The canopy as a mesh of small triangles in the sail plan, shaded by the sun
// and drawn far to near. The cloth is thin: light coming through it from
// behind brightens it as much as light falling on it.
void drawCanopy(QPainter& p, const Camera& cam, const Kite& kite, V3 sun, const Colours& colours, double opacity) {
    struct Tri {
        std::array<SailPoint, 3> corners;
        QColor base;
        double depth = 0;
    };
    std::vector<Tri> tris;
    auto addTri = [&](SailPoint a, SailPoint b, SailPoint c, QColor base) { tris.push_back({{a, b, c}, base, 0}); };

    // panel A in rows, the first two of them the nose band across its top
    std::vector<double> rows{0, plan::band / 2, plan::band};
    const int down = 22;
    for (int j = 1; j <= down; ++j) rows.push_back(plan::band + (1 - plan::band) * j / down);
    const int across = 8;
    for (int i = 0; i < across; ++i) {
        for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
            const double u0 = -plan::halfB + 2 * plan::halfB * i / across;
            const double u1 = -plan::halfB + 2 * plan::halfB * (i + 1) / across;
            const double v0 = rows[j], v1 = rows[j + 1];
            const QColor base = j < 2 ? colours.band : colours.panelA;
            addTri({u0, v0}, {u1, v0}, {u1, v1}, base);
            addTri({u0, v0}, {u1, v1}, {u0, v1}, base);
        }
    }
    // the B panels: each triangle split into n*n little ones
    const int n = 16;
    for (int side : {-1, 1}) {
        const SailPoint nose{side * plan::halfB, 0}, tip{side * plan::tipU, plan::tipDown}, foot{side * plan::halfB, 1};
        auto point = [&](int i, int j) {
            const double a = double(i) / n, b = double(j) / n;
            return SailPoint{nose.u + a * (tip.u - nose.u) + b * (foot.u - nose.u),
                             nose.v + a * (tip.v - nose.v) + b * (foot.v - nose.v)};
        };
        for (int i = 0; i < n; ++i) {
            for (int j = 0; i + j < n; ++j) {
                addTri(point(i, j), point(i + 1, j), point(i, j + 1), colours.panelB);
                if (i + j + 1 < n) addTri(point(i + 1, j), point(i + 1, j + 1), point(i, j + 1), colours.panelB);
            }
        }
    }
    for (Tri& t : tris) {
        V3 sum;
        for (const SailPoint& c : t.corners) sum = sum + kite.at(c);
        t.depth = cam.depth(sum * (1.0 / 3));
    }
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) { return a.depth > b.depth; });

    const V3 view = normalized(cam.forward);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const Tri& t : tris) {
        const SailPoint mid{(t.corners[0].u + t.corners[1].u + t.corners[2].u) / 3,
                            (t.corners[0].v + t.corners[1].v + t.corners[2].v) / 3};
        const V3 nrm = kite.normal(mid);
        const double lit = std::fabs(dot(nrm, sun));
        const bool frontFacing = dot(nrm, view) < 0;  // the flyer's side of the cloth faces us
        const double facing = std::fabs(dot(nrm, view));
        double light = 0.58 + 0.42 * lit;
        light *= 0.82 + 0.18 * facing;
        if (!frontFacing) light *= 0.93;
        QColor c = scaled(t.base, light);
        c.setAlphaF(float(opacity));
        p.setBrush(c);
        QPolygonF poly;
        for (const SailPoint& s : t.corners) poly << cam.project(kite.at(s));
        p.drawPolygon(poly);
    }
    p.restore();
}

QPolygonF sailCurve(const Camera& cam, const Kite& kite, SailPoint from, SailPoint to, int steps = 24) {
    QPolygonF poly;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        poly << cam.project(kite.at({from.u + (to.u - from.u) * t, from.v + (to.v - from.v) * t}));
    }
    return poly;
}

// The sail's perimeter: nose, leading edges out to the tips, trailing edges
// in to panel A's bottom corners, and panel A's trailing edge.
QPolygonF outlineOf(const Camera& cam, const Kite& kite) {
    const SailPoint noseL{-plan::halfB, 0}, noseR{plan::halfB, 0}, tipL{-plan::tipU, plan::tipDown},
        tipR{plan::tipU, plan::tipDown}, footL{-plan::halfB, 1}, footR{plan::halfB, 1};
    QPolygonF outline;
    outline << sailCurve(cam, kite, noseL, noseR) << sailCurve(cam, kite, noseR, tipR)
            << sailCurve(cam, kite, tipR, footR) << sailCurve(cam, kite, footR, footL)
            << sailCurve(cam, kite, footL, tipL) << sailCurve(cam, kite, tipL, noseL);
    return outline;
}

// The same camera with its focal length and image centre chosen so that the
// kite's outline just fills `frame`.
Camera framing(Camera cam, const Kite& kite, const QRectF& frame) {
    cam.focal = 1;
    cam.centreX = cam.centreY = 0;
    const QRectF bounds = outlineOf(cam, kite).boundingRect();
    cam.focal = std::min(frame.width() / bounds.width(), frame.height() / bounds.height());
    cam.centreX = frame.center().x() - cam.focal * bounds.center().x();
    cam.centreY = frame.center().y() - cam.focal * bounds.center().y();
    return cam;
}

// Seams, the reinforced perimeter, the darts and ties of the nose band.
void drawCanopyDetails(QPainter& p, const Camera& cam, const Kite& kite, const Colours& colours, double lineWidth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    const SailPoint noseL{-plan::halfB, 0}, noseR{plan::halfB, 0}, footL{-plan::halfB, 1}, footR{plan::halfB, 1};

    // seams between panel A and the B panels
    p.setPen(QPen(withAlpha(colours.seam, 0.75), lineWidth * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(sailCurve(cam, kite, noseL, footL));
    p.drawPolyline(sailCurve(cam, kite, noseR, footR));
    // the lower edge of the nose band, and its four darts
    p.setPen(QPen(withAlpha(colours.seam, 0.55), lineWidth * 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(sailCurve(cam, kite, {-plan::halfB, plan::band}, {plan::halfB, plan::band}));
    for (int k = 1; k <= 4; ++k) {
        const double u = -plan::halfB + 0.1 * k;
        p.drawPolyline(sailCurve(cam, kite, {u - 0.011, 0}, {u, plan::band}, 4));
        p.drawPolyline(sailCurve(cam, kite, {u + 0.011, 0}, {u, plan::band}, 4));
    }
    // the six ties across the nose band
    p.setPen(QPen(QColor(150, 190, 255), lineWidth * 0.7, Qt::SolidLine, Qt::RoundCap));
    for (double u : {-0.24, -0.15, -0.05, 0.05, 0.15, 0.24})
        p.drawPolyline(sailCurve(cam, kite, {u, 0.003}, {u, plan::band - 0.005}, 4));

    // the perimeter with the dacron line sewn into it
    p.setPen(QPen(colours.seam, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(outlineOf(cam, kite));
    p.restore();
}

// The canopy for a small picture: the panels, the seams and the perimeter;
// finer details would vanish at this size.
void drawSmallCanopy(QPainter& p, const Camera& cam, const Kite& kite, double lineWidth) {
    const Colours colours;
    drawCanopy(p, cam, kite, normalized(V3{0.3, 0.6, 0.7}), colours, 1.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colours.seam, lineWidth * 0.7));
    p.drawPolyline(sailCurve(cam, kite, {-plan::halfB, 0}, {-plan::halfB, 1}));
    p.drawPolyline(sailCurve(cam, kite, {plan::halfB, 0}, {plan::halfB, 1}));
    p.setPen(QPen(colours.seam, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(outlineOf(cam, kite));
    p.restore();
}

// The 36 bridle lines: every attachment point of a side to its Q point.
void drawBridle(QPainter& p, const Camera& cam, const Kite& kite, const QColor& colour, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    const auto a = attachmentsA();
    const auto b = attachmentsB();
    for (int side : {-1, 1}) {
        const QPointF power = cam.project(kite.powerQ(side));
        const QPointF brake = cam.project(kite.brakeQ(side));
        for (std::size_t i = 0; i < a.size(); ++i) {
            const QPointF at = cam.project(kite.at({side * a[i].u, a[i].v}));
            p.drawLine(at, i < 10 ? power : brake);  // A11 and A12 pull the brake
        }
        for (std::size_t i = 0; i < b.size(); ++i) {
            const QPointF at = cam.project(kite.at({side * b[i].u, b[i].v}));
            p.drawLine(at, i < 4 ? power : brake);  // B5 and B6 pull the brake
        }
    }
    p.restore();
}

// A line in the air, drawn as a thin wedge that widens toward the camera.
void drawFlyingLine(QPainter& p, const Camera& cam, V3 from, V3 to, const QColor& colour, double thickness) {
    const double nearest = 0.3;  // metres in front of the camera
    const double d0 = cam.depth(from), d1 = cam.depth(to);
    if (d0 < nearest && d1 < nearest) return;
    if (d1 < nearest) to = from + (to - from) * ((d0 - nearest) / (d0 - d1));
    else if (d0 < nearest) from = to + (from - to) * ((d1 - nearest) / (d1 - d0));
    const QPointF a = cam.project(from), b = cam.project(to);
    const double wa = std::max(0.35, thickness * cam.scaleAt(from));
    const double wb = std::max(0.35, thickness * cam.scaleAt(to));
    QPointF dir = b - a;
    const double len = std::hypot(dir.x(), dir.y());
    if (len < 1e-9) return;
    const QPointF n(-dir.y() / len, dir.x() / len);
    QPolygonF wedge;
    wedge << a + n * (wa / 2) << b + n * (wb / 2) << b - n * (wb / 2) << a - n * (wa / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(wedge);
    p.restore();
}

// The flyer at the origin, facing the kite downwind, a handle in each hand.
struct Flyer {
    V3 hands() const { return {0, 1.0, -0.42}; }  // midway between them
    // where the four lines end: top (power) and bottom (brake) of each handle
    V3 handle(int side, bool power) const { return hands() + V3{side * 0.3, power ? 0.12 : -0.12, 0}; }
};

void drawFlyingLines(QPainter& p, const Camera& cam, const Kite& kite, const Flyer& flyer, double thickness) {
    const QColor power(25, 25, 30), brake(150, 20, 25);
    for (int side : {-1, 1}) {
        drawFlyingLine(p, cam, kite.powerQ(side), flyer.handle(side, true), power, thickness);
        drawFlyingLine(p, cam, kite.brakeQ(side), flyer.handle(side, false), brake, thickness);
    }
}

// ---------------------------------------------------------------- landscape

void drawSky(QPainter& p, QRectF area, double horizonY, const QColor& top, const QColor& low) {
    QLinearGradient g(0, area.top(), 0, horizonY);
    g.setColorAt(0, top);
    g.setColorAt(1, low);
    p.fillRect(area, g);
}

// A soft cumulus: overlapping white puffs with a greyish base.
void drawCloud(QPainter& p, QPointF centre, double size, double alpha) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const double puffs[][3] = {{-1.0, 0.15, 0.55}, {-0.45, -0.2, 0.7}, {0.2, -0.35, 0.8},
                               {0.8, -0.05, 0.6},  {1.25, 0.2, 0.45},  {0.0, 0.25, 0.6}};
    for (const auto& puff : puffs) {
        const QPointF c = centre + QPointF(puff[0] * size, puff[1] * size);
        const double r = puff[2] * size;
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor::fromRgbF(1, 1, 1, float(alpha)));
        g.setColorAt(0.6, QColor::fromRgbF(0.97f, 0.98f, 1, float(alpha * 0.8)));
        g.setColorAt(1, QColor::fromRgbF(0.92f, 0.95f, 1, 0));
        p.setBrush(g);
        p.drawEllipse(c, r * 1.25, r);
    }
    p.restore();
}

// Rolling wooded hills along the horizon: a ridge line from value noise.
void drawHills(QPainter& p, double width, double horizonY, double height, const QColor& near, const QColor& far,
               int seed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath ridge;
        ridge.moveTo(0, horizonY + 2);
        const double h = height * (layer == 0 ? 1.0 : 0.6);
        for (int x = 0; x <= int(width); x += 2) {
            const double n = 0.6 * noise(x / 55.0, layer * 7.0, seed) + 0.3 * noise(x / 18.0, layer * 3.0, seed + 1) +
                             0.1 * noise(x / 4.0, layer * 5.0, seed + 2);
            ridge.lineTo(x, horizonY - h * (0.35 + 0.65 * n));
        }
        ridge.lineTo(width, horizonY + 2);
        ridge.closeSubpath();
        p.setBrush(layer == 0 ? far : near);
        p.drawPath(ridge);
    }
    p.restore();
}

void drawField(QPainter& p, double width, double horizonY, double bottom, const QColor& farColour,
               const QColor& nearColour, int seed) {
    QLinearGradient g(0, horizonY, 0, bottom);
    g.setColorAt(0, farColour);
    g.setColorAt(1, nearColour);
    p.fillRect(QRectF(0, horizonY, width, bottom - horizonY), g);
    // tufts of grass, denser and larger toward the camera
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    int k = 0;
    for (double y = horizonY + 2; y < bottom; y += 1.5) {
        const double nearness = (y - horizonY) / (bottom - horizonY);
        const int count = int(width / 10);
        for (int i = 0; i < count; ++i, ++k) {
            const double x = hash01(i, k, seed) * width;
            const double len = 0.6 + 3.5 * nearness * hash01(k, i, seed + 1);
            const double shade = 0.75 + 0.4 * hash01(i, k, seed + 2);
            p.setPen(QPen(scaled(mix(farColour, nearColour, nearness), shade), 0.5 + 0.5 * nearness));
            p.drawLine(QPointF(x, y), QPointF(x + (hash01(k, i, seed + 3) - 0.5) * len, y - len));
        }
    }
    p.restore();
}

// The flyer seen from downwind: facing us, leaning back against the pull,
// arms forward to the two handles.
void drawFlyerFigure(QPainter& p, const Camera& cam, const Flyer& flyer) {
    auto at = [&](double x, double y, double z) { return cam.project(V3{x, y, z}); };
    const double s = cam.scaleAt(V3{0, 1, 0});
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor trousers(30, 35, 60), jacket(190, 40, 30), skin(225, 180, 150), hair(60, 40, 25);
    // shadow on the ground
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    const QPointF foot = at(0, 0, 0.25);
    p.drawEllipse(foot + QPointF(0.35 * s, 0), 0.6 * s, 0.09 * s);
    // legs
    p.setPen(QPen(trousers, 0.17 * s, Qt::SolidLine, Qt::RoundCap));
    const QPointF hips = at(0, 0.95, 0.2);
    p.drawLine(at(-0.22, 0.05, 0.05), hips + QPointF(-0.07 * s, 0));
    p.drawLine(at(0.22, 0.05, 0.05), hips + QPointF(0.07 * s, 0));
    // body
    const QPointF shoulders = at(0, 1.45, 0.32);
    p.setPen(QPen(jacket, 0.36 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hips, shoulders);
    // arms to the handles
    p.setPen(QPen(jacket, 0.11 * s, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        const QPointF shoulder = shoulders + QPointF(side * 0.18 * s, 0);
        const V3 hand = (flyer.handle(side, true) + flyer.handle(side, false)) * 0.5;
        p.drawLine(shoulder, cam.project(hand));
    }
    // handles
    p.setPen(QPen(QColor(20, 20, 20), 0.06 * s, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) p.drawLine(cam.project(flyer.handle(side, true)), cam.project(flyer.handle(side, false)));
    // head
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    const QPointF head = at(0, 1.66, 0.38);
    p.drawEllipse(head, 0.11 * s, 0.13 * s);
    p.setBrush(hair);
    p.drawChord(QRectF(head.x() - 0.12 * s, head.y() - 0.14 * s, 0.24 * s, 0.2 * s), 0, 180 * 16);
    p.restore();
}

// ---------------------------------------------------------------- the pictures

// The back view: standing downwind of the kite, looking up at the back of its
// canopy; its bridle and the four flying lines run down to the flyer, who
// stands in the field in front of the wooded hills.
QImage drawBackView() {
    const int w = 339, h = 260;
    QImage canvas = newCanvas(w, h, Supersample);
    QPainter p(&canvas);
    p.scale(Supersample, Supersample);

    // the kite flies low, a little to the side, 22 m out; we stand 14 m beyond it
    const Flyer flyer;
    const Kite kite = Kite::onLines({-2.6, 5.0, -21.5}, flyer.hands(), 2.5, 0.14);

    const Camera cam = Camera::level({-0.5, 1.4, -36}, {0, 0, 1}, 340, 140, 174);
    const double horizon = cam.horizonY();

    drawSky(p, QRectF(0, 0, w, h), horizon, QColor(20, 70, 160), QColor(150, 195, 235));
    drawCloud(p, {55, 95}, 15, 0.75);
    drawCloud(p, {300, 120}, 11, 0.65);
    drawCloud(p, {120, 145}, 9, 0.55);
    drawHills(p, w, horizon, 38, QColor(28, 70, 38), QColor(60, 100, 80), 11);
    drawField(p, w, horizon, h, QColor(55, 105, 45), QColor(35, 80, 25), 12);

    const V3 sun = normalized(V3{-0.5, 0.8, -0.4});
    const Colours colours;
    // the bridle hangs on the far side of the cloth: it shows faintly through it
    drawFlyingLines(p, cam, kite, flyer, 0.012);
    drawBridle(p, cam, kite, QColor(40, 40, 40, 200), 0.35);
    drawCanopy(p, cam, kite, sun, colours, 0.9);
    drawCanopyDetails(p, cam, kite, colours, 0.8);
    drawFlyerFigure(p, cam, flyer);
    p.end();
    return finish(canvas, w, h);
}

// The flyer's view: from behind the handles, looking up the four lines to the
// face of the kite with its fan of bridle lines; the ground at the bottom.
QImage drawFlyersView() {
    const int w = 339, h = 480;
    QImage canvas = newCanvas(w, h, Supersample);
    QPainter p(&canvas);
    p.scale(Supersample, Supersample);

    const double lineLength = 12, elevation = 19.5 * Pi / 180;
    const Flyer flyer;
    const V3 gathering = flyer.hands() + V3{0, std::sin(elevation), -std::cos(elevation)} * lineLength;
    const Kite kite = Kite::onLines(gathering, flyer.hands(), 2.0, 0.06);

    const Camera cam = Camera::level({0, 1.7, 0.6}, {0, 0, -1}, 900, w / 2.0, 400);
    const double horizon = cam.horizonY();

    drawSky(p, QRectF(0, 0, w, h), horizon, QColor(15, 60, 150), QColor(135, 185, 230));
    drawCloud(p, {50, 330}, 20, 0.8);
    drawCloud(p, {300, 48}, 16, 0.55);
    drawCloud(p, {245, 395}, 14, 0.7);
    drawHills(p, w, horizon, 22, QColor(40, 85, 45), QColor(85, 120, 100), 21);
    drawField(p, w, horizon, h, QColor(90, 135, 60), QColor(50, 100, 30), 22);

    const V3 sun = normalized(V3{0.4, 0.7, 0.6});
    const Colours colours;
    drawCanopy(p, cam, kite, sun, colours, 1.0);
    drawCanopyDetails(p, cam, kite, colours, 0.9);
    drawBridle(p, cam, kite, QColor(35, 35, 35, 210), 0.45);
    drawFlyingLines(p, cam, kite, flyer, 0.004);
    p.end();
    return finish(canvas, w, h);
}

// The icon: the canopy seen face on, on a patch of sky, drawn on a 32-unit
// square whatever the size it is shown at.
constexpr int IconUnits = 32;

void paintIcon(QPainter& p) {
    drawSky(p, QRectF(0, 0, IconUnits, IconUnits), IconUnits, QColor(60, 130, 220), QColor(175, 215, 250));
    const Kite kite = Kite::facing({0, 0, 0}, {0, -2, 10}, 1.0, 0);
    const Camera cam = framing(Camera::lookingAt({0, -1, 10}, {0, 0, 0}, 1, 0, 0), kite, QRectF(1, 5, 30, 22));
    drawSmallCanopy(p, cam, kite, 1.0);
}

QImage drawIcon(int size = IconUnits) {
    const int factor = 8;
    QImage canvas = newCanvas(size, size, factor);
    QPainter p(&canvas);
    p.scale(factor * double(size) / IconUnits, factor * double(size) / IconUnits);
    paintIcon(p);
    p.end();
    return finish(canvas, size, size);
}

// The title banner: "Tarvel" in large letters over "Kite Calculator", with a
// small kite beside the name; saved with a palette of 256 colours.
QImage drawBanner() {
    const int w = 200, h = 78;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(20, 60, 150));
    sky.setColorAt(1, QColor(80, 150, 220));
    p.fillRect(QRect(0, 0, w, h), sky);

    // a small kite up to the right, its flying lines running down out of the picture
    {
        const Kite kite = Kite::facing({0, 0, 0}, {0, -2, 10}, 1.0, 0.15);
        const Camera cam = framing(Camera::lookingAt({0, -1, 10}, {0, 0, 0}, 1, 0, 0), kite, QRectF(150, 5, 46, 30));
        p.setPen(QPen(QColor(10, 20, 50, 150), 0.7));
        for (int side : {-1, 1}) p.drawLine(cam.project(kite.powerQ(side)), QPointF(140 + 6 * side, 78));
        drawSmallCanopy(p, cam, kite, 0.9);
    }

    const QPainterPath name = textPath("Tarvel", 46, true, true, {8, 46});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 60, 120));
    p.drawPath(name.translated(2, 2));  // drop shadow
    QLinearGradient letters(0, 12, 0, 46);
    letters.setColorAt(0, QColor(255, 235, 80));
    letters.setColorAt(1, QColor(235, 120, 20));
    p.setBrush(letters);
    p.setPen(QPen(QColor(120, 20, 20), 1.2));
    p.drawPath(name);

    const QPainterPath subtitle = textPath("Kite Calculator", 17, true, false, {10, 68});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 30, 80, 110));
    p.drawPath(subtitle.translated(1, 1));
    p.setBrush(Qt::white);
    p.drawPath(subtitle);
    p.end();

    return withPalette(image);
}

// ---------------------------------------------------------------- the slider

// Wood seen from above: a base colour streaked along `grainAngle` by noise.
QImage woodTexture(int w, int h, const QColor& light, const QColor& dark, double grainAngle, double streak, int seed) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    const double ca = std::cos(grainAngle), sa = std::sin(grainAngle);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double along = x * ca + y * sa;
            const double across = -x * sa + y * ca;
            const double wobble = 6 * noise(along / 90.0, across / 40.0, seed);
            const double rings = 0.5 + 0.5 * std::sin((across + wobble) / streak * 2 * Pi);
            const double fine = noise(along / 30.0, across / 1.5, seed + 1);
            const double t = 0.55 * std::pow(rings, 3) + 0.45 * fine;
            row[x] = mix(light, dark, t * 0.8).rgba();
        }
    }
    return img;
}

// A wing nut from above on the head of its carriage bolt: a round boss with
// the threaded bolt end in the middle and two wings to the sides.
void drawWingNut(QPainter& p, QPointF c, double r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // washer
    p.setPen(QPen(QColor(70, 70, 75), 0.6));
    QRadialGradient washer(c + QPointF(-r * 0.4, -r * 0.4), r * 2.2);
    washer.setColorAt(0, QColor(235, 235, 240));
    washer.setColorAt(1, QColor(120, 122, 128));
    p.setBrush(washer);
    p.drawEllipse(c, r * 1.45, r * 1.45);
    // shadow of the wings
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(c + QPointF(side * r * 0.6 + 2, -r * 0.5 + 2));
        wing.cubicTo(c + QPointF(side * r * 2.2 + 2, -r * 1.2 + 2), c + QPointF(side * r * 2.9 + 2, r * 0.2 + 2),
                     c + QPointF(side * r * 2.4 + 2, r * 0.6 + 2));
        wing.lineTo(c + QPointF(side * r * 0.6 + 2, r * 0.45 + 2));
        wing.closeSubpath();
        p.drawPath(wing);
    }
    // wings
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(c + QPointF(side * r * 0.6, -r * 0.5));
        wing.cubicTo(c + QPointF(side * r * 2.2, -r * 1.2), c + QPointF(side * r * 2.9, r * 0.2),
                     c + QPointF(side * r * 2.4, r * 0.6));
        wing.lineTo(c + QPointF(side * r * 0.6, r * 0.45));
        wing.closeSubpath();
        QLinearGradient g(c + QPointF(0, -r), c + QPointF(0, r));
        g.setColorAt(0, QColor(215, 215, 220));
        g.setColorAt(0.5, QColor(165, 167, 172));
        g.setColorAt(1, QColor(105, 107, 112));
        p.setBrush(g);
        p.setPen(QPen(QColor(60, 60, 65), 0.5));
        p.drawPath(wing);
    }
    // boss
    QRadialGradient boss(c + QPointF(-r * 0.3, -r * 0.35), r * 1.2);
    boss.setColorAt(0, QColor(230, 230, 235));
    boss.setColorAt(1, QColor(110, 112, 118));
    p.setBrush(boss);
    p.setPen(QPen(QColor(55, 55, 60), 0.5));
    p.drawEllipse(c, r * 0.85, r * 0.85);
    // bolt end with its thread
    p.setBrush(QColor(150, 152, 158));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    p.setPen(QPen(QColor(95, 95, 100), 0.35));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.restore();
}

// The slider photographed from above: the ruled stick runs across the
// picture with its measuring tape; the peach slider crosses it, held by two
// carriage bolts with wing nuts, one each side of the stick, and carries the
// orange mid point dowel over the stick. A bridle line lies folded around the dowel.
QImage drawSlider() {
    const int w = 194, h = 140;
    QImage canvas = newCanvas(w, h, Supersample);
    QPainter p(&canvas);
    p.scale(Supersample, Supersample);
    p.setRenderHint(QPainter::Antialiasing, true);

    // the board underneath, darker stained plywood
    p.drawImage(QRectF(0, 0, w, h), woodTexture(w * Supersample, h * Supersample, QColor(150, 110, 70),
                                                QColor(105, 72, 42), 0.0, 20.0 * Supersample, 31));

    // the ruled stick, light pine, with its shadow
    const QRectF stick(0, 48, w, 40);
    p.fillRect(stick.translated(2, 3), QColor(0, 0, 0, 80));
    p.drawImage(stick, woodTexture(int(stick.width()) * Supersample, int(stick.height()) * Supersample,
                                   QColor(238, 205, 150), QColor(200, 155, 95), 0.0, 9.0 * Supersample, 32));
    p.setPen(QPen(QColor(120, 85, 45), 0.6));
    p.drawLine(stick.topLeft(), stick.topRight());
    p.drawLine(stick.bottomLeft(), stick.bottomRight());

    // the measuring tape along the middle of the stick, one centimetre = 14 pixels
    const QRectF tape(0, 60, w, 16);
    p.fillRect(tape, QColor(250, 220, 40));
    p.setPen(QPen(QColor(150, 120, 10), 0.4));
    p.drawLine(tape.topLeft(), tape.topRight());
    p.drawLine(tape.bottomLeft(), tape.bottomRight());
    const double cm = 14.0, firstMark = 6.0;
    for (int mm = 0; firstMark + mm * cm / 10 < w; ++mm) {
        const double x = firstMark + mm * cm / 10;
        const double len = mm % 10 == 0 ? 6.5 : (mm % 5 == 0 ? 4.5 : 2.5);
        p.setPen(QPen(QColor(20, 20, 20), mm % 10 == 0 ? 0.5 : 0.3));
        p.drawLine(QPointF(x, tape.top()), QPointF(x, tape.top() + len));
        if (mm % 10 == 0 && mm > 0) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 20, 20));
            p.drawPath(textPath(QString::number(221 + mm / 10), 7, true, false, {x, tape.top() + 13.5}, true));
            p.restore();
        }
    }

    // the slider bar across the stick
    const QRectF bar(88, 6, 38, 128);
    QPainterPath shadow;
    shadow.addRoundedRect(bar.translated(3.5, 4), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(shadow);
    p.save();
    QPainterPath barShape;
    barShape.addRoundedRect(bar, 1.5, 1.5);
    p.setClipPath(barShape);
    p.drawImage(bar, woodTexture(int(bar.width()) * Supersample, int(bar.height()) * Supersample, QColor(255, 226, 194),
                                 QColor(232, 178, 135), Pi / 2, 7.0 * Supersample, 33));
    QLinearGradient edge(bar.left(), 0, bar.right(), 0);  // the light comes from the upper left
    edge.setColorAt(0, QColor(255, 255, 255, 60));
    edge.setColorAt(0.15, QColor(255, 255, 255, 0));
    edge.setColorAt(0.85, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(bar, edge);
    p.restore();
    p.setPen(QPen(QColor(160, 110, 70), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bar, 1.5, 1.5);

    // the bolts with their wing nuts, one each side of the stick
    drawWingNut(p, {bar.center().x(), 26}, 6.0);
    drawWingNut(p, {bar.center().x(), 112}, 6.0);

    // a white bridle line folded round the dowel, running back along the stick
    const QPointF dowel(bar.center().x(), 68);
    const double dowelR = 7.5;
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        const double r = dowelR + 1.3 + 2.2 * k;
        QPainterPath loop;
        loop.moveTo(0, dowel.y() - r);
        loop.lineTo(dowel.x(), dowel.y() - r);
        loop.arcTo(QRectF(dowel.x() - r, dowel.y() - r, 2 * r, 2 * r), 90, -180);
        loop.lineTo(0, dowel.y() + r);
        p.setPen(QPen(QColor(0, 0, 0, 70), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(loop.translated(0.8, 1.0));
        p.setPen(QPen(QColor(248, 248, 245), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(loop);
    }

    // the orange mid point dowel, standing up out of the slider
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawEllipse(dowel + QPointF(3, 3.5), dowelR, dowelR);
    QRadialGradient paint(dowel + QPointF(-2.5, -2.5), dowelR * 1.6);
    paint.setColorAt(0, QColor(255, 190, 90));
    paint.setColorAt(0.5, QColor(255, 128, 0));
    paint.setColorAt(1, QColor(180, 75, 0));
    p.setBrush(paint);
    p.setPen(QPen(QColor(140, 60, 0), 0.6));
    p.drawEllipse(dowel, dowelR, dowelR);
    // the end grain of the dowel's top
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 95, 10, 140), 0.35));
    for (double r = 1.5; r < dowelR - 1; r += 1.6) p.drawEllipse(dowel + QPointF(0.3, 0.2), r, r * 0.95);

    // a touch of vignetting, as a camera gives
    QRadialGradient vignette(QPointF(w / 2.0, h / 2.0), w * 0.75);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, 0, w, h), vignette);
    p.end();
    return finish(canvas, w, h);
}

bool save(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG", 9)) {
        QTextStream(stderr) << "make_pictures: cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "  " << image.width() << " x " << image.height() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_pictures <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "make_pictures: cannot create " << folder.path() << "\n";
        return 1;
    }
    bool ok = true;
    ok = save(drawIcon(), folder, "icon.png") && ok;
    ok = save(drawBanner(), folder, "banner.png") && ok;
    ok = save(drawBackView(), folder, "back_view.png") && ok;
    ok = save(drawFlyersView(), folder, "flyers_view.png") && ok;
    ok = save(drawSlider(), folder, "slider.png") && ok;

    // The desktop's icons, in the usual sizes of the hicolor theme.
    const QDir icons(folder.filePath("../icons/hicolor"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = QString("%1x%1/apps").arg(size);
        QDir().mkpath(icons.filePath(sizeFolder));
        ok = save(drawIcon(size), QDir(icons.filePath(sizeFolder)), "tarvel.png") && ok;
    }
    return ok ? 0 : 1;
}
