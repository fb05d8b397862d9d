#!/usr/bin/python3
"""Pixel checks for e2e_desktop.sh, with the standard library only.

Images are binary PPM files (P6, 8 bits): screenshots converted by
ImageMagick and pages rasterised by pdftoppm. Boxes are given as in the
program's element tables, in twips (15 twips = 1 pixel at 96 dpi), relative
to the client area's top left, which stands at ORIGIN_X,ORIGIN_Y in the image;
colours as 0x00BBGGRR values.

  e2e_image.py bbox IMAGE
      prints "x y width height" of the pixels that are not white
  e2e_image.py first-dark-row IMAGE X
      prints the first row whose pixel in column X is nearly black
  e2e_image.py colours IMAGE ORIGIN_X ORIGIN_Y TOLERANCE NAME@L,T,W,H=0x00BBGGRR ...
      the commonest colour inside each box (2 pixels in from its edges, so a
      frame and the anti-aliased edges do not count) must be the colour given
  e2e_image.py ink IMAGE ORIGIN_X ORIGIN_Y NAME@L,T,W,H=0x00BBGGRR ...
      some pixels inside each box must have exactly the colour given (text)
  e2e_image.py dark IMAGE ORIGIN_X ORIGIN_Y NAME@X,Y ...
      a nearly black pixel must lie within 1 pixel of each point (in pixels)
Every check that fails prints one line naming it; the exit status is 1 then.
"""
import sys
from collections import Counter

TWIPS_PER_PIXEL = 15


class Image:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields, pos = [], 0
        while len(fields) < 4:  # magic, width, height, maximum value
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            sys.exit(f"{path}: not an 8-bit binary PPM file")
        self.path = path
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:pos + 1 + 3 * self.width * self.height]

    def row(self, y):
        return self.pixels[3 * self.width * y:3 * self.width * (y + 1)]

    def at(self, x, y):
        i = 3 * (self.width * y + x)
        return tuple(self.pixels[i:i + 3])


def is_dark(rgb):
    return max(rgb) < 96


def rgb_of(value):
    """0x00BBGGRR, as the element tables write colours, to (r, g, b)."""
    v = int(value, 16)
    return (v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF)


def hex_rgb(rgb):
    return "#%02X%02X%02X" % rgb


def parse_box(spec):
    """NAME@L,T,W,H=0x00BBGGRR -> name, (l, t, w, h) in twips, (r, g, b)."""
    name, rest = spec.split("@", 1)
    box, colour = rest.split("=", 1)
    return name, tuple(int(n) for n in box.split(",")), rgb_of(colour)


def inner_pixels(image, origin, box):
    """The pixels 2 px inside a box given in twips, cut to the image."""
    ox, oy = origin
    left, top, width, height = box
    x0 = max(0, ox + -(-left // TWIPS_PER_PIXEL) + 2)
    y0 = max(0, oy + -(-top // TWIPS_PER_PIXEL) + 2)
    x1 = min(image.width, ox + (left + width) // TWIPS_PER_PIXEL - 2)
    y1 = min(image.height, oy + (top + height) // TWIPS_PER_PIXEL - 2)
    return [image.at(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def bbox(image):
    white = b"\xff" * (3 * image.width)
    rows = [y for y in range(image.height) if image.row(y) != white]
    if not rows:
        return None
    left, right = image.width, -1
    for y in rows:
        r = image.row(y)
        # Whole pixels only: trim whole white pixels from both ends.
        first = (len(r) - len(r.lstrip(b"\xff"))) // 3
        last = (len(r.rstrip(b"\xff")) + 2) // 3 - 1
        left, right = min(left, first), max(right, last)
    return left, rows[0], right - left + 1, rows[-1] - rows[0] + 1


def main(argv):
    command, path = argv[1], argv[2]
    image = Image(path)
    failures = []
    if command == "bbox":
        box = bbox(image)
        if box is None:
            sys.exit(f"{path}: the image is blank")
        print(*box)
    elif command == "first-dark-row":
        x = int(argv[3])
        print(next((y for y in range(image.height) if is_dark(image.at(x, y))), -1))
    elif command == "colours":
        origin, tolerance = (int(argv[3]), int(argv[4])), int(argv[5])
        for spec in argv[6:]:
            name, box, want = parse_box(spec)
            pixels = inner_pixels(image, origin, box)
            if not pixels:
                failures.append(f"{name}: the box lies outside the image")
                continue
            found, count = Counter(pixels).most_common(1)[0]
            if max(abs(a - b) for a, b in zip(found, want)) > tolerance:
                failures.append(f"{name}: expected {hex_rgb(want)}, found {hex_rgb(found)} "
                                f"({100 * count // len(pixels)}% of the box)")
    elif command == "ink":
        origin = (int(argv[3]), int(argv[4]))
        for spec in argv[5:]:
            name, box, want = parse_box(spec)
            if want not in inner_pixels(image, origin, box):
                failures.append(f"{name}: no pixel of {hex_rgb(want)} in the box")
    elif command == "dark":
        ox, oy = int(argv[3]), int(argv[4])
        for spec in argv[5:]:
            name, point = spec.split("@", 1)
            px, py = (round(float(n)) for n in point.split(","))
            near = [image.at(x, y) for y in range(oy + py - 1, oy + py + 2)
                    for x in range(ox + px - 1, ox + px + 2)
                    if 0 <= x < image.width and 0 <= y < image.height]
            if not any(is_dark(p) for p in near):
                failures.append(f"{name}: nothing dark at {px},{py}")
    else:
        sys.exit(f"unknown command {command}")
    for f in failures:
        print(f"{path}: {f}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
