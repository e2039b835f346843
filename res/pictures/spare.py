"""Controls for touch that have ids but that no screen draws yet."""

import theme
import wording
from canvas import LEFT, Box, Canvas

from .playback import stand_in
from .settings import radio, strip
from .widgets import HEIGHT, WIDTH, both, button, key_face

ICONS = {
    "SCREEN_OFF": "bedtime", "FORMAT": "sd_card", "PLAY": "play_arrow", "BACK": "arrow_back", "SETTINGS": "settings",
    "WARNINGS": "warning", "VEHICLE": "speed", "MANUAL": "videocam", "SCREEN": "brightness_6", "CLOCK": "schedule",
    "EVENT": "minor_crash", "SOUND": "volume_up", "RECORD": "videocam", "INFORMATION": "info",
    "ALERTS": "notifications", "HELP": "help", "GUIDE": "menu_book", "HELP_ENGLISH": "help",
    "GUIDE_ENGLISH": "menu_book", "FIRST": "vertical_align_top", "LAST": "vertical_align_bottom",
    "PAGE_UP": "expand_less", "PAGE_DOWN": "expand_more", "ALL": "folder", "DRIVE": "directions_car",
    "PARK": "local_parking", "PHOTO": "photo_camera", "LIST": "list",
    "PREVIOUS": "skip_previous", "REWIND": "fast_rewind", "PAUSE": "pause", "FORWARD": "fast_forward",
    "NEXT": "skip_next", "CAMERA": "cameraswitch", "ZOOM": "zoom_in", "DELETE": "delete", "UP": "north",
    "DOWN": "south", "LEFT": "west", "RIGHT": "east", "RETURN": "arrow_back", "PARENT": "north", "SAVE": "check",
    "CANCEL": "close",
}

# By the prefix of their names.
TILES = {
    "MENU": "SCREEN_OFF FORMAT PLAY BACK SETTINGS WARNINGS VEHICLE MANUAL",
    "SETUP": "SCREEN CLOCK EVENT BACK SOUND FORMAT RECORD INFORMATION WARNINGS ALERTS HELP GUIDE HELP_ENGLISH "
             "GUIDE_ENGLISH",
}
KEYS = {
    "BROWSER": "BACK ALL DRIVE EVENT PARK MANUAL PHOTO",
    "CONTROL": "LIST PREVIOUS REWIND PLAY PAUSE FORWARD NEXT CAMERA ZOOM DELETE",
    "STILL": "NEXT",
    "ZOOM": "UP DOWN LEFT RIGHT",
    "SETUP": "RETURN PARENT",
    "GUIDE": "SAVE CANCEL",
    **{f"SETUP_{field}": "UP DOWN" for field in ("YEAR", "MONTH", "DAY", "HOUR", "MINUTE")},
    **{f"GUIDE_{line}": "UP DOWN" for line in ("HORIZON", "BONNET")},
}
PAGING_KEYS = {"BROWSER": "FIRST PAGE_UP PAGE_DOWN LAST", "SETUP": "PAGE_UP PAGE_DOWN"}


def draw():
    for name, subject in members(TILES):
        yield from both(name, tile, subject)
    for name, subject in members(KEYS):
        yield from both(name, key, subject)
    for name, subject in members(PAGING_KEYS):
        yield from both(name, key, subject)
        yield f"{name}_DISABLED", key(subject, False, theme.DISABLED)
    for name in ("RESET", "TOUCH", "DELETE_CHECK", "CHANGE_CHECK", "YES", "NO"):
        yield from both(f"SETUP_{name}", button, 144, wording.SPARE[name])
    for name in ("HORIZON", "BONNET", "REAR_BONNET"):
        yield from both(f"GUIDE_{name}", lambda _: guide_line(wording.SPARE[name]), suffix="KOREAN")
    yield from backgrounds()
    yield from lists()


def members(groups):
    return [(f"{prefix}_{subject}", subject) for prefix, subjects in groups.items() for subject in subjects.split()]


def tile(subject, focused):
    canvas = key_face(76, 72, focused).icon(Box(0, 10, 76, 32), ICONS[subject])
    return canvas.text(Box(3, 46, 70, 20), wording.SPARE[subject], theme.SMALL)


def key(subject, focused, colour=theme.TEXT):
    return key_face(40, 40, focused).icon(Box(7, 7, 26, 26), ICONS[subject], colour)


def guide_line(label):
    canvas = Canvas(WIDTH, 20, theme.CLEAR).fill(Box(0, 18, WIDTH, 2), theme.KEY).fill(Box(0, 0, 64, 20), theme.KEY)
    return canvas.text(Box(0, 0, 64, 20), label, theme.SMALL, theme.BAR)


def backgrounds():
    for name in ("MENU_BACKGROUND", "SETUP_INFO_BACKGROUND"):
        yield name, Canvas(WIDTH, HEIGHT, theme.PAGE)
    for name, title in {"BROWSER_TITLE": "RECORDINGS", "SETUP_TITLE": "SETTINGS"}.items():
        yield name, Canvas(WIDTH, 30, theme.BAR).text(Box(8, 0, 200, 30), wording.SPARE[title], 17, align=LEFT)
    yield "CONTROL_BAR", Canvas(WIDTH, 44, theme.PAGE)
    yield "SETUP_TIME_BOX", key_face(60, 35, False)
    yield "SETUP_INFO_ICON", key("INFORMATION", False)
    yield "NOTICE_LARGE_FULL", Canvas(44, 16, theme.PAGE).text(Box(0, 0, 44, 16), wording.FULL, 17, theme.CAUTION)


def lists():
    for name in ("SETUP_ROW", "SETUP_OPTION"):
        yield from both(name, strip, 0, WIDTH, 45)
        yield f"{name}_EMPTY", Canvas(WIDTH, 45, theme.PAGE)
    yield "SETUP_OPTION_CHECKED", radio(True, False)
    yield from both("BROWSER_CELL", key_face, 136, 84)
    yield "BROWSER_CELL_LOADING", stand_in("LOADING", "hourglass_top", theme.MUTED)
    yield "BROWSER_CELL_ERROR", stand_in("ERROR", "broken_image", theme.CAUTION)
    yield "BROWSER_SCROLL_TRACK", Canvas(8, 180, theme.CARD)
    yield "BROWSER_SCROLL_THUMB", Canvas(6, 30, theme.CARD).fill(Box(0, 0, 6, 30), theme.INFO, 2)
