#!/usr/bin/env python3
"""Compares a rectangle of pixels between window captures (xwd files of 24/32-bit TrueColor
windows, as Xvfb writes them) and PNG files (8-bit RGB, RGBA or palette, as Stavik saves them).

usage: xwd_region.py same|differ A B X Y W H
Exits 0 when the rectangles are identical (same) or not identical (differ), 1 otherwise.
"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
    red_mask, green_mask, blue_mask = header[14], header[15], header[16]
    byte_order = header[7]  # 0: least significant byte first
    if bits_per_pixel != 32:
        sys.exit(f"{path}: {bits_per_pixel} bits per pixel is not supported")
    start = header_size + ncolors * 12
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    pixels = []
    for y in range(height):
        row = data[start + y * bytes_per_line: start + y * bytes_per_line + width * 4]
        values = struct.unpack(order + f"{width}I", row)
        pixels.append([tuple((v >> s) & 0xFF for s in shifts) for v in values])
    return pixels


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, width, palette = 8, b"", 0, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if depth != 8 or color not in (2, 3, 6):
                sys.exit(f"{path}: only 8-bit RGB, RGBA or palette PNG files are supported")
            channels = {2: 3, 3: 1, 6: 4}[color]
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1): (y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[i] = (row[i] + pred) & 0xFF
        if palette:
            rows.append([palette[row[x]] for x in range(width)])
        else:
            rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return rows


def read(path):
    return read_png(path) if path.endswith(".png") else read_xwd(path)


def main():
    if len(sys.argv) != 8 or sys.argv[1] not in ("same", "differ"):
        sys.exit(__doc__)
    mode, a, b = sys.argv[1:4]
    x, y, w, h = map(int, sys.argv[4:8])
    region_a = [row[x:x + w] for row in read(a)[y:y + h]]
    region_b = [row[x:x + w] for row in read(b)[y:y + h]]
    identical = region_a == region_b and len(region_a) == h and len(region_a[0]) == w
    if identical == (mode == "same"):
        return 0
    print(f"{a} and {b}: the rectangle {x},{y} {w}x{h} is "
          f"{'identical' if identical else 'different'}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
