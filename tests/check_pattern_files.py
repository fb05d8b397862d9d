#!/usr/bin/python3
"""Reads the cutting pattern files back with programs that did not write them.

    check_pattern_files.py EXPECTED.json [--dxf FILE.dxf] [--svg FILE.svg] [--png OUT.png]

EXPECTED.json holds the pattern as the program computed it: the cloth size,
the seam and hem allowances and each piece's sewing and cutting outlines (mm,
y up), the kind of each sewing edge, the edge its grain line runs along, its
marks and the number of its texts, and every text with its centre and height.
The DXF is opened with ezdxf, audited (no errors, nothing to mend) and
compared with it, its texts placed both as readers that honour a TEXT's
alignment do and as those that ignore it; the SVG's layers are read as
Inkscape lists them, and it is rendered with rsvg-convert, to PDF for its
size and to PNG for where its lines are. Prints what it found; exits 1 on the
first difference.
"""
import argparse
import json
import re
import struct
import subprocess
import sys
import tempfile
import zlib
from collections import Counter
from pathlib import Path

TOLERANCE_MM = 0.01


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def same_outline(points, expected):
    if len(points) != len(expected):
        return False
    return all(abs(p[0] - e[0]) <= TOLERANCE_MM and abs(p[1] - e[1]) <= TOLERANCE_MM
               for p, e in zip(points, expected))


def check_dxf(path, expected):
    import ezdxf

    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.errors:
        fail("ezdxf audit: " + "; ".join(str(e.message) for e in auditor.errors))
    # A file that needs mending is one a stricter reader may refuse.
    if auditor.fixes:
        fail("ezdxf audit fixes: " + "; ".join(str(e.message) for e in auditor.fixes))
    if doc.header.get("$INSUNITS") != 4:
        fail("$INSUNITS is %r, not 4 (mm)" % doc.header.get("$INSUNITS"))
    layers = [layer.dxf.name for layer in doc.layers]
    on_roll = expected.get("rollWidthMm", 0) > 0
    for name in ("SEW", "CUT", "MARK", "TEXT") + (("ROLL",) if on_roll else ()):
        if name not in layers:
            fail("no layer %s among %s" % (name, layers))
    if not on_roll and "ROLL" in layers:
        fail("a ROLL layer in a pattern laid out as the fabric layout sheet shows")

    entities = list(doc.modelspace())
    by_layer = Counter((e.dxf.layer, e.dxftype()) for e in entities)
    allowed = {("SEW", "LWPOLYLINE"), ("SEW", "POLYLINE"), ("CUT", "LWPOLYLINE"), ("CUT", "POLYLINE"),
               ("MARK", "LINE"), ("TEXT", "TEXT")}
    if on_roll:
        allowed |= {("ROLL", "LWPOLYLINE"), ("ROLL", "POLYLINE")}
    stray = [key for key in by_layer if key not in allowed]
    if stray:
        fail("unexpected entities: %s" % stray)

    pieces = expected["pieces"]
    with_allowance = expected["seamAllowanceMm"] > 0 or expected["hemAllowanceMm"] > 0
    for layer, key in (("CUT", "cutting"), ("SEW", "sewing")):
        outlines = []
        for e in entities:
            if e.dxf.layer != layer:
                continue
            if e.dxftype() == "LWPOLYLINE":
                closed, points = e.closed, [(p[0], p[1]) for p in e.get_points("xy")]
            else:
                closed, points = e.is_closed, [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            if not closed:
                fail("an open polyline on %s" % layer)
            outlines.append(points)
        # With no allowance the cutting line is the sewing line, drawn once, on CUT.
        wanted = len(pieces) if (layer == "CUT" or with_allowance) else 0
        if len(outlines) != wanted:
            fail("%d closed polylines on %s, not %d" % (len(outlines), layer, wanted))
        if wanted:
            for piece in pieces:
                matches = [o for o in outlines if same_outline(o, piece[key])]
                if len(matches) != 1:
                    fail("the %s line of %s is not in the DXF to %.2f mm" % (key, piece["name"], TOLERANCE_MM))

    marks = sum(p["marks"] for p in pieces)
    texts = sum(p["texts"] for p in pieces) + expected["notes"]
    if by_layer[("MARK", "LINE")] != marks:
        fail("%d lines on MARK, not %d" % (by_layer[("MARK", "LINE")], marks))
    if by_layer[("TEXT", "TEXT")] != texts:
        fail("%d texts on TEXT, not %d" % (by_layer[("TEXT", "TEXT")], texts))
    width, length = expected["clothWidthMm"], expected["clothLengthMm"]
    for e in entities:
        if e.dxftype() == "LINE":
            points = [e.dxf.start, e.dxf.end]
        elif e.dxftype() == "LWPOLYLINE":
            points = list(e.get_points("xy"))
        else:
            continue
        for p in points:
            if not (-TOLERANCE_MM <= p[0] <= width + TOLERANCE_MM and -TOLERANCE_MM <= p[1] <= length + TOLERANCE_MM):
                fail("%s at (%.2f, %.2f) lies outside the cloth" % (e.dxftype(), p[0], p[1]))

    check_marks([((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
                 for e in entities if e.dxftype() == "LINE" and e.dxf.layer == "MARK"], expected, "DXF")
    check_dxf_texts([e for e in entities if e.dxftype() == "TEXT"], expected)
    if on_roll:
        rolls = [dxf_outline(e) for e in entities if e.dxf.layer == "ROLL"]
        cuts = [dxf_outline(e) for e in entities if e.dxf.layer == "CUT"]
        if len(rolls) != 1:
            fail("%d outlines on ROLL, not one" % len(rolls))
        check_on_roll(rolls[0], cuts, expected)
    print("DXF %s: ezdxf %s, audit %d errors, %d fixes; $INSUNITS %d; layers %s" % (
        Path(path).name, ezdxf.__version__, len(auditor.errors), len(auditor.fixes),
        doc.header.get("$INSUNITS"), ", ".join(layers)))
    print("  entities: " + ", ".join("%s %s: %d" % (layer, kind, n) for (layer, kind), n in sorted(by_layer.items())))


def dxf_outline(e):
    if e.dxftype() == "LWPOLYLINE":
        return [(p[0], p[1]) for p in e.get_points("xy")]
    return [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]


def check_on_roll(roll, cuts, expected):
    """The roll is the rectangle (0, 0) to (L, W); every cutting outline lies
    on it, and no two overlap (shapely, to a hundredth of a square mm)."""
    from shapely.geometry import Polygon, box

    length, width = expected["clothWidthMm"], expected["rollWidthMm"]
    if not same_outline(roll, [(0, 0), (length, 0), (length, width), (0, width)]):
        fail("the roll is %s, not (0, 0) to (%.1f, %.1f)" % (roll, length, width))
    polygons = [Polygon(c) for c in cuts]
    if not all(p.is_valid and p.exterior.is_simple for p in polygons):
        fail("a cutting outline that is not a simple polygon")
    sheet = box(0, 0, length, width).buffer(TOLERANCE_MM)
    for p in polygons:
        if not sheet.contains(p):
            fail("a cutting outline reaches off the roll: %s" % (p.bounds,))
    worst = max((a.intersection(b).area for i, a in enumerate(polygons) for b in polygons[i + 1:]), default=0)
    if worst > 0.01:
        fail("two cutting outlines overlap by %.3f mm2" % worst)
    print("  on a %.0f mm roll, %.0f mm used: %d cutting outlines on it, the largest overlap %.6f mm2" % (
        width, length, len(polygons), worst))


def inside_convex(point, outline):
    """Whether the point lies inside the counter-clockwise convex outline, or
    within TOLERANCE_MM of it."""
    for i, a in enumerate(outline):
        b = outline[(i + 1) % len(outline)]
        edge = (b[0] - a[0], b[1] - a[1])
        left = (edge[0] * (point[1] - a[1]) - edge[1] * (point[0] - a[0])) / (edge[0] ** 2 + edge[1] ** 2) ** 0.5
        if left < -TOLERANCE_MM:
            return False
    return True


def same_segment(line, mark):
    a, b = line
    c, d = (mark[0], mark[1]), (mark[2], mark[3])
    def near(p, q):
        return abs(p[0] - q[0]) <= TOLERANCE_MM and abs(p[1] - q[1]) <= TOLERANCE_MM
    return near(a, c) and near(b, d)


def corner_is_acute(outline, i):
    """Whether the sewing corner at vertex i is sharper than a right angle."""
    a, b, c = outline[i - 1], outline[i], outline[(i + 1) % len(outline)]
    return (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]) < -1e-9


def check_marks(lines, expected, source):
    """Every mark of the pattern drawn where it lies, and nothing else, each
    inside its piece's cutting line; a notch at both ends of every seam,
    square across the cutting line; and on every piece a double arrow along
    the edge its grain runs by."""
    marks = [(piece, m) for piece in expected["pieces"] for m in piece["markSegments"]]
    if len(lines) != len(marks):
        fail("%s: %d marks, not %d" % (source, len(lines), len(marks)))
    for piece, m in marks:
        # Without allowance two pieces' marks can lie on one another: each drawn.
        drawn = [line for line in lines if same_segment(line, m)]
        wanted = sum(1 for _, other in marks if same_segment(((other[0], other[1]), (other[2], other[3])), m))
        if len(drawn) != wanted:
            fail("%s: the mark (%.2f, %.2f)-(%.2f, %.2f) of %s is drawn %d times, not %d" % (
                source, *m, piece["name"], len(drawn), wanted))
        for end in drawn[0]:
            if not inside_convex(end, piece["cutting"]):
                fail("%s: a mark at (%.2f, %.2f) lies outside the cutting line of %s" % (source, *end, piece["name"]))
    notches = arrows = 0
    for piece in expected["pieces"]:
        own = [((m[0], m[1]), (m[2], m[3])) for m in piece["markSegments"]]
        notches += check_seam_notches(own, piece, expected, source)
        check_grain_line(own, piece, source)
        arrows += 1
    print("  %s: %d marks in place, inside their cutting lines; %d notches at the seams' ends; %d grain lines" % (
        source, len(lines), notches, arrows))


def check_seam_notches(own, piece, expected, source):
    sewing, kinds, seam = piece["sewing"], piece["edgeKinds"], expected["seamAllowanceMm"]
    found = 0
    for i, kind in enumerate(kinds):
        if kind != "seam":
            continue
        a, b = sewing[i], sewing[(i + 1) % len(sewing)]
        span = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5
        outward = ((b[1] - a[1]) / span, -(b[0] - a[0]) / span)
        for end, at in ((i, a), ((i + 1) % len(sewing), b)):
            on_cut = (at[0] + outward[0] * seam, at[1] + outward[1] * seam)
            square_in = [m for m in own if abs(m[0][0] - on_cut[0]) <= TOLERANCE_MM
                         and abs(m[0][1] - on_cut[1]) <= TOLERANCE_MM
                         and abs((m[1][0] - m[0][0]) * outward[1] - (m[1][1] - m[0][1]) * outward[0]) <= TOLERANCE_MM
                         and (m[1][0] - m[0][0]) * outward[0] + (m[1][1] - m[0][1]) * outward[1] < 0]
            other = i - 1 if end == i else (i + 1) % len(kinds)
            other_allowance = seam if kinds[other] == "seam" else expected["hemAllowanceMm"]
            bare = corner_is_acute(sewing, end) and seam == 0 and other_allowance == 0
            if len(square_in) != (0 if bare else 1):
                fail("%s: %d notches at corner %d of %s's seam %d" % (source, len(square_in), end, piece["name"], i))
            found += len(square_in)
    return found


def check_grain_line(own, piece, source):
    sewing, edge = piece["sewing"], piece["grainEdge"]
    a, b = sewing[edge], sewing[(edge + 1) % len(sewing)]
    along = (b[0] - a[0], b[1] - a[1])
    for shaft in own:
        run = (shaft[1][0] - shaft[0][0], shaft[1][1] - shaft[0][1])
        size = (run[0] ** 2 + run[1] ** 2) ** 0.5
        if size < 0.25 * (along[0] ** 2 + along[1] ** 2) ** 0.5:
            continue
        if abs(run[0] * along[1] - run[1] * along[0]) > 1e-6 * size * (along[0] ** 2 + along[1] ** 2) ** 0.5:
            continue
        heads = [m for m in own if m is not shaft and any(
            abs(m[0][0] - p[0]) <= TOLERANCE_MM and abs(m[0][1] - p[1]) <= TOLERANCE_MM for p in shaft)]
        if len(heads) == 4 and all(inside_convex(p, sewing) for m in heads + [shaft] for p in m):
            return
    fail("%s: no double arrow along edge %d of %s, inside its sewing line" % (source, edge, piece["name"]))


def svg_mark_segments(layer, length):
    """The layer's path strokes ("M x,y L x,y" each), in mm, y up."""
    segments = []
    for path in layer.iter(SVG + "path"):
        for x1, y1, x2, y2 in re.findall(r"M\s*([-\d.]+)[ ,]([-\d.]+)\s*L\s*([-\d.]+)[ ,]([-\d.]+)", path.get("d")):
            segments.append(((float(x1), length - float(y1)), (float(x2), length - float(y2))))
    return segments


def check_dxf_texts(texts, expected):
    """Each TEXT where a reader puts it that honours its alignment (centred
    both ways on the alignment point) and where one puts it that ignores it
    (starting on its baseline at the insertion point): the same place, inside
    the piece it names."""
    placed = expected["placedTexts"]
    if [t.dxf.text for t in texts] != [t["text"] for t in placed]:
        fail("the DXF's texts are not the pattern's, in its order")
    for t, want in zip(texts, placed):
        name, height, centre = want["text"], want["height"], want["centre"]
        if (t.dxf.halign, t.dxf.valign) != (1, 2):
            fail("%r is not centred both ways on its alignment point" % name)
        align, insert = t.dxf.align_point, t.dxf.insert
        if abs(align.x - centre[0]) > TOLERANCE_MM or abs(align.y - centre[1]) > TOLERANCE_MM:
            fail("%r is aligned at (%.2f, %.2f), not at its centre (%.2f, %.2f)" % (name, align.x, align.y, *centre))
        if abs(t.dxf.height - height) > TOLERANCE_MM:
            fail("%r is %.2f mm tall, not %.2f" % (name, t.dxf.height, height))
        width = len(name) * expected["characterWidth"] * height
        # Reading upward, a line runs along y from its insertion point.
        upward = want.get("quarterTurns", 0) % 2 == 1
        if abs(t.dxf.rotation - (90 if upward else 0)) > 1e-6:
            fail("%r is turned %.3f degrees" % (name, t.dxf.rotation))
        along, across = ((0, 1), (-1, 0)) if upward else ((1, 0), (0, 1))
        def at(a, b):
            return (insert.x + along[0] * a + across[0] * b, insert.y + along[1] * a + across[1] * b)
        from_start = [at(0, 0), at(width, 0), at(width, height), at(0, height)]
        middle = at(width / 2, height / 2)
        if abs(middle[0] - centre[0]) > TOLERANCE_MM or abs(middle[1] - centre[1]) > TOLERANCE_MM:
            fail("%r starting at its insertion point (%.2f, %.2f) is centred at (%.2f, %.2f), not (%.2f, %.2f)" % (
                name, insert.x, insert.y, *middle, *centre))
        piece = expected["pieces"][want["piece"]]
        if not all(inside_convex(corner, piece["sewing"]) for corner in from_start):
            fail("%r starting at its insertion point, %.1f mm wide, crosses the sewing line of %s" % (
                name, width, piece["name"]))
    print("  %d texts: each starts at its insertion point and is centred on its alignment point, "
          "inside its piece" % len(texts))


def read_png(path):
    """Width, height and a pixel reader (grey 0..255) of an 8-bit RGB(A) PNG."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("%s is not a PNG" % path)
    position, idat, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunk = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        fail("unexpected PNG format %s" % (header,))
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        rows.append(line)
        previous = line

    def grey(x, y):
        row = rows[y]
        return sum(row[x * channels:x * channels + 3]) // 3

    return width, height, grey


SVG = "{http://www.w3.org/2000/svg}"
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
HAIRLINE_MM = 0.0254  # 0.001 inch, what laser cutters take for a cut


def svg_segments(layer, length):
    """The straight pieces of the layer's polygons and polylines, in mm, y up."""
    segments = []
    for element in layer.iter():
        if element.tag not in (SVG + "polygon", SVG + "polyline"):
            continue
        pairs = [pair.split(",") for pair in element.get("points").split()]
        points = [(float(x), length - float(y)) for x, y in pairs]
        if element.tag == SVG + "polygon":
            points.append(points[0])
        segments += list(zip(points, points[1:]))
    return segments


def distance_to_segment(p, a, b):
    along = (b[0] - a[0], b[1] - a[1])
    span = along[0] ** 2 + along[1] ** 2
    t = max(0.0, min(1.0, ((p[0] - a[0]) * along[0] + (p[1] - a[1]) * along[1]) / span))
    return ((p[0] - a[0] - along[0] * t) ** 2 + (p[1] - a[1] - along[1] * t) ** 2) ** 0.5


def check_cuts_drawn_once(layer, expected):
    """Along every piece's cutting line one stroke and only one: a cut two
    pieces share is drawn once, so that its dashes read as one dashed line."""
    segments = svg_segments(layer, expected["clothLengthMm"])
    for piece in expected["pieces"]:
        outline = piece["cutting"]
        for i, a in enumerate(outline):
            b = outline[(i + 1) % len(outline)]
            for t in (0.05, 0.25, 0.5, 0.75, 0.95):
                p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                times = sum(1 for s in segments if distance_to_segment(p, *s) <= TOLERANCE_MM)
                if times != 1:
                    fail("edge %d of %s's cutting line is drawn %d times in the SVG" % (i, piece["name"], times))
    return len(segments)


def svg_outlines(layer, length):
    """The layer's polygons as lists of (x, y) in mm, y up as the pattern has it."""
    outlines = []
    for polygon in layer.iter(SVG + "polygon"):
        pairs = [pair.split(",") for pair in polygon.get("points").split()]
        outlines.append([(float(x), length - float(y)) for x, y in pairs])
    return outlines


def check_svg_layers(path, expected):
    """SEW, CUT, MARK and TEXT are layers Inkscape lists, holding everything
    drawn; the cutting lines pure red hairlines, the sewing lines black."""
    import xml.etree.ElementTree as ElementTree

    root = ElementTree.parse(path).getroot()
    layers = {g.get(INKSCAPE + "label"): g for g in root.findall(SVG + "g")
              if g.get(INKSCAPE + "groupmode") == "layer"}
    on_roll = expected.get("rollWidthMm", 0) > 0
    wanted_layers = sorted(["CUT", "MARK", "SEW", "TEXT"] + (["ROLL"] if on_roll else []))
    if sorted(layers) != wanted_layers:
        fail("the SVG's layers are %s, not %s" % (sorted(layers), ", ".join(wanted_layers)))
    if on_roll:
        rects = list(layers["ROLL"].iter(SVG + "rect"))
        if len(rects) != 1:
            fail("%d rectangles on the SVG's ROLL layer, not one" % len(rects))
        r = rects[0]
        x, y, w, h = (float(r.get(k)) for k in ("x", "y", "width", "height"))
        # From the page's top edge down: y up in the pattern.
        roll = [(x, expected["clothLengthMm"] - y - h), (x + w, expected["clothLengthMm"] - y - h),
                (x + w, expected["clothLengthMm"] - y), (x, expected["clothLengthMm"] - y)]
        check_on_roll(roll, svg_outlines(layers["CUT"], expected["clothLengthMm"]), expected)
    drawn = [e for e in root.iter() if e.tag in (SVG + "polygon", SVG + "polyline", SVG + "path", SVG + "text")]
    in_layers = [e for g in layers.values() for e in g.iter() if e in drawn]
    if len(in_layers) != len(drawn):
        fail("%d of %d drawn elements lie outside the layers" % (len(drawn) - len(in_layers), len(drawn)))
    cut, sew = layers["CUT"], layers["SEW"]
    if cut.get("stroke").lower() != "#ff0000" or float(cut.get("stroke-width")) > HAIRLINE_MM:
        fail("cutting lines are %s, %s mm wide: not pure red hairlines" % (cut.get("stroke"), cut.get("stroke-width")))
    if sew.get("stroke").lower() != "#000000":
        fail("sewing lines are %s, not black" % sew.get("stroke"))
    with_allowance = expected["seamAllowanceMm"] > 0 or expected["hemAllowanceMm"] > 0
    if bool(cut.get("stroke-dasharray")) != with_allowance:
        fail("the cutting lines are %s with seam and hem allowances of %d and %d mm" % (
            "dashed" if cut.get("stroke-dasharray") else "solid", expected["seamAllowanceMm"],
            expected["hemAllowanceMm"]))
    length = expected["clothLengthMm"]
    # With no allowance the cutting line is the sewing line, drawn once, as the cut.
    check_cuts_drawn_once(cut, expected)
    outlines = svg_outlines(sew, length)
    if len(outlines) != (len(expected["pieces"]) if with_allowance else 0):
        fail("%d outlines on the SVG's SEW layer" % len(outlines))
    for piece in expected["pieces"] if with_allowance else []:
        if sum(1 for o in outlines if same_outline(o, piece["sewing"])) != 1:
            fail("the sewing line of %s is not on the SVG's SEW layer" % piece["name"])
    check_marks(svg_mark_segments(layers["MARK"], length), expected, "SVG")
    description = root.find(SVG + "desc").text
    allowances = "Seam allowance %.1f cm, hem allowance %.1f cm:" % (expected["seamAllowanceMm"] / 10,
                                                                     expected["hemAllowanceMm"] / 10)
    if allowances not in description:
        fail("the SVG's description %r does not state %r" % (description, allowances))
    texts = [t.text for t in layers["TEXT"].iter(SVG + "text")]
    if texts != [t["text"] for t in expected["placedTexts"]]:
        fail("the SVG's TEXT layer does not hold the pattern's texts")
    print("SVG layers: " + ", ".join("%s (%d elements)" % (name, len(list(g))) for name, g in layers.items()))


def check_svg(path, expected, png_path):
    check_svg_layers(path, expected)
    width, length = expected["clothWidthMm"], expected["clothLengthMm"]
    with tempfile.TemporaryDirectory() as scratch:
        pdf = Path(scratch) / "page.pdf"
        subprocess.run(["rsvg-convert", "-f", "pdf", "-o", str(pdf), path], check=True)
        box = re.search(rb"/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\]", pdf.read_bytes())
        if not box:
            fail("no page size in rsvg-convert's PDF")
        page = [float(v) for v in box.groups()]
        page_mm = ((page[2] - page[0]) * 25.4 / 72, (page[3] - page[1]) * 25.4 / 72)
        if abs(page_mm[0] - width) > 0.01 or abs(page_mm[1] - length) > 0.01:
            fail("the SVG renders %.3f x %.3f mm, the cloth is %.3f x %.3f mm" % (page_mm + (width, length)))

        # About 1000 pixels across, whatever the size of the kite.
        dpi = 1000 * 25.4 / width
        scale = dpi / 25.4
        if png_path:  # as the file is, for a person to look at
            subprocess.run(["rsvg-convert", "--dpi-x", "%.6f" % dpi, "--dpi-y", "%.6f" % dpi,
                            "--background-color", "white", "-o", png_path, path], check=True)
        # At that scale the true lines are a fraction of a pixel wide; a user
        # style sheet widens them to two pixels, leaving them where they are.
        widened = Path(scratch) / "widened.css"
        widened.write_text("polygon, polyline, path { stroke-width: %.6f; stroke-dasharray: none; }\n" % (2 / scale))
        png = str(Path(scratch) / "page.png")
        subprocess.run(["rsvg-convert", "--dpi-x", "%.6f" % dpi, "--dpi-y", "%.6f" % dpi, "--stylesheet",
                        str(widened), "--background-color", "white", "-o", png, path], check=True)
        pixels_wide, pixels_high, grey = read_png(png)
        if abs(pixels_wide - width * scale) > 1 or abs(pixels_high - length * scale) > 1:
            fail("the PNG is %d x %d pixels, not %.1f x %.1f" % (pixels_wide, pixels_high, width * scale,
                                                                 length * scale))

        # Every sewing edge is drawn where the pattern has it: a dark pixel
        # near a quarter and three quarters of the way along (y down on the page).
        def dark_near(x_mm, y_mm):
            cx, cy = int(x_mm * scale), int((length - y_mm) * scale)
            return any(grey(x, y) < 128
                       for x in range(max(cx - 2, 0), min(cx + 3, pixels_wide))
                       for y in range(max(cy - 2, 0), min(cy + 3, pixels_high)))

        for piece in expected["pieces"]:
            outline = piece["sewing"]
            for i, a in enumerate(outline):
                b = outline[(i + 1) % len(outline)]
                for t in (0.25, 0.75):
                    if not dark_near(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t):
                        fail("no line drawn on edge %d of %s" % (i, piece["name"]))
        # And the drawing is lines on white, not a page filled in.
        dark = sum(1 for x in range(0, pixels_wide, 5) for y in range(0, pixels_high, 5) if grey(x, y) < 128)
        samples = len(range(0, pixels_wide, 5)) * len(range(0, pixels_high, 5))
        if dark > samples // 5:
            fail("%d of %d sampled pixels are dark: the drawing is not lines on white" % (dark, samples))
    print("SVG %s: rsvg-convert renders %.2f x %.2f mm (the cloth: %.2f x %.2f mm); %d x %d px at %.1f dpi, "
          "every sewing edge drawn in place" % (Path(path).name, page_mm[0], page_mm[1], width, length,
                                                pixels_wide, pixels_high, dpi))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("expected")
    parser.add_argument("--dxf")
    parser.add_argument("--svg")
    parser.add_argument("--png", help="keep the rendered SVG here")
    args = parser.parse_args()
    expected = json.loads(Path(args.expected).read_text())
    if args.dxf:
        check_dxf(args.dxf, expected)
    if args.svg:
        check_svg(args.svg, expected, args.png)


if __name__ == "__main__":
    main()
