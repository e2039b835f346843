"""Figures and letters that dashview sets one picture at a time, each on the colour of the place it is used in."""

import string
from typing import NamedTuple

import theme
from canvas import Canvas

DIGITS = string.digits
LETTERS = string.ascii_letters
NAMES = {
    **{digit: f"DIGIT_{digit}" for digit in DIGITS},
    ":": "COLON", "/": "SLASH", ".": "DOT", "-": "HYPHEN", "_": "UNDERSCORE", " ": "BLANK",
    "[": "OPEN_BRACKET", "]": "CLOSE_BRACKET",
}
CASED_NAMES = NAMES | {letter: f"{'UPPER' if letter.isupper() else 'LOWER'}_{letter.upper()}" for letter in LETTERS}


class GlyphSet(NamedTuple):
    prefix: str
    characters: str
    width: int
    height: int
    size: float
    background: tuple
    colour: tuple = theme.TEXT
    names: dict = CASED_NAMES
    face: object = theme.TEXT_FACE


_LINE_NAMES = NAMES | {"-": "MINUS", "X": "X", "Y": "Y", "Z": "Z"}
_LEVEL_NAMES = NAMES | {"G": "G"}

# Where dashview advances by a glyph's width, punctuation is a narrower set of its own.
SETS = [
    GlyphSet("INFO_LINE", DIGITS, 10, 20, 16, theme.BAR),
    GlyphSet("INFO_LINE", "XYZ", 11, 20, 15, theme.BAR, theme.INFO, _LINE_NAMES),
    GlyphSet("INFO_LINE", ":/.-", 7, 20, 13, theme.BAR, theme.MUTED, _LINE_NAMES),
    GlyphSet("CLOCK", DIGITS, 38, 52, 59, theme.BAR),
    GlyphSet("CLOCK_DATE", DIGITS + "/", 12, 18, 16, theme.BAR, theme.MUTED),
    GlyphSet("CLOCK_SPEED", DIGITS, 16, 24, 24, theme.BAR),
    GlyphSet("PARK_REPORT", DIGITS, 9, 13, 15, theme.CARD),
    GlyphSet("PARK_REPORT", ":-", 6, 13, 11, theme.CARD),
    GlyphSet("NOTICE_SMALL", DIGITS + ":-", 9, 14, 14, theme.PAGE),
    GlyphSet("NOTICE_LARGE", DIGITS, 11, 16, 17, theme.PAGE),
    GlyphSet("PAGE_NUMBER", DIGITS + "/", 10, 30, 15, theme.BAR, theme.MUTED),
    # The impact levels share their digits with the date page.
    GlyphSet("DATE", DIGITS + " ", 12, 14, 16, theme.CARD),
    GlyphSet("DATE_FOCUS", DIGITS + " ", 12, 14, 16, theme.FOCUS),
    GlyphSet("LEVEL", ".", 6, 16, 14, theme.CARD),
    GlyphSet("LEVEL", "G", 12, 16, 14, theme.CARD, names=_LEVEL_NAMES),
    GlyphSet("LEVEL_FOCUS", ".", 6, 16, 14, theme.FOCUS),
    GlyphSet("LEVEL_FOCUS", "G", 12, 16, 14, theme.FOCUS, names=_LEVEL_NAMES),
    GlyphSet("VERSION", DIGITS + LETTERS + ".-_", 12, 28, 24, theme.PAGE, face=theme.FIXED_FACE),
    GlyphSet("VIDEO_TIME", DIGITS + "/:", 9, 16, 14, theme.BAR),
    GlyphSet("LIST_TEXT", DIGITS + "/._[]", 9, 30, 14, theme.BAR),
    GlyphSet("LIST_TEXT", LETTERS, 9, 30, 16, theme.BAR, face=theme.FIXED_FACE),
]


def draw():
    for glyphs in SETS:
        for character in glyphs.characters:
            canvas = Canvas(glyphs.width, glyphs.height, glyphs.background)
            if character != " ":
                canvas.text(canvas.box, character, glyphs.size, glyphs.colour, face=glyphs.face)
            yield f"{glyphs.prefix}_{glyphs.names[character]}", canvas
