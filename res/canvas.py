"""The drawing kit. All measures are the panel's pixels.

dashview copies a picture's pixels, alpha included, and never blends them with what it drew before: a half transparent
pixel shows the video, not the page. So a picture that lies on another is drawn on that one's colour, and only those
that lie on the video have soft transparency.
"""

import re
from functools import cache
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFont

import theme

SCALE = 3  # drawn this much larger and then reduced, for smooth edges and even letters
CAP_HEIGHT = 0.76  # of the type's size
LINE_PITCH = 1.25
LEFT, CENTRE, RIGHT = 0, 0.5, 1


class DoesNotFit(Exception):
    pass


class Box(NamedTuple):
    x: float
    y: float
    w: float
    h: float

    def inset(self, dx, dy=None):
        dy = dx if dy is None else dy
        return Box(self.x + dx, self.y + dy, self.w - 2 * dx, self.h - 2 * dy)

    def centred(self, w, h=None):
        h = w if h is None else h
        return self.inset((self.w - w) / 2, (self.h - h) / 2)

    def rows(self, count):
        return [Box(self.x, self.y + i * self.h / count, self.w, self.h / count) for i in range(count)]

    def holds(self, other):
        return (self.x <= other.x and other.x + other.w <= self.x + self.w
                and self.y <= other.y and other.y + other.h <= self.y + self.h)


class Canvas:
    def __init__(self, width, height, background):
        self.box = Box(0, 0, width, height)
        self._background = background
        self._image = Image.new("RGBA", (width * SCALE, height * SCALE), background)
        self._draw = ImageDraw.Draw(self._image)
        self._cut_out = False

    def fill(self, box, colour, radius=0):
        self._draw.rounded_rectangle(_corners(box), radius * SCALE, fill=colour)
        return self

    def frame(self, box, colour, radius=0, width=2):
        self._draw.rounded_rectangle(_corners(box), radius * SCALE, outline=colour, width=width * SCALE)
        return self

    def disc(self, box, colour):
        self._draw.ellipse(_corners(box), fill=colour)
        return self

    def ring(self, box, colour, width=2, start=0, end=360):
        """Angles are degrees, clockwise from the right."""
        self._draw.arc(_corners(box), start, end, fill=colour, width=width * SCALE)
        return self

    def polygon(self, points, colour):
        self._draw.polygon([(x * SCALE, y * SCALE) for x, y in points], fill=colour)
        return self

    def icon(self, box, name, colour=theme.TEXT):
        """A Material icon, by its name, as large as the box allows."""
        centre = ((box.x + box.w / 2) * SCALE, (box.y + box.h / 2) * SCALE)
        self._draw.text(centre, _icons()[name], colour, _font(theme.ICON_FACE, min(box.w, box.h)), anchor="mm")
        return self

    def text(self, box, text, size, colour=theme.TEXT, align=CENTRE, face=theme.TEXT_FACE):
        """Wraps the text to the box and centres it vertically."""
        font = _font(face, size)
        lines = _wrap(text, font, box.w)
        pitch = round(size * LINE_PITCH)
        first = _baseline(box, size) - pitch * (len(lines) - 1) // 2
        for number, line in enumerate(lines):
            x = box.x + (box.w - _width(line, font)) * align
            self._write(box, x, first + number * pitch, line, font, colour)
        return self

    def hints(self, box, lines, align=CENTRE, size=theme.HINT):
        """Lines of {key: what it does}."""
        font = _font(theme.TEXT_FACE, size)
        after_key, after_action = size * 0.25, size * 0.7
        for row, line in zip(box.rows(len(lines)), lines):
            words = []
            for key, action in line.items():
                words += [(key, theme.KEY, after_key), (action, theme.MUTED, after_action)]
            width = sum(_width(word, font) + gap for word, _, gap in words) - after_action
            x = row.x + (row.w - width) * align
            for word, colour, gap in words:
                self._write(box, x, _baseline(row, size), word, font, colour)
                x += _width(word, font) + gap
        return self

    def cut_out(self):
        """Makes the untouched background transparent; the edges stay opaque, mixed with its colour."""
        self._cut_out = True
        return self

    def finish(self):
        image = self._image.reduce(SCALE)
        if self._cut_out:
            image.putdata([theme.CLEAR if pixel[:3] == self._background else pixel for pixel in image.getdata()])
        # dashview skips pixels of its colour key, (1, 2, 3), which a soft edge on black can hit.
        red, *others = image.split()
        return Image.merge("RGBA", [red.point([0, 0, *range(2, 256)]), *others])

    def _write(self, box, x, baseline, text, font, colour):
        left, top, right, bottom = (edge / SCALE for edge in font.getbbox(text, anchor="ls"))
        ink = Box(x + left, baseline + top, right - left, bottom - top)
        if not (box.inset(-1).holds(ink) and self.box.inset(-0.5).holds(ink)):  # ink may overhang a little
            raise DoesNotFit(f'"{text}" takes {ink}, outside {box}')
        self._draw.text((round(x * SCALE), baseline * SCALE), text, colour, font, anchor="ls")


def mix(colour, other, share):
    """The colour, moved that share of the way to the other."""
    return tuple(round(a + (b - a) * share) for a, b in zip(colour, other))


def _corners(box):
    left, top, right, bottom = (round(edge * SCALE) for edge in (box.x, box.y, box.x + box.w, box.y + box.h))
    return left, top, right - 1, bottom - 1


def _baseline(box, size):
    """Centres the capitals, on a whole pixel so that they stay sharp."""
    return round(box.y + (box.h + size * CAP_HEIGHT) / 2)


def _width(text, font):
    return font.getlength(text) / SCALE


def _wrap(text, font, width):
    lines = []
    for paragraph in text.split("\n"):
        first, *words = paragraph.split(" ")
        lines.append(first)
        for word in words:
            if _width(f"{lines[-1]} {word}", font) <= width:
                lines[-1] += f" {word}"
            else:
                lines.append(word)
    return lines


@cache
def _font(face, size):
    return ImageFont.truetype(str(face), round(size * SCALE), layout_engine=ImageFont.Layout.BASIC)


@cache
def _icons():
    return {name: chr(int(code, 16)) for name, code in re.findall(r'"(\w+)": (\w+)', theme.ICON_NAMES.read_text())}
