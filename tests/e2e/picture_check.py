#!/usr/bin/env python3
"""Reads the pictures of the clipboard end-to-end test: PNG files (true colour
or a palette) as xclip hands them over and PPM screenshots, with nothing
beyond the standard library.

  size PNG                 prints "width height"
  phys PNG                 prints the pHYs chunk: "x-pixels-per-unit y-pixels-per-unit unit" (unit 1: metre)
  find PNG SHOT            prints "x y" where the picture appears in the screenshot, whole and unscaled
  at PNG SHOT X Y          succeeds if the picture equals the screenshot's rectangle at (X, Y)
  red-span PNG Y           prints the first and last column of red pixels in row Y
"""

import struct
import sys
import zlib


class Picture:
    """RGB pixels, one bytes object of 3 * width per row."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def pixel(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, line, previous, bpp):
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - bpp] if i >= bpp else 0
        up = previous[i]
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + up) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + ((left + up) >> 1)) & 0xFF
        elif kind == 4:
            out[i] = (out[i] + _paeth(left, up, previous[i - bpp] if i >= bpp else 0)) & 0xFF
    return bytes(out)


def read_chunks(path):
    """The PNG file's chunks, in order, as (kind, body) pairs."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, chunks = 8, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    return chunks


def chunk(chunks, kind):
    return next((body for k, body in chunks if k == kind), None)


def _unpack(line, depth, width):
    """One palette row's indices, one a pixel, from `depth` bits each."""
    if depth == 8:
        return line
    per_byte, mask = 8 // depth, (1 << depth) - 1
    return bytes((line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask for x in range(width))


def read_png(path):
    chunks = read_chunks(path)
    header = struct.unpack(">IIBBBBB", chunk(chunks, b"IHDR"))
    idat = b"".join(body for kind, body in chunks if kind == b"IDAT")
    width, height, depth, colour, _, _, interlace = header
    palette = colour == 3
    channels = {2: 3, 3: 1, 6: 4}.get(colour)
    if channels is None or interlace or not (depth == 8 or palette and depth in (1, 2, 4)):
        raise ValueError(f"{path}: only 8-bit RGB or RGBA or a palette, not interlaced")
    raw = zlib.decompress(idat)
    stride = (width * channels * depth + 7) // 8
    bpp = max(1, channels * depth // 8)
    if palette:
        entries = chunk(chunks, b"PLTE")
        colours = [entries[i:i + 3] for i in range(0, len(entries), 3)]
    rows, previous = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, bpp)
        previous = line
        if palette:
            line = b"".join(colours[i] for i in _unpack(line, depth, width))
        elif channels == 4:
            line = b"".join(line[i:i + 3] for i in range(0, stride, 4))
        rows.append(line)
    return Picture(width, height, rows)


def read_ppm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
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
        raise ValueError(f"{path}: only binary 8-bit PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    return Picture(width, height, [pixels[3 * width * y:3 * width * (y + 1)] for y in range(height)])


def matches_at(picture, shot, x, y):
    if x < 0 or y < 0 or x + picture.width > shot.width or y + picture.height > shot.height:
        return False
    return all(shot.rows[y + j][3 * x:3 * (x + picture.width)] == picture.rows[j] for j in range(picture.height))


def find(picture, shot):
    first = picture.rows[0]
    for y in range(shot.height - picture.height + 1):
        row, start = shot.rows[y], 0
        while (hit := row.find(first, start)) >= 0:
            if hit % 3 == 0 and matches_at(picture, shot, hit // 3, y):
                return hit // 3, y
            start = hit + 1
    return None


def red_span(picture, y):
    columns = [x for x in range(picture.width) if picture.pixel(x, y) == (255, 0, 0)]
    return (columns[0], columns[-1]) if columns else None


def main(argv):
    command = argv[1]
    if command == "size":
        print(*struct.unpack(">II", chunk(read_chunks(argv[2]), b"IHDR")[:8]))
        return 0
    if command == "phys":
        phys = chunk(read_chunks(argv[2]), b"pHYs")
        if phys is None:
            return 1
        print(*struct.unpack(">IIB", phys))
        return 0
    png = read_png(argv[2])
    if command == "find":
        where = find(png, read_ppm(argv[3]))
        if where:
            print(*where)
        return 0 if where else 1
    if command == "at":
        return 0 if matches_at(png, read_ppm(argv[3]), int(argv[4]), int(argv[5])) else 1
    if command == "red-span":
        span = red_span(png, int(argv[3]))
        if span:
            print(*span)
        return 0 if span else 1
    raise SystemExit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
