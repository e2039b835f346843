"""The settings that have a page of their own: impact levels, date and time, and the calibrations."""

import theme
import wording
from canvas import LEFT, RIGHT, Box, Canvas

from .widgets import RADIUS, WIDTH, both, button, face, key_face, tab

# Above the fields of the date and below those of the time, on the page's background, which begins at y 30.
DATE_LABELS = [Box(10, 8, 86, 20), Box(140, 8, 64, 20), Box(230, 8, 64, 20),
               Box(14, 115, 80, 20), Box(123, 115, 80, 20), Box(233, 115, 80, 20)]


def draw():
    yield from impact_levels()
    yield from date_and_time()
    yield from calibrations()
    yield "INFORMATION_ICON", Canvas(60, 60, theme.PAGE).icon(Box(0, 0, 60, 60), "info", theme.INFO)


def impact_levels():
    yield "VEHICLE_PLAIN", vehicle(None)
    for axis, label in wording.AXES.items():
        yield f"VEHICLE_AXIS_{axis}", vehicle(axis)
        yield from both(f"AXIS_{axis}_ROW", axis_row, label)
        yield f"AXIS_{axis}_ROW_EDITING", editing_row(label)
        yield f"AXIS_{axis}_FIELD_FOCUS", Canvas(56, 22, theme.FOCUS)
        yield f"AXIS_{axis}_FIELD_EDITING", key_face(56, 22, True, theme.FOCUS)
    yield "AXIS_X_FIELD", Canvas(56, 22, theme.CARD)


def vehicle(axis):
    """From the side for X, else from the front, between the arrows of the axis."""
    canvas = Canvas(WIDTH, 120, theme.PAGE)
    canvas.icon(Box(44, 28, 64, 64), "airport_shuttle" if axis == "X" else "directions_car")
    sideways = {"west": Box(10, 45, 30, 30), "east": Box(112, 45, 30, 30)}
    upright = {"north": Box(61, 5, 30, 28), "south": Box(61, 89, 30, 28)}
    for arrow, box in {"X": sideways, "Y": sideways, "Z": upright, None: {}}[axis].items():
        canvas.icon(box, arrow, theme.INFO)
    return canvas.text(Box(154, 10, 162, 100), wording.LEVELS_ADVICE, 14, theme.MUTED, LEFT)


def axis_row(label, focused, width=WIDTH - 8):
    """The level comes at x 188 to 236."""
    canvas = Canvas(WIDTH, 30, theme.PAGE).fill(Box(4, 1, width, 28), face(focused), RADIUS)
    return canvas.text(Box(14, 2, 164, 26), label, 16, align=LEFT)


def editing_row(label):
    canvas = axis_row(label, True, width=256).frame(Box(180, 1, 80, 28), theme.TEXT, RADIUS)
    canvas.icon(Box(237, 5, 20, 20), "unfold_more")
    return canvas.hints(Box(262, 1, 54, 27), wording.HINTS["level editing"], RIGHT)


def date_and_time():
    background = Canvas(WIDTH, 210, theme.PAGE)
    for box, label in zip(DATE_LABELS, wording.DATE_FIELDS):
        background.text(box, label, theme.SMALL, theme.MUTED)
    for x in (90, 200):
        background.text(Box(x, 79, 30, 35), ":", theme.HEADLINE, theme.MUTED)
    yield "DATE_BACKGROUND", background.hints(Box(0, 184, WIDTH, 22), wording.HINTS["date buttons"], size=theme.SMALL)
    for name, width in {"YEAR": 120, "MONTH": 80, "DAY": 80, "TIME": 80}.items():
        yield from both(f"DATE_{name}_BOX", date_field, width)
    yield from both("DATE_OK", button, 145, wording.BUTTONS["SAVE"])
    yield from both("DATE_CANCEL", button, 145, wording.BUTTONS["CANCEL"])


def date_field(width, focused):
    canvas = key_face(width, 35, focused)
    return canvas.icon(Box(width - 23, 8, 20, 20), "unfold_more") if focused else canvas


def calibrations():
    """These lie on the live picture."""
    for name, text in wording.PROMPTS.items():
        canvas = Canvas(308, 23, theme.CLEAR)
        yield f"PROMPT_{name}", canvas.fill(canvas.box, theme.PAGE, RADIUS).text(canvas.box, text, theme.BODY)
    for name in ("CAR", "SUV"):
        yield from both(f"BUTTON_{name}", lambda focused: button(144, wording.BUTTONS[name], focused, theme.CLEAR))
    for name, label in wording.FISHEYE_TABS.items():
        yield from both(f"FISHEYE_TAB_{name}", tab, 64, label, suffix="CURRENT")
    yield "GUIDE_LEVEL_LINE", Canvas(WIDTH, 2, theme.DANGER)
    yield "GUIDE_CENTRE_LINE", Canvas(2, 210, theme.DANGER)
    yield "GUIDE_LIMIT_LINE", Canvas(WIDTH, 2, theme.KEY)
