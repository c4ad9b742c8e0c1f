#!/usr/bin/env python3
"""Builds each fuzz target's seed corpus from the repository's own files.

usage: make_seeds.py SOURCE_DIR OUT_DIR
Writes OUT_DIR/<target>/ for every target; existing folders are replaced.
"""
import ast
import hashlib
import pathlib
import re
import shutil
import struct
import sys
import zlib

src = pathlib.Path(sys.argv[1])
out = pathlib.Path(sys.argv[2])


def folder(target):
    path = out / target
    shutil.rmtree(path, ignore_errors=True)
    path.mkdir(parents=True)
    return path


def put(path, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    (path / hashlib.sha1(data).hexdigest()).write_bytes(data)


def c_strings(text):
    """The string literals of C++ source text, adjacent literals not joined."""
    for literal in re.findall(r'"(?:[^"\\\n]|\\.)*"', text):
        try:
            yield ast.literal_eval(literal)
        except (ValueError, SyntaxError):
            pass


# Number readers: the literals of the reader tests, each read from position 1.
numbers = folder("fuzz_number_readers")
for test in ["float_reader_test.cpp", "integer_reader_test.cpp"]:
    for text in c_strings((src / "tests/numtext" / test).read_text()):
        if not text.endswith(".h"):
            put(numbers, "\x02" + text)

# Translation files: the shipped ones.
translation = folder("fuzz_translation")
for itl in src.glob("lang/**/*.itl"):
    put(translation, itl.read_bytes())

# Window descriptions: every .sdf, its root renamed to the fuzz target's own window class.
descriptions = folder("fuzz_window_description")
for sdf in list(src.glob("src/**/*.sdf")) + list(src.glob("tests/**/*.sdf")):
    text = sdf.read_text()
    put(descriptions, re.sub(r"^(object \w+): \w+", r"\1: TFuzzForm", text, count=1, flags=re.M))

# Images: the repository's PNGs and a few small BMPs of each layout the decoder reads.
images = folder("fuzz_image")
for png in list(src.glob("docs/*.png")) + list(src.glob("data/icons/**/*.png")):
    put(images, png.read_bytes())


def bmp(width, height, bits, pixels, palette=b"", compression=0):
    header_size = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels),
                       2835, 2835, len(palette) // 4, 0)
    return (b"BM" + struct.pack("<IHHI", header_size + len(pixels), 0, 0, header_size) + info +
            palette + pixels)


grey = b"".join(bytes([i, i, i, 0]) for i in range(0, 256, 17))
put(images, bmp(2, 2, 24, bytes([0, 0, 255, 0, 255, 0, 0, 0]) + bytes([255, 0, 0, 9, 9, 9, 0, 0])))
put(images, bmp(3, 2, 32, bytes(range(24))))
put(images, bmp(4, 2, 8, bytes([0, 1, 2, 3, 4, 5, 6, 7]), grey))
put(images, bmp(8, 1, 4, bytes([0x12, 0x34, 0x56, 0x78]), grey))
put(images, bmp(9, 1, 1, bytes([0xA5, 0x80, 0, 0]), grey[:8]))
put(images, bmp(3, 1, 16, bytes([0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0, 0])))
put(images, bmp(4, 2, 8, bytes([2, 1, 0, 2, 0, 0, 4, 3, 0, 1]), grey, compression=1))  # RLE8
put(images, bmp(4, 1, 4, bytes([4, 0x12, 0, 1]), grey, compression=2))  # RLE4
ihdr = struct.pack(">IIBBBBB", 2, 1, 8, 2, 0, 0, 0)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


put(images, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
    chunk(b"IDAT", zlib.compress(bytes([0, 255, 0, 0, 0, 0, 255]))) + chunk(b"IEND", b""))

# Scripted runs: the scripts of the scripted-run tests and the README's examples.
scripts = folder("fuzz_script")
for text in c_strings((src / "tests/app/script_test.cpp").read_text()):
    if "\n" in text:
        put(scripts, text)
for example in re.findall(r"printf '([^']*)'", (src / "README.md").read_text()):
    put(scripts, example.replace("\\n", "\n"))
put(scripts, "tab 3\nclick niProbFdf1 up\ntype niCritFAlpha {Home}{Delete}0{Ctrl+C}{End}{Ctrl+V}\n"
    "click SButAbout\nprint NLCritF.DisplayText FrmStavik.Caption\nscreenshot x.png\nquit\n")

# Host-link frames, once the component exists: a conversation of the kinds the link sends, each
# body a time stamp and then strings, integers and entity records as the messages carry them.
if (src / "src/hostlink/frame.h").is_file():
    frames = folder("fuzz_hostlink_frames")
    magic, stamp = 0x31584453, struct.pack("<II", 43200000, 739000)

    def frame(kind, code, sender, body):
        return struct.pack("<5I", magic, kind, code, sender, len(body)) + body

    def string(text):
        return struct.pack("<i", len(text)) + text

    def entity(window, mutex, exe, title):
        return struct.pack("<II", window, mutex) + string(exe) + string(title)

    me = entity(7, 9, b"/usr/bin/stavik", b"Stavik")
    put(frames, frame(0, 4098, 7, stamp + me) + frame(1, 4098, 1, b""))
    put(frames, frame(0, 4100, 7, stamp + bytes([2]) + string(b"Stavik")))
    put(frames, frame(0, 4101, 7, stamp + struct.pack("<i", 2) + string(b"-x") + string(b"5")))
    put(frames, frame(0, 4106, 7, stamp + string(b"NLCritX.DisplayText")) + frame(1, 4106, 1, b""))
    put(frames, frame(0, 4097, 1, stamp + me + string(b"11.0705")))
    put(frames, frame(0, 4096, 1, stamp) + frame(0, 5000, 3, stamp + bytes(range(32))))
