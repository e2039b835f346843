"""What several screens have in common."""

import theme
import wording
from canvas import LEFT, RIGHT, Box, Canvas

WIDTH, HEIGHT = 320, 240
RADIUS = 7


def both(name, draw, *arguments, suffix="FOCUS"):
    """A picture in its plain and its focused form: draw(*arguments, focused)."""
    yield name, draw(*arguments, False)
    yield f"{name}_{suffix}", draw(*arguments, True)


def face(focused):
    """The colour of a button or a field."""
    return theme.FOCUS if focused else theme.CARD


def key_face(width, height, focused, background=theme.PAGE):
    """A blank button. The focus has an outline too, so that it does not depend on telling colours apart."""
    canvas = Canvas(width, height, background)
    canvas.fill(canvas.box, face(focused), RADIUS)
    return canvas.frame(canvas.box, theme.TEXT, RADIUS) if focused else canvas


def button(width, label, focused, background=theme.PAGE):
    canvas = key_face(width, 35, focused, background)
    return canvas.text(canvas.box.inset(4), label, theme.LABEL, theme.TEXT if focused else theme.MUTED)


def title_bar(title, hints, page_counter=True):
    """The title, the keys, and room for the page counter on the right."""
    canvas = Canvas(WIDTH, 30, theme.BAR)
    title_width = 112 if hints == "tab" else 162
    keys_end = 278 if page_counter else 314
    canvas.text(Box(8, 0, title_width, 30), title, 17, align=LEFT)
    return canvas.hints(Box(8 + title_width, 1, keys_end - 8 - title_width, 27), wording.HINTS[hints], RIGHT)


def tab(width, label, current):
    canvas = Canvas(width, 30, theme.CARD if current else theme.BAR)
    if current:
        canvas.fill(Box(0, 0, width, 3), theme.INFO)
    return canvas.text(Box(1, 3, width - 2, 26), label, theme.BODY, theme.TEXT if current else theme.MUTED)
