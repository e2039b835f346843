"""The settings menu: tabs, their rows, and the pages of choices."""

import theme
import wording
from canvas import LEFT, RIGHT, Box, Canvas

from .widgets import HEIGHT, RADIUS, WIDTH, both, tab, title_bar

ROW_HEIGHT, CHOICE_HEIGHT = 45, 52
NAME_WIDTH, VALUE_WIDTH = 213, 107

# Pages whose keys are not those of a list of choices.
PAGE_HINTS = {
    "DRIVE_LEVELS": "levels",
    "PARK_LEVELS": "levels",
    "DATE_TIME": "date",
    "INFORMATION": "information",
    "FISHEYE_VIEW": "view",
}
CALIBRATION_HINTS = {
    "FRONT_CALIBRATION": "height",
    "FRONT_CENTRE": "centre",
    "REAR_CALIBRATION": "rear",
    "CAR_TYPE": "car type",
}
WITHOUT_A_PAGE = ("RESET", "FORMAT")


def draw():
    yield "PAGE_FULL_BACKGROUND", Canvas(WIDTH, HEIGHT, theme.PAGE)
    yield "PAGE_BACKGROUND", Canvas(WIDTH, HEIGHT - 30, theme.PAGE)  # under a title, or above the tabs
    yield "NO_VALUE", Canvas(VALUE_WIDTH, ROW_HEIGHT, theme.CLEAR)
    yield from tabs()
    yield from rows()
    yield from titles()
    yield from values()
    for name, chosen in {"RADIO_ON": True, "RADIO_OFF": False}.items():
        yield from both(name, radio, chosen)


def tabs():
    for name, (label, title) in wording.TABS.items():
        # The last tab begins a pixel early, and still has to reach the edge.
        yield from both(f"TAB_{name}", tab, 65 if name == "SYSTEM" else 64, label, suffix="CURRENT")
        yield f"TAB_TITLE_{name}", title_bar(title, "tab")


def rows():
    for name, label in wording.SETTINGS.items():
        yield from both(f"ROW_{name}", setting_row, label)
    for name, label in wording.PAGES.items():
        yield from both(f"ROW_{name}", page_row, label)


def titles():
    for name, title in (wording.SETTINGS | wording.PAGES | wording.TITLES).items():
        if name in CALIBRATION_HINTS:
            yield f"TITLE_{name}", title_bar(title, CALIBRATION_HINTS[name], page_counter=False)
        elif name not in WITHOUT_A_PAGE:
            yield f"TITLE_{name}", title_bar(title, PAGE_HINTS.get(name, "choices"))


def values():
    for setting, labels in wording.VALUES.items():
        for name, label in labels.items():
            short, full = (label, label) if isinstance(label, str) else label
            yield from both(f"VALUE_{setting}_{name}", value, short)
            yield from both(f"CHOICE_{setting}_{name}", choice, full)
    for name in ("CAR", "SUV"):
        yield from both(f"VALUE_CAR_TYPE_{name}", value, wording.BUTTONS[name])
    for name, label in wording.MEMORY_CHOICES.items():
        yield from both(f"CHOICE_MEMORY_{name}", choice, label)


def strip(left, width, height, focused):
    """The part of a row that begins at this x of the screen."""
    canvas = Canvas(width, height, theme.PAGE)
    if focused:
        return canvas.fill(Box(4 - left, 2, WIDTH - 8, height - 4), theme.FOCUS, RADIUS)
    return canvas.fill(Box(14 - left, height - 1, WIDTH - 28, 1), theme.CARD)


def setting_row(label, focused):
    canvas = strip(0, NAME_WIDTH, ROW_HEIGHT, focused)
    return canvas.text(Box(14, 8, NAME_WIDTH - 14, 29), label, theme.LABEL, align=LEFT)


def page_row(label, focused):
    canvas = strip(0, WIDTH, ROW_HEIGHT, focused).text(Box(14, 8, 266, 29), label, theme.LABEL, align=LEFT)
    return canvas.icon(Box(286, 9, 27, 27), "chevron_right", theme.TEXT if focused else theme.INFO)


def value(label, focused):
    canvas = strip(NAME_WIDTH, VALUE_WIDTH, ROW_HEIGHT, focused)
    return canvas.text(Box(0, 3, VALUE_WIDTH - 13, 39), label, theme.BODY, theme.TEXT if focused else theme.INFO, RIGHT)


def choice(label, focused):
    """Its radio mark comes at x 280."""
    return strip(0, WIDTH, CHOICE_HEIGHT, focused).text(Box(14, 10, 264, 32), label, theme.LABEL, align=LEFT)


def radio(chosen, focused):
    canvas = Canvas(30, 30, theme.FOCUS if focused else theme.PAGE).cut_out()
    canvas.ring(Box(4, 3, 22, 22), theme.TEXT if chosen or focused else theme.MUTED)
    return canvas.disc(Box(9, 8, 12, 12), theme.TEXT) if chosen else canvas
