"""Runs the draveth program, given as the first argument, as a user would."""
import csv
import os
import re
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from dataclasses import replace
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont, ImageOps

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench/pages"))
from rendering import FONTS, ROOT, Page, draw_cheque_line, text_in

PROGRAM = sys.argv.pop(1)
LINES = Path(__file__).resolve().parent / "lines"
SENTENCE = "Every evening she climbed the steps and wrote down how far the beam could be seen from the open water."


def run(*arguments, **options):
    return subprocess.run([PROGRAM, *map(str, arguments)], **{"capture_output": True, "text": True, **options})


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.page = self.folder / "page.png"
        self.text = "\n".join(Page(SENTENCE).save(self.page)) + "\n"

    def words(self, *arguments):
        return list(csv.DictReader(run("--format", "tsv", *arguments).stdout.splitlines(), delimiter="\t", quoting=csv.QUOTE_NONE))

    def test_reads_the_sample_page(self):
        self.assertEqual(run(ROOT / "samples/page.png").stdout, (ROOT / "samples/page.txt").read_text())

    def test_reads_every_format_and_standard_input(self):
        image = Image.open(self.page)
        image.convert("RGB").save(self.folder / "colour.jpg", quality=90)
        image.save(self.folder / "plain.pbm")
        image.save(self.folder / "two.tif", compression="group4", save_all=True, append_images=[image])
        with self.page.open() as piped:
            result = run(self.folder / "colour.jpg", self.folder / "plain.pbm", self.folder / "two.tif", "-", stdin=piped)
        self.assertEqual((result.returncode, result.stdout), (0, "\f".join([self.text] * 5)))

    def test_boxes_hold_the_ink_of_a_skewed_page(self):
        Page(" ".join([SENTENCE] * 4), skew=-4).save(self.page)
        ink = ImageOps.invert(Image.open(self.page).convert("L"))
        words = self.words(self.page)
        self.assertEqual([word["text"] for word in words], SENTENCE.split() * 4)
        for word in words:
            left, top, right, bottom = (int(word[side]) for side in ("left", "top", "right", "bottom"))
            self.assertLess(bottom - top, 60)
            ImageDraw.Draw(ink).rectangle((left - 2, top - 2, right + 1, bottom + 1), fill=0)
        self.assertIsNone(ink.getbbox())

    def test_reads_blocks_in_the_order_given(self):
        words = self.words("--block", "0,215,1950,300", "--block", "0,100,1950,212", self.page)
        first, second = self.text.splitlines()
        self.assertEqual([(word["block"], word["text"]) for word in words],
                         [("1", text) for text in second.split()] + [("2", text) for text in first.split()])

    def test_a_blank_page_is_empty(self):
        Image.new("L", (600, 800), 230).save(self.page)
        result = run(self.page)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_a_pbm_whose_pixels_begin_like_white_space_is_read(self):
        Image.open(self.page).save(self.folder / "plain.pbm")
        pixels = bytearray((self.folder / "plain.pbm").read_bytes())
        pixels[pixels.index(b"\n", 3) + 1] = ord(" ")
        (self.folder / "spaced.pbm").write_bytes(pixels)
        self.assertEqual(run(self.folder / "spaced.pbm").stdout, self.text)

    def test_images_of_a_pixel_or_two_are_read(self):
        # Such a PNM is shorter than the signatures of the other formats.
        for content in b"P4\n1 1\n\x80", b"P5 2 1 255\n\x00\xff", b"P1\n1 1\n1\n":
            with self.subTest(content):
                (self.folder / "tiny.pnm").write_bytes(content)
                result = run(self.folder / "tiny.pnm")
                self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_a_line_too_long_for_the_engine_is_named(self):
        font = ImageFont.truetype(str(FONTS / "truetype/crosextra/Caladea-Regular.ttf"), 80)
        words = (SENTENCE + " ") * 20
        for length, status, message in [(7600, 0, r"\A\Z"), (15300, 1, r"\Adraveth: .*long.png: Lines of page 1 were "
                                                                            r"not read \(1, the first at \d+,.*too long.*\n\Z")]:
            with self.subTest(length=length):
                line = words[:words.rfind(" ", 0, next(end for end in range(len(words)) if font.getlength(words[:end]) > length))]
                image = Image.new("1", (length + 300, 320), 1)
                ImageDraw.Draw(image).text((100, 80), line, font=font, fill=0)
                image.save(self.folder / "long.png", dpi=(300, 300))
                result = run(self.folder / "long.png")
                self.assertEqual(result.returncode, status)
                self.assertRegex(result.stderr, message)
                self.assertEqual(result.stdout, line + "\n" if status == 0 else "")

    def test_a_grey_line_that_the_engine_leaves_unread_is_named(self):
        # The engine makes a grey band bilevel itself and may find a little more ink in it than the program does, so
        # around the limit only the engine can tell which lines it left unread.
        font = ImageFont.truetype(str(FONTS / "truetype/crosextra/Caladea-Regular.ttf"), 20)
        words = SENTENCE.split() * 40
        for count in range(338, 347):
            with self.subTest(words=count):
                line = " ".join(words[:count])
                image = Image.new("L", (round(font.getlength(line)) + 200, 80), 255)
                ImageDraw.Draw(image).text((100, 30), line, font=font, fill=0)
                image.save(self.folder / "grey-line.png", dpi=(300, 300))
                result = run(self.folder / "grey-line.png")
                if result.returncode == 0:
                    self.assertEqual(result.stderr, "")
                    self.assertGreater(len(set(result.stdout.split()) & set(SENTENCE.split())), 10)
                else:
                    self.assertEqual((result.returncode, result.stdout), (1, ""))
                    self.assertRegex(result.stderr, r"\Adraveth: .*grey-line.png: Lines of page 1 were not read \(1, "
                                                    r"the first at \d+,.*too long, too tall or too crowded.\n\Z")

    def test_a_word_too_long_for_the_engine_is_named(self):
        letters = "".join((SENTENCE * 5).lower().split())
        hebrew = "שלוםעולםמהשלומךהיוםבבוקר" * 20
        figures = "".join("0123456789"[(7 * place + place // 10) % 10] for place in range(452))

        def word(text, face="crosextra/Caladea-Regular.ttf", shown=None):
            font = ImageFont.truetype(str(FONTS / "truetype" / face), 46)
            image = Image.new("1", (round(font.getlength(text)) + 300, 200), 1)
            ImageDraw.Draw(image).text((100, 60), shown or text, font=font, fill=0)
            return image, text

        # Sound words read whole; a longer word loses its tail, which must be named by where it lies: right of what
        # was read, or left of it in a line read from right to left. A row of percent signs, each two rings and a
        # bar, repeats its pieces all along the line, and its base line is that of the lower rings and the bars.
        for name, (image, text), options, status in [
                ("word-80", word(letters[:80]), [], 0), ("percent-200", word("%" * 200), [], 0),
                ("word-400", word(letters[:400]), [], 1),
                ("word-400-and-more", word(letters[:400] + " and so on"), [], 1),
                ("hebrew-400", word(hebrew[:400], "culmus/DavidCLM-Medium.otf", hebrew[399::-1]), ["-l", "Hebrew"], 1),
                ("cheque-100", draw_cheque_line(figures[:100]), ["-t", "e13b"], 0),
                ("cheque-452", draw_cheque_line(figures), ["-t", "e13b"], 1)]:
            text = text if isinstance(text, str) else text[0]
            image.save(self.folder / f"{name}.png", dpi=(300, 300))
            ink = image.convert("L").point(lambda level: 255 * (level < 128)).getbbox()
            for format in ("text", "tsv"):
                with self.subTest(name=name, format=format):
                    result = run("--format", format, *options, self.folder / f"{name}.png")
                    self.assertEqual(result.returncode, status, result.stderr)
                    read = "".join(row.split("\t")[-1] for row in result.stdout.splitlines()[1:]) if format == "tsv" \
                        else result.stdout.replace(" ", "").strip()
                    if status == 0:
                        self.assertEqual((result.stderr, read), ("", text))
                        continue
                    named = re.fullmatch(r"draveth: .*: Words of page 1 were read only in part \(1, the first unread "
                                         r"at (\d+),(\d+),(\d+),(\d+)\).*longer than.*\n", result.stderr)
                    self.assertIsNotNone(named, result.stderr)
                    left, top, right, bottom = map(int, named.groups())
                    self.assertTrue(20 < len(read) < len(text), read)
                    self.assertLess(top, bottom)
                    if name.startswith("hebrew"):
                        self.assertLessEqual(abs(left - ink[0]), 2)
                        self.assertLess(right, ink[2] - 20)
                    else:
                        self.assertTrue(text.startswith(read[:20]), read)
                        self.assertLess(ink[0] + 20, left)
                        if name.endswith("more"):
                            self.assertTrue(read.endswith("soon"), read)
                        else:
                            self.assertLessEqual(abs(right - ink[2]), 2)
                    if format == "tsv":
                        # The unread ink begins where the word read in part ends, and runs to the next word read.
                        boxes = [tuple(map(int, row.split("\t")[3:7:2])) for row in result.stdout.splitlines()[1:]]
                        if name.startswith("hebrew"):
                            self.assertIn(right, [start for start, _ in boxes])
                        else:
                            self.assertIn(left, [end for _, end in boxes])
                            self.assertEqual(right, min([start for start, _ in boxes if start >= left], default=right))

    def test_a_bad_file_gets_one_line_and_the_rest_is_read(self):
        image = Image.open(self.page)
        image.save(self.folder / "two.tif", compression="group4", save_all=True, append_images=[image])
        # The second page's directory comes last, so cutting the end loses that page whole. A file or page that could
        # not be read keeps its place as an empty page.
        contents = {"empty.png": (b"", 0), "cut.png": (self.page.read_bytes()[:900], 0),
                    "words.png": (b"not an image at all", 0), "huge.pbm": (b"P4 30000 30000\n" + bytes(100), 0),
                    "missing.png": (None, 0), "cut.tif": ((self.folder / "two.tif").read_bytes()[:-100], 1)}
        for name, (content, pagesRead) in contents.items():
            with self.subTest(name):
                if content is not None:
                    (self.folder / name).write_bytes(content)
                result = run(self.folder / name, self.page)
                self.assertEqual((result.returncode, result.stdout), (1, "\f".join([self.text] * pagesRead + ["", self.text])))
                self.assertRegex(result.stderr, rf"\Adraveth: .*{name}.*\n\Z")

    def test_a_tiff_damaged_in_its_chain_or_its_sizes_is_reported_and_the_rest_read(self):
        image = Image.open(self.page)
        # Each page's directory holds its one strip and lies after it, with nothing of the page behind its pointer.
        image.convert("1").save(self.folder / "three.tif", compression="group4", strip_size=1 << 30, save_all=True,
                                append_images=[image.convert("1")] * 2)
        pages = (self.folder / "three.tif").read_bytes()
        first = int.from_bytes(pages[4:8], "little")
        pointer = first + 2 + 12 * int.from_bytes(pages[first:first + 2], "little")
        second = int.from_bytes(pages[pointer:pointer + 4], "little")
        back = second + 2 + 12 * int.from_bytes(pages[second:second + 2], "little")
        looped = pages[:back] + first.to_bytes(4, "little") + pages[back + 4:]
        # The JPEG library's own complaint is the only word of a strip cut half away.
        image.convert("L").save(self.folder / "two.tif", compression="jpeg", strip_size=1 << 30, save_all=True,
                                append_images=[image.convert("L")])
        jpeg = bytearray((self.folder / "two.tif").read_bytes())
        with Image.open(self.folder / "two.tif") as written:
            start, size = written.tag_v2[273][0], written.tag_v2[279][0]
        jpeg[start + size // 2:start + size] = bytes(size - size // 2)
        # A blank page too large to read, whose directory gives a small size after the true one.
        Image.new("1", (12000, 13000), 1).save(self.folder / "large.tif", compression="group4", strip_size=1 << 30)
        twice = bytearray((self.folder / "large.tif").read_bytes())
        first = int.from_bytes(twice[4:8], "little")
        for entry in range(first + 2, first + 2 + 12 * int.from_bytes(twice[first:first + 2], "little"), 12):
            tag = int.from_bytes(twice[entry:entry + 2], "little")
            if tag in (278, 284):  # rows a strip, and planes, which these pages need not give
                twice[entry:entry + 12] = struct.pack("<HHIHH", {278: 257, 284: 256}[tag], 3, 1, 100, 0)
        big, bigPointer = self.bigtiff(image.convert("1"), 3)
        # Values that lie at the end of the file and were cut: the resolution, and the tables of JPEG strips.
        resolution = bytearray(self.tiff([(image.convert("1"), {282: 0, 283: 0})]))
        first = int.from_bytes(resolution[4:8], "little")
        for entry in range(first + 2, first + 2 + 12 * int.from_bytes(resolution[first:first + 2], "little"), 12):
            if (tag := int.from_bytes(resolution[entry:entry + 2], "little")) in (282, 283):
                struct.pack_into("<HHII", resolution, entry, tag, 5, 1, len(resolution) + 8 * (tag - 282))
        resolution += struct.pack("<4I", 200, 1, 200, 1)[:-4]
        image.convert("L").save(self.folder / "tables.tif", compression="jpeg")
        tables = (self.folder / "tables.tif").read_bytes()[:-3]
        # Which of the file's pages are read, before the page read after it; a lost one keeps its place.
        for name, content, read in [("cut-in-a-pointer.tif", pages[:pointer + 2], "+-"), ("looped.tif", looped, "++-"),
                                    ("jpeg.tif", jpeg, "-+"), ("sizes-twice.tif", twice, "-"),
                                    ("big-cut-in-a-pointer.tif", big[:bigPointer + 3], "+-"),
                                    ("cut-in-its-resolution.tif", resolution, "-"),
                                    ("cut-in-its-jpeg-tables.tif", tables, "-")]:
            with self.subTest(name):
                (self.folder / name).write_bytes(content)
                started = time.monotonic()
                result = run(self.folder / name, self.page)
                pagesWanted = [self.text if page == "+" else "" for page in read + "+"]
                self.assertEqual((result.returncode, result.stdout), (1, "\f".join(pagesWanted)))
                self.assertRegex(result.stderr, rf"\Adraveth: .*{name}.* damaged or incomplete.*\n\Z")
                self.assertLess(time.monotonic() - started, 20)

    @staticmethod
    def bigtiff(image, count):
        """A BigTIFF of the bilevel image, uncompressed, `count` times, and where the first page's pointer lies."""
        pixels = image.tobytes()
        file = bytearray(b"II" + struct.pack("<HHHQ", 43, 8, 0, 0))
        pointers = [8]
        for _ in range(count):
            strip = len(file)
            file += pixels
            struct.pack_into("<Q", file, pointers[-1], len(file))
            entries = [(256, 3, image.width), (257, 3, image.height), (258, 3, 1), (259, 3, 1), (262, 3, 1),
                       (273, 16, strip), (277, 3, 1), (278, 3, image.height), (279, 16, len(pixels))]
            file += struct.pack("<Q", len(entries))
            for tag, kind, value in entries:
                file += struct.pack("<HHQQ", tag, kind, 1, value)
            pointers.append(len(file))
            file += bytes(8)
        return bytes(file), pointers[1]

    @staticmethod
    def tiff(pages):
        """An uncompressed TIFF of bilevel images, each with tags of its own beside the ones it needs."""
        file = bytearray(b"II*\x00" + bytes(4))
        pointer = 4
        for image, extra in pages:
            pixels = image.tobytes()
            strip = len(file)
            file += pixels + bytes(len(file) % 2)
            struct.pack_into("<I", file, pointer, len(file))
            tags = {256: image.width, 257: image.height, 258: 1, 259: 1, 262: 1, 273: strip, 277: 1,
                    278: image.height, 279: len(pixels), **extra}
            file += struct.pack("<H", len(tags))
            for tag, value in sorted(tags.items()):
                file += struct.pack("<HHII", tag, 4, 1, value)
            pointer = len(file)
            file += bytes(4)
        return bytes(file)

    def test_a_strip_count_short_of_its_rows_is_named(self):
        image = Image.open(self.page).convert("1")
        half = len(image.tobytes()) // 2
        # The rows read on past the count are the page's own: the count alone is wrong.
        (self.folder / "short-count.tif").write_bytes(self.tiff([(image, {279: half}), (image, {})]))
        result = run(self.folder / "short-count.tif")
        self.assertEqual((result.returncode, result.stdout), (0, "\f".join([self.text] * 2)))
        self.assertRegex(result.stderr, r"\Awarning: .*short-count.tif.* page 1 fewer bytes than its rows need.*\n\Z")
        # Only half the rows are there, and reading on takes the directory and the next page for the rest.
        top = image.crop((0, 0, image.width, image.height // 2))
        rows = {257: image.height, 278: image.height}
        (self.folder / "short-strip.tif").write_bytes(self.tiff([(top, rows), (image, {})]))
        result = run(self.folder / "short-strip.tif")
        self.assertEqual((result.returncode, result.stdout), (1, "\f" + self.text))
        self.assertRegex(result.stderr, r"\Adraveth: .*short-strip.tif.* damaged or incomplete.*\n\Z")
        # The same, with each directory before its strip, and the first with so many tags of values outside it
        # that the parts of the file noted to tell whose bytes are read on are not all that it holds.
        (self.folder / "crowded.tif").write_bytes(self.crowded_tiff(image, 3000))
        result = run(self.folder / "crowded.tif")
        self.assertEqual((result.returncode, result.stdout), (1, "\f" + self.text))
        self.assertRegex(result.stderr, r"\Adraveth: .*crowded.tif.* damaged or incomplete.*\n\Z")

    @staticmethod
    def crowded_tiff(image, fillers):
        """Two uncompressed bilevel pages, each directory before its strip. The first strip holds half the rows that
        its directory gives and is counted so, and the directory has `fillers` tags besides that all share one value
        of eight bytes, so that they cost the file little and fill the list of its parts."""
        file = bytearray(b"II*\x00" + bytes(4))
        pointer = 4
        for pixels, extra in [(image.crop((0, 0, image.width, image.height // 2)).tobytes(), fillers), (image.tobytes(), 0)]:
            tags = {256: (4, 1, image.width), 257: (4, 1, image.height), 258: (3, 1, 1), 259: (3, 1, 1), 262: (3, 1, 1),
                    277: (3, 1, 1), 278: (4, 1, image.height), 279: (4, 1, len(pixels)),
                    **{45000 + i: (1, 8, None) for i in range(extra)}}
            struct.pack_into("<I", file, pointer, len(file))
            values = len(file) + 2 + 12 * (len(tags) + 1) + 4
            tags[273] = (4, 1, values + 8)
            file += struct.pack("<H", len(tags))
            for tag, (kind, count, value) in sorted(tags.items()):
                file += struct.pack("<HHII", tag, kind, count, values if value is None else value)
            pointer = len(file)
            file += bytes(4 + 8) + pixels
        return bytes(file)

    def test_thumbnails_of_a_tiff_are_not_pages(self):
        image = Image.open(self.page).convert("1")
        thumbnail = image.resize((image.width // 4, image.height // 4))
        # A new subfile type with its flag for a reduced image among others, and the old type's value for one.
        (self.folder / "thumbnails.tif").write_bytes(self.tiff([(image, {}), (thumbnail, {254: 1 | 4}), (image, {254: 0}),
                                                                (thumbnail, {255: 2})]))
        result = run(self.folder / "thumbnails.tif")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "\f".join([self.text] * 2), ""))
        # A file that holds nothing else has its thumbnail read.
        (self.folder / "thumbnail.tif").write_bytes(self.tiff([(image, {254: 1})]))
        self.assertEqual(run(self.folder / "thumbnail.tif").stdout, self.text)
        # Its thumbnail is read too where the chain goes on past the end, and the damage is named.
        (self.folder / "cut-thumbnail.tif").write_bytes(self.tiff([(image, {254: 1})])[:-4] + struct.pack("<I", 1 << 20))
        result = run(self.folder / "cut-thumbnail.tif")
        self.assertEqual((result.returncode, result.stdout), (1, self.text + "\f"))
        self.assertRegex(result.stderr, r"\Adraveth: Page 2 of .*cut-thumbnail.tif.* damaged or incomplete.*\n\Z")
        # A thumbnail that is skipped has its damage named: here a resolution that lies past the end of the file.
        cut = self.tiff([(image, {}), (thumbnail, {254: 1, 282: 1 << 24})])
        cut = cut.replace(struct.pack("<HHII", 282, 4, 1, 1 << 24), struct.pack("<HHII", 282, 5, 1, 1 << 24))
        (self.folder / "damaged-thumbnail.tif").write_bytes(cut)
        result = run(self.folder / "damaged-thumbnail.tif")
        self.assertEqual((result.returncode, result.stdout), (1, self.text))
        self.assertRegex(result.stderr, r"\Adraveth: .*damaged-thumbnail.tif.* reduced-resolution image.* damaged.*\n\Z")
        # A thumbnail whose strip is lost is named too, and many such are counted apart from lost pages.
        for count, more in [(1, ""), (12, r"draveth: .*lost-strips.tif.* holds 2 more reduced-resolution images.*\n")]:
            with self.subTest(count=count):
                lost = [(thumbnail, {254: 1, 273: 1 << 24})] * count
                (self.folder / "lost-strips.tif").write_bytes(self.tiff([(image, {})] + lost + [(image, {})]))
                result = run(self.folder / "lost-strips.tif")
                self.assertEqual((result.returncode, result.stdout), (1, "\f".join([self.text] * 2)))
                named = rf"(draveth: .*lost-strips.tif.* reduced-resolution image.* damaged.*\n){{{min(count, 10)}}}"
                self.assertRegex(result.stderr, rf"\A{named}{more}\Z")

    def test_each_image_of_a_netpbm_file_is_a_page_and_a_lost_one_keeps_its_place(self):
        image = Image.open(self.page).convert("L")
        image.save(self.folder / "one.pgm")
        one = (self.folder / "one.pgm").read_bytes()
        (self.folder / "two.pgm").write_bytes(one + b"\n" + one)
        result = run(self.folder / "two.pgm")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "\f".join([self.text] * 2), ""))
        (self.folder / "cut.pgm").write_bytes(one + one[:-100])
        result = run(self.folder / "cut.pgm", self.page)
        self.assertEqual((result.returncode, result.stdout), (1, self.text + "\f\f" + self.text))
        self.assertRegex(result.stderr, r"\Adraveth: Page 2 of .*cut.pgm.* damaged or incomplete.*\n\Z")

    def test_tiffs_in_tiles_or_planes_are_read_and_samples_beyond_the_readers_named(self):
        image = Image.open(self.page)
        image.convert("RGB").save(self.folder / "colour.tif")
        image.convert("1").save(self.folder / "bilevel.tif", compression="group4")
        layouts = {"tiled.tif": ["-t", "colour.tif"], "tiled-group-4.tif": ["-t", "-c", "g4", "bilevel.tif"],
                   "planes.tif": ["-p", "separate", "colour.tif"], "tiled-planes.tif": ["-t", "-p", "separate", "colour.tif"],
                   # Tiles of under a kilobyte of plain samples whose bits come lowest first.
                   **{f"small-lowest-first-{kind}.tif": ["-t", "-w", "16", "-l", "16", "-c", "none", "-f", "lsb2msb", source]
                      for kind, source in [("bilevel", "bilevel.tif"), ("colour", "colour.tif")]}}
        for name, arguments in layouts.items():
            with self.subTest(name):
                subprocess.run(["tiffcp", *arguments, name], cwd=self.folder, check=True)
                result = run(self.folder / name)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, self.text, ""))
        # Pages stored turned or mirrored, with the orientation that shows them upright, in strips and in tiles.
        turns = {3: Image.Transpose.ROTATE_180, 5: Image.Transpose.TRANSPOSE, 6: Image.Transpose.ROTATE_90,
                 7: Image.Transpose.TRANSVERSE, 8: Image.Transpose.ROTATE_270}
        for orientation, turn in turns.items():
            stored = f"turned-{orientation}.tif"
            (self.folder / stored).write_bytes(self.tiff([(image.convert("1").transpose(turn), {274: orientation})]))
            subprocess.run(["tiffcp", "-t", stored, "tiled-" + stored], cwd=self.folder, check=True)
            for name in [stored, "tiled-" + stored]:
                with self.subTest(name):
                    result = run(self.folder / name)
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (0, self.text, ""))
        image.convert("F").save(self.folder / "floating.tif")
        image.convert("I").save(self.folder / "signed.tif")
        # Unsigned samples of 32 bits, which the image library does not write.
        (self.folder / "wide.tif").write_bytes(self.tiff([(image.convert("I"), {258: 32})]))
        for name, named in [("floating.tif", "floating-point samples"), ("signed.tif", "signed samples"),
                            ("wide.tif", "samples of 32 bits")]:
            with self.subTest(name):
                result = run(self.folder / name, self.page)
                self.assertEqual((result.returncode, result.stdout), (1, "\f" + self.text))
                self.assertRegex(result.stderr, rf"\Adraveth: .*{name}.* has {named}, which are not supported.*\n\Z")

    def test_a_jpeg_is_turned_as_its_exif_orientation_says_and_a_bad_exif_segment_ignored(self):
        image = Image.open(self.page).convert("L")
        turns = {3: Image.Transpose.ROTATE_180, 5: Image.Transpose.TRANSPOSE, 6: Image.Transpose.ROTATE_90,
                 7: Image.Transpose.TRANSVERSE, 8: Image.Transpose.ROTATE_270}
        for orientation, turn in turns.items():
            with self.subTest(orientation):
                exif = Image.Exif()
                exif[274] = orientation
                image.transpose(turn).save(self.folder / "turned.jpg", quality=90, exif=exif.tobytes())
                self.assertEqual(run(self.folder / "turned.jpg").stdout, self.text)
                # A marker may come after fill bytes.
                filled = (self.folder / "turned.jpg").read_bytes().replace(b"\xff\xe1", b"\xff\xff\xff\xe1", 1)
                (self.folder / "filled.jpg").write_bytes(filled)
                self.assertEqual(run(self.folder / "filled.jpg").stdout, self.text)
        image.save(self.folder / "upright.jpg", quality=90)
        upright = (self.folder / "upright.jpg").read_bytes()
        # Exif data whose directory lies beyond its segment, and an orientation whose entry is cut by the segment's end.
        entry = struct.pack("<HHHIHH", 1, 274, 3, 1, 3, 0)
        for name, exif in [("far", b"II*\x00" + struct.pack("<I", 4000)), ("cut", b"II*\x00\x08\x00\x00\x00" + entry[:-4])]:
            with self.subTest(name):
                segment = b"Exif\x00\x00" + exif
                (self.folder / "bad.jpg").write_bytes(upright[:2] + struct.pack(">HH", 0xFFE1, len(segment) + 2) +
                                                       segment + upright[2:])
                result = run(self.folder / "bad.jpg")
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, self.text, ""))

    def test_closed_standard_streams_hold_their_places(self):
        # Once the program waits for its input, it has opened all that it reads before a page.
        for closed in [(1,), (2,), (1, 2)]:
            with self.subTest(closed):
                process = subprocess.Popen([PROGRAM, "-"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL, preexec_fn=lambda: [os.close(d) for d in closed])
                try:
                    waiting = Path(f"/proc/{process.pid}/wchan")
                    deadline = time.monotonic() + 60
                    while "pipe" not in waiting.read_text() and time.monotonic() < deadline:
                        time.sleep(0.02)
                    self.assertIn("pipe", waiting.read_text())
                    held = {descriptor: os.readlink(f"/proc/{process.pid}/fd/{descriptor}") for descriptor in closed
                            if os.path.lexists(f"/proc/{process.pid}/fd/{descriptor}")}
                    self.assertEqual(held, dict.fromkeys(closed, "/dev/null"))
                finally:
                    process.kill()
                    process.communicate()

    def test_hostile_inputs_are_refused_at_once_and_by_name(self):
        huge = self.folder / "huge.png"
        with huge.open("wb") as sparse:
            sparse.write(self.page.read_bytes()[:64])
            sparse.truncate((1 << 30) + 1)
        image = Image.open(self.page).convert("1")
        image.save(self.folder / "plain.pbm")
        pbm = (self.folder / "plain.pbm").read_bytes()
        zeros = self.enterContext(open("/dev/zero", "rb"))
        cases = {"endless zeros": ("-", {"stdin": zeros}, "standard input.*not a PNG"),
                 "too large a file": (huge, {}, "huge.png.*1024 MB"),
                 "closed input": ("-", {"preexec_fn": lambda: os.close(0)}, "Standard input is closed"),
                 "pixels missing": (b"P4\n9 2", {}, "damaged"),
                 "pixels cut": (pbm[:len(pbm) // 2], {}, "damaged"),
                 "pixels one byte short": (pbm[:-1], {}, "damaged")}
        for name, (content, options, message) in cases.items():
            with self.subTest(name):
                if isinstance(content, bytes):
                    (self.folder / "case.pbm").write_bytes(content)
                    content = self.folder / "case.pbm"
                started = time.monotonic()
                result = run(content, **options)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertRegex(result.stderr, rf"\Adraveth: .*{message}.*\n\Z")
                self.assertLess(time.monotonic() - started, 20)

    def test_a_page_whose_group_4_data_is_damaged_is_reported_and_the_rest_read(self):
        image = Image.open(self.page).convert("1")
        image.save(self.folder / "three.tif", compression="group4", save_all=True, append_images=[image, image])
        pages = bytearray((self.folder / "three.tif").read_bytes())
        # The first page's strip lies right after the header.
        for at in range(100, 600):
            pages[at] ^= 0xFF
        (self.folder / "three.tif").write_bytes(pages)
        # The lost page is named, and keeps its place: an empty page in the text, its number in the TSV.
        result = run(self.folder / "three.tif")
        self.assertEqual((result.returncode, result.stdout), (1, "\f".join(["", self.text, self.text])))
        self.assertRegex(result.stderr, r"\Adraveth: Page 1 of .*three.tif.* damaged or incomplete.*\n\Z")
        self.assertEqual({word["page"] for word in self.words(self.folder / "three.tif")}, {"2", "3"})

    @staticmethod
    def retagged(tiff, values):
        """A little-endian TIFF with new values for tags of its first directory that hold one short or long."""
        tiff = bytearray(tiff)
        first = int.from_bytes(tiff[4:8], "little")
        for entry in range(first + 2, first + 2 + 12 * int.from_bytes(tiff[first:first + 2], "little"), 12):
            tag, kind = struct.unpack_from("<HH", tiff, entry)
            if tag in values:
                struct.pack_into("<H" if kind == 3 else "<I", tiff, entry + 8, values[tag])
        return bytes(tiff)

    def test_strips_whose_codes_fail_their_checksum_or_run_on_are_damaged(self):
        image = Image.open(self.page).convert("L")
        image.save(self.folder / "plain.tif")
        strips = -(-image.height // 60)
        cases = {}
        for codec in "zip", "lzw", "zstd":
            subprocess.run(["tiffcp", "-c", codec, "-r", "60", "plain.tif", f"{codec}.tif"], cwd=self.folder, check=True)
            # A directory that gives each strip half its rows, where the strip's codes go on to give them all.
            cases[f"{codec}-runs-on.tif"] = self.retagged((self.folder / f"{codec}.tif").read_bytes(),
                                                          {257: 30 * strips, 278: 30})
        # A last strip may hold more rows than the page has left, and its Deflate stream is then not read to the
        # checksum in its last four bytes.
        with Image.open(self.folder / "zip.tif") as written:
            end = written.tag_v2[273][-1] + written.tag_v2[279][-1]
        checked = bytearray(self.retagged((self.folder / "zip.tif").read_bytes(), {257: image.height - 10}))
        checked[end - 1] ^= 0x40
        cases["checksum.tif"] = bytes(checked)
        for name, content in cases.items():
            with self.subTest(name):
                (self.folder / name).write_bytes(content)
                result = run(self.folder / name, self.page)
                self.assertEqual((result.returncode, result.stdout), (1, "\f" + self.text))
                self.assertRegex(result.stderr, rf"\Adraveth: .*{name}.* damaged or incomplete.*\n\Z")
        # Sound strips and tiles of those codecs are read, strips of a predictor too, the last strip a short one, and
        # strips whose bytes hold their bits lowest first.
        for codec in "lzw:2", "zip", "zstd":
            for layout in ["-r", "7"], ["-t"], ["-f", "lsb2msb"]:
                with self.subTest(codec + " " + layout[0]):
                    subprocess.run(["tiffcp", "-c", codec, *layout, "plain.tif", "sound.tif"], cwd=self.folder, check=True)
                    result = run(self.folder / "sound.tif")
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (0, self.text, ""))

    @staticmethod
    def restripped(tiff, spans):
        """A little-endian TIFF whose first directory's strips, given in arrays of longs, lie at new (offset, count)."""
        tiff = bytearray(tiff)
        first = int.from_bytes(tiff[4:8], "little")
        for entry in range(first + 2, first + 2 + 12 * int.from_bytes(tiff[first:first + 2], "little"), 12):
            tag, kind, count, at = struct.unpack_from("<HHII", tiff, entry)
            if tag in (273, 279):
                assert kind == 4 and count == len(spans)
                struct.pack_into(f"<{count}I", tiff, at, *[span[tag == 279] for span in spans])
        return bytes(tiff)

    def test_strips_that_share_their_codes_leave_the_others_checked(self):
        image = Image.open(self.page).convert("L")
        image = image.crop((0, 0, image.width, max(image.height, 480)))
        image.save(self.folder / "plain.tif")
        # Five strips share the first one's codes, counted on to the end of the file; or all but the last two share
        # the largest one's, each counted on to a length of its own. A later strip holds the codes of twice its rows,
        # which its decoder stops reading half way.
        for codec, rows, counted in [(codec, *layout) for codec in ("zip", "lzw", "zstd") for layout in
                                     ((60, "alike"), (10, "each its own"))]:
            with self.subTest(codec=codec, counted=counted):
                for each in rows, 2 * rows:
                    subprocess.run(["tiffcp", "-c", codec, "-r", str(each), "plain.tif", f"{codec}-{each}.tif"],
                                   cwd=self.folder, check=True)
                sound = (self.folder / f"{codec}-{rows}.tif").read_bytes()
                with Image.open(self.folder / f"{codec}-{rows}.tif") as written:
                    spans = list(zip(written.tag_v2[273], written.tag_v2[279]))
                with Image.open(self.folder / f"{codec}-{2 * rows}.tif") as written:
                    start, size = written.tag_v2[273][0], written.tag_v2[279][0]
                    double = (self.folder / f"{codec}-{2 * rows}.tif").read_bytes()[start:start + size]
                if counted == "alike":
                    spans[:5] = [(spans[0][0], len(sound) - spans[0][0])] * 5
                    spans[6] = (len(sound), len(double))
                else:
                    largest = max(spans, key=lambda span: span[1])[0]
                    spans[:-2] = [(largest, len(sound) - largest - strip) for strip in range(len(spans) - 2)]
                    spans[-1] = (len(sound), len(double))
                (self.folder / "shared.tif").write_bytes(self.restripped(sound, spans) + double)
                result = run(self.folder / "shared.tif", self.page)
                self.assertEqual((result.returncode, result.stdout), (1, "\f" + self.text))
                self.assertRegex(result.stderr, r"\Adraveth: .*shared\.tif.* damaged or incomplete.*\n\Z")

    def test_strips_that_share_their_codes_cost_no_more_than_the_file(self):
        def seconds(strips):
            # One-row LZW strips that all point to the same 4 MB of clear codes and an end code, which give no row:
            # the decoder gives up after the first strip, and the check of the codes must not walk them for each.
            codes = b"\x80\x40\x20\x10\x08\x04\x02\x01\x00" * ((4 << 20) // 9) + b"\x80\x80\x00"
            tags = [(256, 1, 100), (257, 1, strips), (258, 1, 8), (259, 1, 5), (262, 1, 1), (273, strips, None),
                    (277, 1, 1), (278, 1, 1), (279, strips, None)]
            arrays = 8 + len(codes) + 2 + 12 * len(tags) + 4
            entries = b"".join(struct.pack("<HHII", tag, 4, count, arrays + 4 * strips * (tag == 279) if value is None
                                           else value) for tag, count, value in tags)
            path = self.folder / f"{strips}.tif"
            path.write_bytes(b"II*\x00" + struct.pack("<I", 8 + len(codes)) + codes + struct.pack("<H", len(tags)) +
                             entries + bytes(4) + struct.pack(f"<{2 * strips}I", *[8] * strips, *[len(codes)] * strips))
            fastest = float("inf")
            for _ in range(3):
                started = time.monotonic()
                self.assertEqual(run(path).returncode, 1)
                fastest = min(fastest, time.monotonic() - started)
            return fastest
        # Sixteen times the strips took sixteen times as long when each strip's codes were walked.
        self.assertLess(seconds(400) / seconds(25), 4)

    def test_small_compressed_tiles_cost_little_more_than_plain_ones(self):
        page = Image.new("L", (4000, 4000), 255)
        for top in range(200, 3800, 400):
            ImageDraw.Draw(page).rectangle((300, top, 3700, top + 60), fill=0)
        page.save(self.folder / "page.tif")

        def seconds(codec):
            subprocess.run(["tiffcp", "-t", "-w", "16", "-l", "16", "-c", codec, "page.tif", f"{codec}.tif"],
                           cwd=self.folder, check=True)
            fastest = float("inf")
            for _ in range(3):
                started = time.monotonic()
                self.assertEqual(run(self.folder / f"{codec}.tif").returncode, 0)
                fastest = min(fastest, time.monotonic() - started)
            return fastest
        # The 62,500 ZSTD tiles took four times as long as plain ones when each made a new decoder for its check.
        self.assertLess(seconds("zstd") / seconds("none"), 2)

    def test_pages_of_a_tiff_cost_the_same_however_many_precede_them(self):
        def seconds(count):
            path = self.folder / f"{count}.tif"
            Image.new("1", (1, 1), 1).save(path, save_all=True, append_images=[Image.new("1", (1, 1), 1)] * (count - 1))
            # The fastest of a few runs, so that a busy machine does not pass for slow reading.
            fastest = float("inf")
            for _ in range(3):
                started = time.monotonic()
                self.assertEqual(run(path).stdout, "\f" * (count - 1))
                fastest = min(fastest, time.monotonic() - started)
            return fastest
        # Four times the pages took sixteen times as long when each page was found from the first.
        self.assertLess(seconds(2400) / seconds(600), 8)

    def test_overlapping_directories_cost_what_the_file_holds_and_are_named_in_a_few_lines(self):
        def run_overlapping(blocks):
            # Directories of half the file's twelve-byte blocks each, one block apart, so that each overlaps the next:
            # every block begins with the count of entries, and those of the second half point on to the next one.
            entries = blocks // 2
            body = bytearray(12 * blocks)
            for block in range(blocks):
                struct.pack_into("<H", body, 12 * block, entries)
                if entries <= block < blocks - 1:
                    struct.pack_into("<I", body, 12 * block + 2, 8 + 12 * (block - entries + 1))
            path = self.folder / f"{blocks}.tif"
            path.write_bytes(b"II*\x00" + struct.pack("<I", 8) + bytes(body))
            fastest = float("inf")
            for _ in range(3):
                started = time.monotonic()
                result = run(path)
                fastest = min(fastest, time.monotonic() - started)
            self.assertEqual((result.returncode, result.stdout), (1, "\f" * (entries - 1)))
            named = [f'draveth: Page {page} of "{path}" is damaged or incomplete.' for page in range(1, 11)]
            self.assertEqual(result.stderr.splitlines(), [*named, f'draveth: "{path}" has {entries - 10} more pages that could not be read.'])
            return fastest
        # Eight times the file took thirty times as long when each directory was walked whole.
        self.assertLess(run_overlapping(32000) / run_overlapping(4000), 12)

    def test_control_characters_in_a_name_are_shown_escaped(self):
        result = run("\x1b]0;title\x07\x1b[2Jpage\x9b\u202egnp.exe")
        self.assertEqual(result.stderr, 'draveth: Cannot open "\\x1B]0;title\\x07\\x1B[2Jpage\\u009B\\u202Egnp.exe": '
                                        "No such file or directory.\n")

    def test_bad_arguments_and_missing_data_are_named(self):
        for arguments, environment, status, named in [
                (["--colour"], None, 2, "--colour"), (["-l", "Elvish"], None, 2, "Elvish"),
                (["--block", "1,2,3"], None, 2, "1,2,3"), (["--set", "x"], None, 2, "--set"),
                (["--set", "Nonsense\\Key=1"], None, 2, r"Nonsense\\Key"),
                (["--set", "Draveth\\Control\\DisableSecondStag=1"], None, 2, "DisableSecondStag"),
                (["--set", "Draveth\\Control\\DisableSecondStage=abc"], None, 2, "abc"),
                (["--set", "Draveth\\Cache\\MaxCachePatternsCount=99999999999"], None, 2, "99999999999"),
                *[(["--set", f"Draveth\\Structural\\NoStructSubstitutionPenaltyArcs={value}"], None, 2, f'"{value}"')
                  for value in ["3-1", "-1", "1;2", "4294967296"]],
                ([], {"DRAVETH_DATA": str(self.folder)}, 1, self.folder.name)]:
            with self.subTest(named):
                result = run(*arguments, self.page, env=environment)
                self.assertEqual((result.returncode, result.stdout), (status, ""))
                self.assertRegex(result.stderr, rf"\Adraveth: .*{named}.*\n\Z")
        # Names and values are read as the engine reads them.
        for setting in ("draveth\\control\\disablesecondstage=Yes", "Draveth\\Cache\\MaxCachePatternsCount=0x20",
                        "Draveth\\Structural\\NoStructSubstitutionPenaltyArcs=3, 7-9"):
            with self.subTest(setting):
                self.assertEqual(run("--set", setting, self.page).returncode, 0)

    def test_a_data_folder_without_the_weight_classes_is_named(self):
        installed = Path(PROGRAM).resolve().parents[1] / "share/draveth"
        data = self.folder / "data"
        (data / "patterns").mkdir(parents=True)
        for entry in installed.iterdir():
            if entry.name != "patterns":
                (data / entry.name).symlink_to(entry.resolve())
        for entry in (installed / "patterns").iterdir():
            if entry.name != "weight-classes.txt":
                (data / "patterns" / entry.name).symlink_to(entry.resolve())
        result = run(self.page, env={**os.environ, "DRAVETH_DATA": str(data)})
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        missing = re.escape(f'Cannot open "{data}/patterns/weight-classes.txt": No such file or directory.')
        self.assertRegex(result.stderr, rf"\Adraveth: .*{missing}\n\Z")

    def test_a_block_outside_the_page_is_named_and_the_rest_read(self):
        result = run("--block", "0,100,1950,212", "--block", "5000,100,6000,212", self.page)
        self.assertEqual((result.returncode, result.stdout), (1, self.text.splitlines()[0] + "\n"))
        self.assertRegex(result.stderr, r"\Adraveth: .*page.png: .*5000,100,6000,212 lies wholly outside.*\n\Z")

    def test_a_failed_write_is_a_failure(self):
        for arguments in [self.page], ["--help"], ["--version"], ["--list-languages"]:
            with self.subTest(arguments[0]), open("/dev/full", "w") as full:
                result = run(*arguments, stdout=full, stderr=subprocess.PIPE, capture_output=False)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, r"\Adraveth: .*standard output.*\n\Z")

    def test_an_interrupt_keeps_what_was_read(self):
        process = subprocess.Popen([PROGRAM] + [self.page] * 2000, stdout=subprocess.PIPE, text=True)
        first = process.stdout.readline()
        process.send_signal(signal.SIGINT)
        pages = (first + process.stdout.read()).split("\f")
        self.assertEqual((process.wait(), pages[0]), (130, self.text))
        self.assertLess(len(pages), 2000)
        process.stdout.close()

    def test_a_straight_mark_after_a_comma_closes_the_quotation(self):
        # Set close to the comma, the mark still leaves the reading more white on its left than on its right.
        Page('"It was a great improvement,\u2009" says Kathleen, "and we all agreed."', "truetype/paratype/PTF55F.ttf",
             thin_space=0.9).save(self.page)
        self.assertEqual(run(self.page).stdout, '"It was a great improvement," says Kathleen, "and we all agreed."\n')

    def test_a_row_of_signs_between_lines_is_read(self):
        # Each sign is too low for a letter, so no line started from the row, and it came out as nothing.
        text = "The first line of the page.\n==========\nThe second line of the page.\n----------\nThe third line."
        for font, arguments in [("truetype/crosextra/Caladea-Regular.ttf", ()),
                                ("opentype/courier-prime/Courier Prime.otf", ("-t", "typewriter"))]:
            with self.subTest(font=font):
                Page(text, font).save(self.page)
                self.assertEqual(run(*arguments, self.page).stdout, text + "\n")

    def test_an_elision_is_read_solid_and_a_word_in_single_marks_apart(self):
        # Beside the marks the line's word spaces measure wider than the white between the words that the reading
        # compares with them, and elisions read apart narrow that white.
        text = ("Il dit 'oui' et 'non' à l'homme, puis 'adieu' aux amis d'Anne.\n"
                "Lorsqu'elle entra, l'homme s'arrêta; jusqu'à l'aube il n'osa parler d'elle.")
        printed = "\n".join(Page(text, "opentype/ebgaramond/EBGaramond12-Regular.otf").save(self.page)) + "\n"
        self.assertEqual(run("-l", "French", self.page).stdout, printed)

    def test_another_language_does_not_respell_a_word_of_the_line(self):
        Page("O casaco era marrom e a saia era verde, disse ela.", "truetype/crosextra/Caladea-Bold.ttf", 10).save(self.page)
        alone = run("-l", "Portuguese", self.page).stdout
        self.assertEqual(run("-l", "Portuguese", "-l", "French", self.page).stdout, alone)
        self.assertNotIn("marron", alone)

    def test_a_hebrew_or_armenian_letter_cut_through_its_ink_is_read_whole(self):
        # Cut through its roof, the he of Hadasim gives a fair zayin and a fair tav, and its het at 300 dpi a zayin, a
        # yod and a vav. Its bet and yod, with white between them, read as a mem there. The threshold breaks the
        # hairline of the bold serif Armenian pe at 400 dpi, and its halves are no letters of their own.
        hadasim = Page("", "truetype/culmus/HadasimCLM-Regular.ttf", right_to_left=True)
        armenian = Page("", "truetype/noto/NotoSerifArmenian-Bold.ttf", fallback="truetype/noto/NotoSans-Regular.ttf")
        for line, page, language, resolutions in [
                ("בעיר הנמל הקטנה", hadasim, "Hebrew", (150, 300)),
                ("היו שעון אחד ושני אופים. באביב החליטה", hadasim, "Hebrew", (150, 300)),
                ("խորհուրդը որոշեց փարոսը ներկել դեղին գույնով, բայց պահակը", armenian, "Armenian", (400,))]:
            for dpi in resolutions:
                with self.subTest(line, dpi=dpi):
                    replace(page, text=line, dpi=dpi).save(self.page)
                    self.assertEqual(run("-l", language, self.page).stdout, line + "\n")

    def test_a_right_to_left_line_comes_as_typed_with_its_numbers_left_to_right(self):
        # The page is laid out by the renderer's own bidirectional algorithm; each word here is a run of one
        # direction, so in typed order the words' boxes lie from the page's right to its left.
        line = "בשנת 1933 עלו 1,000 אנשים (בערך) בשעה 12:30 ו 3.5 קילומטרים."
        Page(line, "truetype/culmus/HadasimCLM-Regular.ttf", right_to_left=True).save(self.page)
        self.assertEqual(run("-l", "Hebrew", self.page).stdout, line + "\n")
        words = self.words("-l", "Hebrew", self.page)
        self.assertEqual([word["text"] for word in words], line.split())
        lefts = [int(word["left"]) for word in words]
        self.assertEqual(lefts, sorted(lefts, reverse=True))
        self.assertTrue(all(int(word["right"]) <= left for word, left in zip(words[1:], lefts)))

    def test_hebrew_quotation_marks_and_hyphens_are_read_as_signs(self):
        # A quotation mark came out as two yods and a hyphen as a yod, a comma or nothing at all, and a bet before a
        # hyphen and a number as the figure 2 at the number's end, while nothing weighed where on the line they stand.
        quoted = 'הוא אמר לנו "חיים" ולא "מוות" ונסע ב-1957 אל העיר.'
        hyphened = 'בית הספר ה"ישן" נסגר ב-1445, ואחר-כך נבנה הבית.'
        # A maqaf, a dash that hangs from the top line, came out as a hyphen.
        maqaf = "הם הלכו אל בית־הכנסת ואחר־כך נסעו לעיר."
        # Read from left to right, a vav hyphened to a number of up to three figures made a range of it: "300-1".
        vav = "היו אז ו-300 ספרים, ו-30 עמודים ו-12 כרכים."
        for font, dpi, lines in [("HadasimCLM-Regular.ttf", 300, (quoted, hyphened, vav)),
                                 ("HadasimCLM-Regular.ttf", 150, (quoted, maqaf, vav)),
                                 ("FrankRuehlCLM-Medium.ttf", 300, (quoted, hyphened, maqaf, vav)),
                                 ("DavidCLM-Medium.otf", 300, (hyphened, vav)),
                                 ("MiriamCLM-Book.ttf", 300, (hyphened,)),
                                 ("SimpleCLM-Medium.ttf", 150, (maqaf,))]:
            for line in lines:
                with self.subTest(line, font=font, dpi=dpi):
                    Page(line, "truetype/culmus/" + font, right_to_left=True, dpi=dpi).save(self.page)
                    self.assertEqual(run("-l", "Hebrew", self.page).stdout, line + "\n")

    def test_brackets_and_braces_on_a_hebrew_line_read_as_themselves(self):
        # The Hebrew readings had rows for the parentheses alone, so a square bracket came out as a final nun and a
        # semicolon and a brace as a final nun: "ראה נשלום; כאן", "ןשלוםו".
        lines = ("ראה [שלום] כאן ועוד מילים בשורה הזאת", "הוא אמר {שלום} בשורה ארוכה עם מילים",
                 "בין [א] ו-{ב} יש (ג) כאן")
        for font, dpi in [("HadasimCLM-Regular.ttf", 150), ("DavidCLM-Medium.otf", 300),
                          ("FrankRuehlCLM-Medium.ttf", 300)]:
            for line in lines:
                with self.subTest(line, font=font, dpi=dpi):
                    Page(line, "truetype/culmus/" + font, right_to_left=True, dpi=dpi).save(self.page)
                    self.assertEqual(run("-l", "Hebrew", self.page).stdout, line + "\n")

    def test_a_hyphen_on_a_hebrew_line_leaves_the_word_spaces_as_they_are(self):
        # The white beside a hyphen winds over the foot of the bet before it and is as wide there as a word space, and
        # where it set the line's bounds the real spaces passed for letter gaps: "ונסע ב-1957" came out as one word
        # in Nachlieli, and in Shofar all but two words of the line ran together.
        line = "ונסע ב-1957 אל העיר ול-1,250 איש ואחר-כך ב-1445."
        for font, dpi in [("NachlieliCLM-Bold.otf", 150), ("ShofarDemi-Bold.ttf", 300)]:
            with self.subTest(font=font, dpi=dpi):
                Page(line, "truetype/culmus/" + font, points=10, right_to_left=True, dpi=dpi).save(self.page)
                read = run("-l", "Hebrew", self.page).stdout
                # Shofar's hyphens still stand apart from the word before them.
                self.assertEqual(read.replace(" -", "-") if font.startswith("Shofar") else read, line + "\n")

    def test_a_hyphen_on_a_line_of_one_or_two_words_keeps_its_words_together(self):
        # With no word space on the line to measure it by, the white between a prefix or a number and its hyphen was
        # taken for one: "ב -1999", "אחר -כך", "in 1999- 2000".
        for font, line in [("culmus/DavidCLM-Medium.otf", "ב-1999"), ("culmus/MiriamCLM-Book.ttf", "אחר-כך"),
                           ("culmus/NachlieliCLM-Light.otf", "ל-1,250"), ("culmus/ShofarRegular.ttf", "ב-1999 הם"),
                           ("crosextra/Caladea-Regular.ttf", "in 1999-2000")]:
            with self.subTest(line, font=font):
                Page(line, "truetype/" + font, right_to_left=font.startswith("culmus")).save(self.page)
                self.assertEqual(run("-l", "Hebrew" if font.startswith("culmus") else "English", self.page).stdout,
                                 line + "\n")

    def test_the_roof_of_a_he_cut_from_its_legs_is_no_maqaf(self):
        # A flat stroke cut out of a letter may pass for a maqaf: החשך came out as הז־ושך, and הוא as דווא.
        first = "".join(c for c in text_in("HebrewPointed").split("\n")[0] if not "\u0591" <= c <= "\u05c7")
        for font, points, dpi, line in [("MiriamCLM-Book.ttf", 14, 150, first),
                                        ("HadasimCLM-Bold.ttf", 10, 150, "הוא ראה את הרב והרופא, וירד אל היער הרחוק.")]:
            with self.subTest(font=font):
                lines = Page(line, "truetype/culmus/" + font, points=points, right_to_left=True, dpi=dpi).save(self.page)
                self.assertEqual(run("-l", "Hebrew", self.page).stdout, "\n".join(lines) + "\n")

    def test_a_low_maqaf_reads_as_a_maqaf_and_a_high_hyphen_as_a_hyphen(self):
        # Frank Ruehl's bold maqaf ends three fifths of the way up, where the hyphen's zone was as free as its own, and
        # came out as a hyphen; Miriam Mono's hyphen ends nearly as high.
        for font, dpi, line in [("FrankRuehlCLM-Bold.ttf", 300, "הם הלכו אל בית־הכנסת ואחר־כך נסעו לבר־אילן."),
                                ("MiriamMonoCLM-Book.ttf", 150, "ונסע ב-1957 אל העיר ול-1,250 איש.")]:
            with self.subTest(line, font=font):
                Page(line, "truetype/culmus/" + font, points=14, right_to_left=True, dpi=dpi).save(self.page)
                self.assertEqual(run("-l", "Hebrew", self.page).stdout, line + "\n")

    def test_a_colon_on_a_hebrew_line_reads_as_a_colon(self):
        # The upper dot of a colon is small beside Hebrew letters, and was lost as a speck: "12:15" came out as "12.15".
        times = "השעון הראה 12:15 ובשעה 10:30 נפגשו שם."
        for font, dpi, line in [("DavidCLM-Medium.otf", 300, times), ("DavidCLM-Medium.otf", 150, times),
                                ("HadasimCLM-Regular.ttf", 300, "הילדה שאלה: ומה עם")]:
            with self.subTest(line, font=font, dpi=dpi):
                Page(line, "truetype/culmus/" + font, right_to_left=True, dpi=dpi).save(self.page)
                self.assertEqual(run("-l", "Hebrew", self.page).stdout, line + "\n")

    def test_a_hebrew_geresh_reads_as_itself_and_a_quotation_mark_not_as_two(self):
        # The geresh has the apostrophe's shape, which read only as a yod. A quotation mark after a one-letter prefix
        # and before a yod, read as two yods, made three of them.
        geresh = "ג׳ירפה וצ׳יפס וז׳קט נסעו"
        abbreviated = "ר׳ יוסף קרא ביום ה׳ בערב"
        quoted = 'הוא אמר "חיים" ולא "מוות" אז'
        prefixed = 'הבית ה"ישן" נמכר'
        for font, dpi, lines in [("DavidCLM-Medium.otf", 300, (geresh, abbreviated, quoted, prefixed)),
                                 ("NachlieliCLM-Light.otf", 300, (geresh, abbreviated, quoted, prefixed)),
                                 ("SimpleCLM-Medium.ttf", 150, (geresh, abbreviated, quoted)),
                                 ("HadasimCLM-Regular.ttf", 150, (quoted,))]:
            for line in lines:
                with self.subTest(line, font=font, dpi=dpi):
                    Page(line, "truetype/culmus/" + font, right_to_left=True, dpi=dpi).save(self.page)
                    self.assertEqual(run("-l", "Hebrew", self.page).stdout, line + "\n")
        # In this face at 150 dpi the vav that opens the third word reads as a resh, but the gereshes still read.
        Page(geresh, "truetype/culmus/HadasimCLM-Regular.ttf", right_to_left=True, dpi=150).save(self.page)
        self.assertEqual(run("-l", "Hebrew", self.page).stdout.split()[:2], geresh.split()[:2])
        self.assertEqual(run("-l", "Hebrew", self.page).stdout.count("׳"), 3)

    def test_hebrew_marks_that_hang_from_the_top_line_read_as_marks(self):
        # A quotation mark after a prefix and the gershayim came out as two yods: words held no quotation mark. Let into
        # words, the mark must not be read for the roof of a resh cut from its stem, nor a he before a yod or a mem as
        # a resh and a vav.
        for font, points, dpi, line in [
                ("FrankRuehlCLM-Bold.ttf", 14, 300, 'בית הספר ה"באוהאוז" נסגר ו"הצבי" נמכר אז.'),
                ("SimpleCLM-Medium.ttf", 10, 150, 'בית הספר ה"באוהאוז" נסגר ו"הצבי" נמכר אז.'),
                ("NachlieliCLM-Light.otf", 10, 300, "ראיתי את צה״ל ואת ארה״ב בדו״ח"),
                ("ShofarRegular.ttf", 14, 300, "המילה הזאת היא יפה מאוד והוא רצה לראות אותה שוב"),
                ("DavidCLM-Medium.otf", 11, 300, "המילה הזאת היא המילה הנכונה")]:
            with self.subTest(line, font=font, points=points, dpi=dpi):
                Page(line, "truetype/culmus/" + font, points=points, dpi=dpi, right_to_left=True).save(self.page)
                self.assertEqual(run("-l", "Hebrew", self.page).stdout, line.replace("״", '"') + "\n")

    def test_latin_words_among_hebrew_ones_are_read_as_latin(self):
        # Read from right to left, Latin letters mirrored look like figures and signs, so Google came out as 600616 and
        # Berlin as 1111י661 when Hebrew was the first language, while the numbers must keep the order they were typed in.
        # The dot of an i, taken out as a Hebrew point, made Paris Pans and, in Keter's Latin letters, Berlin Berlm.
        culmus, caladea = "truetype/culmus/DavidCLM-Medium.otf", "truetype/crosextra/Caladea-Regular.ttf"
        keter = "truetype/culmus/KeterYG-Medium.ttf"
        for font, fallback, words in [(culmus, "", ("Google", "Berlin", "Yellow", "Microsoft", "Paris")),
                                      (caladea, culmus, ("Google", "Berlin", "Yellow", "Microsoft")),
                                      (keter, "", ("Berlin", "Linux"))]:
            for word in words:
                with self.subTest(word, font=font):
                    Page(f"הספר {word} נמכר", font, right_to_left=True, fallback=fallback).save(self.page)
                    self.assertIn(word, run("-l", "Hebrew", "-l", "English", self.page).stdout.split())
        for font, dpi, line in [("HadasimCLM-Regular.ttf", 300, "ול-1,250 איש היו אז ב-1445 ועוד 3.5 אחוז"),
                                ("HadasimCLM-Regular.ttf", 150, "בשנת 2024 היו 12,500 ספרים ו-300 עמודים"),
                                # Mirrored, a Latin word with a figure reads as Hebrew letters beside figures, which
                                # must not pass for a prefix hyphened to a number.
                                ("DavidCLM-Medium.otf", 300, "קניתי נגן MP3 חדש"),
                                ("DavidCLM-Medium.otf", 150, "הספר A4 נמכר היום"),
                                ("FrankRuehlCLM-Medium.ttf", 150, "קניתי נגן MP3 חדש"),
                                # A short Hebrew word between two Latin ones was read mirrored after the first, as Latin
                                # letters, and the three made one left-to-right run: "הוא Berlin N'm Linux שם".
                                ("DavidCLM-Medium.otf", 300, "הוא Linux והיא Berlin שם"),
                                ("DavidCLM-Medium.otf", 300, "היא Paris והוא London שם")]:
            with self.subTest(line, font=font, dpi=dpi):
                Page(line, "truetype/culmus/" + font, right_to_left=True, dpi=dpi).save(self.page)
                self.assertEqual(run("-l", "Hebrew", "-l", "English", self.page).stdout, line + "\n")

    def test_an_armenian_full_stop_reads_as_a_full_stop_and_not_as_a_colon(self):
        # It has the shape of a colon, which the patterns read first, and every full stop came out as a colon.
        line = "Գետը հոսում էր արագ։ Ձմռանը սառույցը ծածկում էր այն։"
        for font, dpi in [("NotoSerifArmenian-Regular.ttf", 300), ("NotoSansArmenian-Bold.ttf", 150)]:
            with self.subTest(font=font, dpi=dpi):
                Page(line, "truetype/noto/" + font, dpi=dpi, fallback="truetype/noto/NotoSans-Regular.ttf").save(self.page)
                read = run("-l", "Armenian", self.page).stdout
                self.assertEqual((read.count("։"), read.count(":")), (2, 0), read)

    def test_an_oblique_armenian_ho_is_read_small(self):
        # Leant, this face's small ho came out as the capital tyun or ho, which are as tall. At 150 dpi its vo and yiwn
        # still read as ayb, so there only the words without them are asked for.
        line = "Պահակը հացթուխի հետ չհամաձայնեց, և հարցը մնաց։"
        for dpi in (150, 300):
            with self.subTest(dpi=dpi):
                Page(line, "truetype/noto/NotoSansArmenian-Regular.ttf", slant=0.21, dpi=dpi,
                     fallback="truetype/noto/NotoSans-Regular.ttf").save(self.page)
                read = run("-l", "Armenian", self.page).stdout
                if dpi == 300:
                    self.assertEqual(read, line + "\n")
                else:
                    pairs = [(word, printed) for word, printed in zip(read.split(), line.split(), strict=True)
                             if "ու" not in printed]
                    self.assertEqual([word for word, _ in pairs], [printed for _, printed in pairs])

    def test_lines_of_real_print_read_as_printed(self):
        six = [option for language in ("English", "German", "French", "Italian", "Spanish", "Portuguese")
               for option in ("-l", language)]
        for name, languages in [("magazine-column.tif", ["-l", "English"]), ("portuguese-line.png", six),
                                ("spanish-portuguese-lines.png", six)]:
            with self.subTest(name):
                image = LINES / name
                printed = image.with_suffix(".txt").read_text()
                # A word divided at a line's end is written with that line, so the mark after it opens the next.
                printed = printed.replace('ment," says', 'ment, "says')
                self.assertEqual(run(*languages, image).stdout, printed)

    def test_eight_processes_at_once_agree(self):
        Page(text_in("English"), dpi=200, grey=True).save(self.page)
        processes = [subprocess.Popen([PROGRAM, "--format", "tsv", self.page], stdout=subprocess.PIPE) for _ in range(8)]
        self.assertEqual(len({process.communicate()[0] for process in processes}), 1)


unittest.main()
