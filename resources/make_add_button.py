#!/usr/bin/python3
"""Draws the picture of the add-alarm button, written as add_button.bmp.

72x40, 32-bit bottom-up BGRA, opaque: "添加闹钟" in white on a blue vertical
gradient inside a light 1-px frame. Needs python3-pil and fonts-wqy-microhei.
"""

import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

WIDTH, HEIGHT = 72, 40
CAPTION = "添加闹钟"
FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
FONT_SIZE = 15
TOP_BLUE = (86, 156, 236)
BOTTOM_BLUE = (22, 78, 170)
FRAME = (214, 232, 252)
SHADOW = (10, 40, 100)
TEXT = (255, 255, 255)


def gradient_row(y):
    t = y / (HEIGHT - 1)
    return tuple(round(a + (b - a) * t) for a, b in zip(TOP_BLUE, BOTTOM_BLUE))


def render():
    image = Image.new("RGB", (WIDTH, HEIGHT))
    draw = ImageDraw.Draw(image)
    for y in range(HEIGHT):
        draw.line([(0, y), (WIDTH - 1, y)], fill=gradient_row(y))
    draw.rectangle([0, 0, WIDTH - 1, HEIGHT - 1], outline=FRAME)

    font = ImageFont.truetype(FONT_PATH, FONT_SIZE)
    left, top, right, bottom = draw.textbbox((0, 0), CAPTION, font=font)
    x = (WIDTH - (right - left)) // 2 - left
    y = (HEIGHT - (bottom - top)) // 2 - top
    # A one-pixel drop shadow keeps the thin strokes readable on the light top.
    draw.text((x + 1, y + 1), CAPTION, font=font, fill=SHADOW)
    draw.text((x, y), CAPTION, font=font, fill=TEXT)
    return image


def bmp_bytes(image):
    pixels = image.load()
    data = bytearray()
    for y in reversed(range(HEIGHT)):
        for x in range(WIDTH):
            r, g, b = pixels[x, y]
            data += bytes((b, g, r, 255))
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return file_header + info + bytes(data)


def main():
    image = render()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "add_button.bmp")
    with open(out, "wb") as f:
        f.write(bmp_bytes(image))
    print(f"{out}: {os.path.getsize(out)} bytes")
    if len(sys.argv) > 1:
        image.save(sys.argv[1])


if __name__ == "__main__":
    main()
