"""The play list and the video screen."""

import theme
import wording
from canvas import RIGHT, Box, Canvas

from .widgets import RADIUS, WIDTH, both, tab

# The rows of names and the switch between the views share the width; the thumbnails' frames end where the switch
# begins.
ROW_WIDTH, ROW_HEIGHT = 297, 45
SWITCH_WIDTH, SWITCH_HEIGHT = WIDTH - ROW_WIDTH, 90
VIEWS = {"NAMES": "list", "THUMBNAILS": "grid_view"}

# A thin blue or white frame would be lost against the sky in a thumbnail.
FRAME_COLOURS = {"FOCUS": theme.KEY, "EVENT": theme.DANGER, "PARK": theme.INFO, "MANUAL": theme.CAUTION}


def draw():
    yield from play_list()
    yield from video()


def play_list():
    # Between the file's date, which ends at x 143, and the counter at x 213.
    yield "LIST_TOP_BAR", Canvas(WIDTH, 30, theme.BAR).hints(Box(146, 1, 64, 27), wording.HINTS["play list"])
    for name, width in {"DRIVE": 107, "EVENT": 106, "MANUAL": 107}.items():
        yield from both(f"LIST_TAB_{name}", folder_tab, width, wording.LIST_TABS[name], suffix="CURRENT")

    yield from both("BROWSER_ROW", list_row)
    yield "BROWSER_ROW_EMPTY", Canvas(ROW_WIDTH, ROW_HEIGHT, theme.PAGE)
    for name, icon in VIEWS.items():
        yield from both(f"BROWSER_{name}", view_switch, icon)

    # A thumbnail covers all of its frame but the outer two pixels.
    yield "THUMBNAIL_FRAME", Canvas(136, 84, theme.PAGE)
    for name, colour in FRAME_COLOURS.items():
        yield f"THUMBNAIL_FRAME_{name}", Canvas(136, 84, colour).fill(Box(2, 2, 132, 80), theme.PAGE)
    yield "THUMBNAIL_EMPTY", Canvas(132, 80, theme.PAGE)
    yield "THUMBNAIL_LOADING", stand_in("LOADING", "hourglass_top", theme.MUTED)
    yield "THUMBNAIL_ERROR", stand_in("ERROR", "broken_image", theme.CAUTION)


def folder_tab(width, label, current):
    if not current:
        return tab(width, label, current)
    canvas = tab(width, "", current).text(Box(4, 3, 60, 26), label, theme.BODY)
    return canvas.hints(Box(64, 3, width - 70, 26), wording.HINTS["next folder"], RIGHT)


def list_row(focused):
    """dashview writes the file's name on it."""
    canvas = Canvas(ROW_WIDTH, ROW_HEIGHT, theme.PAGE)
    if focused:
        return canvas.fill(Box(4, 2, ROW_WIDTH - 6, ROW_HEIGHT - 4), theme.FOCUS, RADIUS)
    return canvas.fill(Box(14, ROW_HEIGHT - 1, ROW_WIDTH - 24, 1), theme.CARD)


def view_switch(icon, current):
    """One half of the switch at the right edge; the view that is shown is lit, as a current tab is."""
    canvas = Canvas(SWITCH_WIDTH, SWITCH_HEIGHT, theme.CARD if current else theme.BAR)
    if current:
        canvas.fill(Box(0, 0, 3, SWITCH_HEIGHT), theme.INFO)
    return canvas.icon(Box(2, 34, SWITCH_WIDTH - 2, 22), icon, theme.TEXT if current else theme.MUTED)


def stand_in(name, icon, colour):
    canvas = Canvas(132, 80, theme.CARD).icon(Box(0, 12, 132, 34), icon, colour)
    return canvas.text(Box(4, 50, 124, 20), wording.THUMBNAILS[name], theme.SMALL, theme.MUTED)


def video():
    # Between the play sign, which ends at x 72, and the counter at x 213.
    yield "VIDEO_TOP_BAR", Canvas(WIDTH, 32, theme.BAR).hints(Box(72, 2, 140, 27), wording.HINTS["video"])
    yield "VIDEO_BOTTOM_BAR", Canvas(WIDTH, 20, theme.BAR)
    yield "VIDEO_PAUSED", Canvas(42, 30, theme.BAR).icon(Box(0, 3, 42, 26), "pause", theme.CAUTION)
    yield "VIDEO_PLAYING", Canvas(42, 30, theme.BAR).icon(Box(0, 3, 42, 26), "play_arrow", theme.GOOD)
    for name, letter in {"FRONT": wording.FRONT, "REAR": wording.REAR, "SECOND_REAR": wording.SECOND_REAR}.items():
        plate = Box(0, 5, 22, 22)
        yield f"VIDEO_{name}", Canvas(22, 32, theme.BAR).fill(plate, theme.FOCUS, 5).text(plate, letter, theme.BODY)
