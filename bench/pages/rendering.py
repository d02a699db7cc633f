"""Prints pages of our own texts, for the accuracy table and for the tests of the command line."""
import itertools
import math
import random
import re
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = Path(__file__).resolve().parents[2]
FONTS = Path("/usr/share/fonts")
THIN_SPACE = "\u2009"


def text_in(language):
    return (Path(__file__).parent / "texts" / f"{language}.txt").read_text()


@dataclass
class Page:
    text: str
    font: str = "truetype/crosextra/Caladea-Regular.ttf"
    points: float = 11
    dpi: int = 300
    underlined: bool = False
    right_to_left: bool = False
    fallback: str = ""
    """The font of the characters that the font lacks, as a typesetter would take them from another: Noto's Armenian
    faces have no comma."""
    slant: float = 0
    """How far the tops of the letters lean to the right, as a share of their height: an oblique made from an upright
    face that has no italic."""
    pins: int = 0
    """The dots to an inch of a matrix printer, or 0."""
    skew: float = 0
    grey: bool = False
    """Unevenly lit and noisy, where other pages are clean and bilevel."""
    wear: tuple = ()
    """Kinds of wear from WEAR, applied in order with a generator seeded by the page."""
    small_caps: str = ""
    """How the text in braces is set: "font" with the font's own small capitals, "scaled" with its capitals made as
    high as its small letters. Such pages keep their lines as written."""
    thin_space: float = 0.5
    """The white that a thin space of the text stands for, as a share of the font's word space. It parts no words, so
    the true text has none."""

    def save(self, path):
        """Writes the image and returns its lines of text."""
        image, lines = self.typeset() if self.font else draw_cheque_line(self.text)
        if self.pins:
            image = print_with_pins(image, self.dpi / self.pins)
        generator = random.Random(f"{self.font} {self.points} {' '.join(self.wear)}")
        for kind in self.wear:
            image = WEAR[kind](image, generator)
        if self.skew:
            image = image.rotate(self.skew, Image.BICUBIC, expand=True, fillcolor=255)
        image = light_badly(image) if self.grey else image.point(lambda level: 255 * (level >= 135), "1")
        image.save(path, dpi=(self.dpi, self.dpi))
        return lines

    def typeset(self):
        size = round(self.points * self.dpi / 72)
        font = ImageFont.truetype(str(FONTS / self.font), size)
        thin = self.thin_space * font.getlength(" ")
        runs = in_runs(font, ImageFont.truetype(str(FONTS / self.fallback), size) if self.fallback else None)

        def length(text):
            return sum(face.getlength(run) for part in text.split(THIN_SPACE) for run, face in runs(part)) + \
                thin * text.count(THIN_SPACE)

        margin, measure, leading = self.dpi // 2, 5.5 * self.dpi, round(1.3 * size)
        if self.small_caps:
            lines = self.text.splitlines()
        else:
            lines = [line for paragraph in self.text.splitlines() for line in wrap(paragraph, length, measure)]
        image = Image.new("L", (round(measure) + 2 * margin, len(lines) * leading + 2 * margin), 255)
        draw = ImageDraw.Draw(image)
        for number, line in enumerate(lines):
            base, width = margin + size + number * leading, length(line)
            left = margin + (measure - width if self.right_to_left else 0)
            if self.small_caps:
                width = draw_with_small_capitals(draw, (left, base), line, font, self.small_caps) - left
            else:
                pen = left
                for part in line.split(THIN_SPACE):
                    for run, face in runs(part):
                        draw.text((pen, base), run, font=face, fill=0, anchor="ls")
                        pen += face.getlength(run)
                    pen += thin
            if self.underlined:
                draw.rectangle((left, base + 0.11 * size, left + width, base + 0.15 * size), fill=0)
        lines = [SMALL_CAPITALS.sub(r"\1", line).replace(THIN_SPACE, "") for line in lines]
        if self.slant:
            image = lean(image, self.slant)
        return image.filter(ImageFilter.GaussianBlur(self.dpi / 600)), lines


def in_runs(font, fallback):
    """Splits a text into runs that the font has and runs that the fallback font sets in its place."""
    if not fallback:
        return lambda text: [(text, font)]
    missing = font.getmask("\ue000")

    def lacks(character):
        mask = font.getmask(character)
        return not character.isspace() and mask.size == missing.size and bytes(mask) == bytes(missing)

    def runs(text):
        return [("".join(run), fallback if lacks_it else font)
                for lacks_it, run in itertools.groupby(text, key=lacks)]
    return runs


def lean(image, slant):
    """Shears the page about its middle row, widened so that no line leaves it."""
    spread = round(slant * image.height / 2)
    wide = Image.new("L", (image.width + 2 * spread, image.height), 255)
    wide.paste(image, (spread, 0))
    return wide.transform(wide.size, Image.AFFINE, (1, slant, -slant * image.height / 2, 0, 1, 0), Image.BICUBIC,
                          fillcolor=255)


SMALL_CAPITALS = re.compile(r"\{([^}]*)\}")


def draw_with_small_capitals(draw, place, line, font, how):
    """Draws the line, its text in braces in small capitals, and returns where it ends."""
    left, base = place
    if how == "scaled":
        # Capitals as high as the small letters are, from a smaller size of the same font.
        ratio = font.getbbox("x", anchor="ls")[1] / font.getbbox("H", anchor="ls")[1]
        small = font.font_variant(size=round(font.size * ratio))
    for number, run in enumerate(SMALL_CAPITALS.split(line)):
        if number % 2 == 0 or how == "font":
            features = ["smcp"] if number % 2 else None
            draw.text((left, base), run, font=font, fill=0, anchor="ls", features=features)
            left += font.getlength(run, features=features)
            continue
        for character in run:
            shape, face = (character.upper(), small) if character.islower() else (character, font)
            draw.text((left, base), shape, font=face, fill=0, anchor="ls")
            left += face.getlength(shape)
    return left


def wrap(paragraph, length, measure):
    lines = [""]
    for word in re.split(f"[^\\S{THIN_SPACE}]+", paragraph.strip()):
        longer = f"{lines[-1]} {word}".strip(" ")
        if length(longer) <= measure:
            lines[-1] = longer
        else:
            lines.append(word)
    return lines


def draw_cheque_line(text):
    """No free font has E-13B, so this shows only that the drawings the patterns come from are read."""
    signs, rows = "0123456789⑆⑇⑈⑉", (ROOT / "data/training/e13b.txt").read_text().splitlines()
    cell, pitch, lines = 3.9, 37.5, text.splitlines()
    image = Image.new("L", (round(pitch * max(map(len, lines))) + 200, 100 * len(lines) + 200), 255)
    draw = ImageDraw.Draw(image)
    for number, line in enumerate(lines):
        for place, sign in enumerate(line):
            if sign == " ":
                continue
            cells = [(x, y) for y, row in enumerate(rows) for x, mark in enumerate(row[8 * signs.index(sign):][:7])
                     if mark == "#"]
            width = max(x for x, _ in cells) + 1
            for x, y in cells:
                left, top = 100 + pitch * (place + 1) + cell * (x - width), 100 + 100 * number + cell * y
                draw.rectangle((left, top, left + cell - 1, top + cell - 1), fill=0)
    return image.filter(ImageFilter.GaussianBlur(1)), lines


def print_with_pins(image, pitch):
    grid = image.resize((round(2 * image.width / pitch), round(image.height / pitch)), Image.BOX)
    dots = Image.new("L", image.size, 255)
    draw, radius = ImageDraw.Draw(dots), 0.45 * pitch
    for index, level in enumerate(grid.getdata()):
        if level < 150:
            x, y = index % grid.width * pitch / 2, index // grid.width * pitch
            draw.ellipse((x - radius, y - radius, x + radius, y + radius), fill=0)
    return dots


def thicken(image, _):
    """Ink spread by about a pixel on every side, which closes narrow gaps and joins close neighbours."""
    return image.filter(ImageFilter.GaussianBlur(1)).point(lambda level: max(0, level - 75))


def thin(image, _):
    """A light impression: half a pixel or more gone from every side of a stroke, and hairlines and fine serifs with
    it."""
    return image.filter(ImageFilter.GaussianBlur(0.8)).point(lambda level: min(255, level + 55))


def break_strokes(image, generator):
    """Short white scratches, where worn type or paper took no ink."""
    draw = ImageDraw.Draw(image)
    for _ in range(image.width * image.height // 4000):
        x, y = generator.uniform(0, image.width), generator.uniform(0, image.height)
        length, angle = generator.uniform(3, 9), generator.uniform(0, math.pi)
        draw.line((x, y, x + length * math.cos(angle), y + length * math.sin(angle)), fill=255,
                  width=generator.choice((1, 2)))
    return image


def speckle(image, generator):
    """Dust and flecks of ink on the paper."""
    draw = ImageDraw.Draw(image)
    for _ in range(image.width * image.height // 6000):
        x, y, radius = generator.uniform(0, image.width), generator.uniform(0, image.height), generator.uniform(0.5, 1.6)
        draw.ellipse((x - radius, y - radius, x + radius, y + radius), fill=0)
    return image


def scan_coarsely(image, _):
    """Scanned at half the resolution and scaled up again, as 150 dpi pages are."""
    small = image.resize((image.width // 2, image.height // 2), Image.BOX)
    return small.resize(image.size, Image.BILINEAR)


def blur(image, _):
    """A page out of focus, cut to black and white at the usual level."""
    return image.filter(ImageFilter.GaussianBlur(1.4))


def tilt(image, generator):
    """Laid a little askew on the glass."""
    return image.rotate(generator.choice((-1, 1)) * generator.uniform(0.4, 0.9), Image.BICUBIC, expand=True,
                        fillcolor=255)


WEAR = {"thick": thicken, "thin": thin, "broken": break_strokes, "speckle": speckle, "coarse": scan_coarsely,
        "blur": blur, "tilt": tilt}


def light_badly(image):
    shade = Image.linear_gradient("L").rotate(90).resize(image.size).point(lambda level: 130 + level * 115 // 255)
    noise = Image.frombytes("L", image.size, random.Random(1).randbytes(image.width * image.height))
    faded = ImageChops.multiply(image.point(lambda level: 55 + level * 200 // 255), shade)
    return ImageChops.add(faded, noise.point(lambda level: level // 10), offset=-12)
