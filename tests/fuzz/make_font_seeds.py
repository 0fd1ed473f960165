#!/usr/bin/env python3
"""Writes the font fuzzer's seeds: small TrueType files cut from the font the game's own is cut
from (Debian's DejaVu Sans Bold, whole).

They keep its first glyphs and the printable ASCII characters that map to them, with one
character map each in the two formats the game reads (4 and 12), so the fuzzer starts from
valid files a few kilobytes long instead of the whole font. Run from the repository's root:
    python3 tests/fuzz/make_font_seeds.py
"""
import struct
import sys

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
OUT = "tests/fuzz/corpus/font/"
GLYPHS = 40


def tables(font):
    count = struct.unpack(">H", font[4:6])[0]
    found = {}
    for i in range(count):
        entry = 12 + 16 * i
        offset, length = struct.unpack(">II", font[entry + 8:entry + 16])
        found[font[entry:entry + 4].decode("latin-1")] = font[offset:offset + length]
    return found


def glyph_of(cmap, code):
    """The glyph of an ASCII character through the font's format 12 map."""
    count = struct.unpack(">H", cmap[2:4])[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if platform == 3 and encoding == 10:
            groups = struct.unpack(">I", cmap[offset + 12:offset + 16])[0]
            for g in range(groups):
                first, last, glyph = struct.unpack(">III", cmap[offset + 16 + 12 * g:offset + 28 + 12 * g])
                if first <= code <= last:
                    return glyph + code - first
    return 0


def format4(mapping):
    codes = sorted(mapping)
    segments = [(c, c, (mapping[c] - c) & 0xFFFF) for c in codes] + [(0xFFFF, 0xFFFF, 1)]
    n = len(segments)
    body = struct.pack(">HHHH", 2 * n, 0, 0, 0)
    body += b"".join(struct.pack(">H", end) for _, end, _ in segments) + b"\0\0"
    body += b"".join(struct.pack(">H", start) for start, _, _ in segments)
    body += b"".join(struct.pack(">H", delta) for _, _, delta in segments)
    body += b"\0\0" * n
    return struct.pack(">HHH", 4, 6 + len(body), 0) + body


def format12(mapping):
    groups = b"".join(struct.pack(">III", c, c, g) for c, g in sorted(mapping.items()))
    return struct.pack(">HHIII", 12, 0, 16 + len(groups), 0, len(mapping)) + groups


def cmap_with(subtable, encoding):
    return struct.pack(">HHHHI", 0, 1, 3, encoding, 12) + subtable


def build(t, cmap):
    loca_long = struct.unpack(">H", t["head"][50:52])[0] == 1
    entry = 4 if loca_long else 2
    offsets = [struct.unpack(">I" if loca_long else ">H", t["loca"][i * entry:i * entry + entry])[0] * (1 if loca_long else 2)
               for i in range(GLYPHS + 1)]
    head = t["head"][:50] + struct.pack(">H", 1) + t["head"][52:]
    metrics = min(GLYPHS, struct.unpack(">H", t["hhea"][34:36])[0])
    hhea = t["hhea"][:34] + struct.pack(">H", metrics)
    maxp = t["maxp"][:4] + struct.pack(">H", GLYPHS) + t["maxp"][6:]
    hmtx = t["hmtx"][:4 * metrics + 2 * (GLYPHS - metrics)]
    loca = b"".join(struct.pack(">I", o) for o in offsets)
    glyf = t["glyf"][:offsets[-1]]
    parts = {"cmap": cmap, "glyf": glyf, "head": head, "hhea": hhea, "hmtx": hmtx, "loca": loca, "maxp": maxp}
    tags = sorted(parts)
    out = struct.pack(">IHHHH", 0x00010000, len(tags), 0, 0, 0)
    offset = 12 + 16 * len(tags)
    body = b""
    for tag in tags:
        data = parts[tag]
        out += tag.encode() + struct.pack(">III", 0, offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return seal(out + body, 12 + 16 * tags.index("head"))


def seal(font, head_entry):
    """Sets head's checksum adjustment, as a font maker does, so the whole file adds up."""
    head = struct.unpack(">I", font[head_entry + 8:head_entry + 12])[0]
    font = font[:head + 8] + b"\0\0\0\0" + font[head + 12:]
    total = sum(struct.unpack(">%dI" % (len(font) // 4), font)) & 0xFFFFFFFF
    return font[:head + 8] + struct.pack(">I", (0xB1B0AFBA - total) & 0xFFFFFFFF) + font[head + 12:]


def main():
    font = open(SOURCE, "rb").read()
    t = tables(font)
    mapping = {c: g for c in range(32, 127) if 0 < (g := glyph_of(t["cmap"], c)) < GLYPHS}
    if "?" not in map(chr, mapping):
        sys.exit("the first glyphs lack '?'; raise GLYPHS")
    open(OUT + "small-format4.ttf", "wb").write(build(t, cmap_with(format4(mapping), 1)))
    open(OUT + "small-format12.ttf", "wb").write(build(t, cmap_with(format12(mapping), 10)))


main()
