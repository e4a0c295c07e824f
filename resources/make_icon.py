#!/usr/bin/python3
"""Draws the program icon: a black clock face at 10:10, written as vesmo.ico.

One 32x32 entry with 32-bit BGRA pixels and an AND mask, 4,286 bytes in all.
Edges are anti-aliased by sampling each pixel on an 8x8 grid.
"""

import math
import os
import struct

SIZE = 32
GRID = 8
CENTRE = SIZE / 2
FACE_RADIUS = 15.6

# Hour marks run inward from near the rim; the quarter marks are longer and
# heavier so the face reads at tray size.
MARK_OUTER = 13.6
MARK_INNER = 11.2
QUARTER_MARK_INNER = 9.8
MARK_HALF_WIDTH = 0.55
QUARTER_MARK_HALF_WIDTH = 0.85

HOUR_HAND = (10 + 10 / 60, 12, 7.2, 1.15)  # (reading, full turn, length, half width)
MINUTE_HAND = (10, 60, 11.0, 0.8)
HUB_RADIUS = 1.6


def point_on_dial(fraction, radius):
    """A point at a fraction of a full turn clockwise from 12, in image coordinates."""
    angle = 2 * math.pi * fraction
    return CENTRE + radius * math.sin(angle), CENTRE - radius * math.cos(angle)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def white_strokes():
    """Capsules (start, end, half width) for the marks and the hands."""
    strokes = []
    for hour in range(12):
        quarter = hour % 3 == 0
        inner = QUARTER_MARK_INNER if quarter else MARK_INNER
        width = QUARTER_MARK_HALF_WIDTH if quarter else MARK_HALF_WIDTH
        strokes.append((point_on_dial(hour / 12, inner), point_on_dial(hour / 12, MARK_OUTER), width))
    for reading, turn, length, width in (HOUR_HAND, MINUTE_HAND):
        strokes.append(((CENTRE, CENTRE), point_on_dial(reading / turn, length), width))
    return strokes


def render():
    """Rows top-down of (b, g, r, a) with colour not premultiplied."""
    strokes = white_strokes()
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            face = white = 0
            for sy in range(GRID):
                for sx in range(GRID):
                    px = x + (sx + 0.5) / GRID
                    py = y + (sy + 0.5) / GRID
                    if math.hypot(px - CENTRE, py - CENTRE) > FACE_RADIUS:
                        continue
                    face += 1
                    on_hub = math.hypot(px - CENTRE, py - CENTRE) <= HUB_RADIUS
                    if on_hub or any(
                        segment_distance(px, py, a[0], a[1], b[0], b[1]) <= w for a, b, w in strokes
                    ):
                        white += 1
            alpha = round(255 * face / (GRID * GRID))
            grey = round(255 * white / face) if face else 0
            row.append((grey, grey, grey, alpha) if alpha else (0, 0, 0, 0))
        rows.append(row)
    return rows


def ico_bytes(rows):
    xor = b"".join(bytes(px) for row in reversed(rows) for px in row)
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for x, px in enumerate(row):
            if px[3] == 0:
                bits |= 1 << (31 - x)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    image = header + xor + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    data = ico_bytes(render())
    assert len(data) == 4286, len(data)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vesmo.ico")
    with open(out, "wb") as f:
        f.write(data)
    print(f"{out}: {len(data)} bytes")


if __name__ == "__main__":
    main()
