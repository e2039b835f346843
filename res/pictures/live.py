"""The live view: its status bar, the clock screensaver and the driver-assistance warnings."""

import theme
import wording
from canvas import LEFT, Box, Canvas

from .widgets import HEIGHT, WIDTH

# Steady recording is a quiet dot; an event fills the whole plate.
STEADY_STATES = {"DRIVE": theme.DANGER, "PARK": theme.INFO, "PARK_TIMELAPSE": theme.INFO}
PLATE_STATES = {
    "DRIVE_IMPACT": (theme.ALARM, theme.TEXT),
    "PARK_IMPACT": (theme.ALARM, theme.TEXT),
    "REAR_COLLISION": (theme.ALARM, theme.TEXT),
    "MANUAL": (theme.CAUTION, theme.BAR),
    "STOPPED": (theme.MUTED, theme.BAR),
}

WARNING_SIGNS = {
    "FRONT_COLLISION": ("warning", theme.DANGER),
    "REAR_COLLISION": ("minor_crash", theme.DANGER),
    "VEHICLE_START": ("keyboard_double_arrow_up", theme.GOOD),
    "GREEN_LIGHT": ("traffic", theme.GOOD),
    "OVERSPEED": ("speed", theme.DANGER),
}
SIGN = Box(104, 16, 112, 112)


def draw():
    yield from status_bar()
    yield from clock()
    yield from warnings()
    yield "INFO_LINE_KMH", word(40, 20, wording.SPEED_UNIT, theme.SMALL, theme.MUTED)


def status_bar():
    for name, colour in STEADY_STATES.items():
        canvas = Canvas(65, 32, theme.BAR).disc(Box(5, 10, 12, 12), colour)
        yield f"STATE_{name}", canvas.text(Box(21, 0, 44, 32), wording.STATES[name], 14, align=LEFT)
    for name, (plate, ink) in PLATE_STATES.items():
        canvas = Canvas(65, 32, theme.BAR).fill(Box(1, 4, 64, 24), plate, 5)
        yield f"STATE_{name}", canvas.text(Box(3, 4, 60, 24), wording.STATES[name], 14, ink)

    for name, folder in wording.FOLDERS.items():
        canvas = cell().fill(Box(1, 3, 30, 26), theme.CAUTION, 4)
        for row, text in zip(Box(1, 4, 30, 24).rows(2), (folder, wording.FULL)):
            canvas.text(row, text, theme.HINT, theme.BAR)
        yield f"FULL_{name}", canvas
    yield "FULL_NONE", cell()

    yield "STATUS_GPS_SEARCHING", captioned("location_searching", wording.GPS, theme.DISABLED)
    yield "STATUS_GPS_FIX", captioned("my_location", wording.GPS, theme.GOOD)
    yield "STATUS_MIC_OFF", cell().icon(Box(4, 4, 24, 24), "mic_off", theme.DANGER)
    yield "STATUS_MIC_ON", cell().icon(Box(4, 4, 24, 24), "mic")
    yield "STATUS_FRONT_ONLY", captioned("videocam", wording.FRONT, theme.TEXT)
    yield "STATUS_FRONT_AND_REAR", captioned("switch_video", wording.FRONT_AND_REAR, theme.TEXT)


def cell():
    return Canvas(32, 32, theme.BAR)


def captioned(icon, caption, colour):
    return cell().icon(Box(0, 1, 32, 19), icon, colour).text(Box(0, 20, 32, 11), caption, theme.HINT, colour)


def word(width, height, text, size, colour):
    canvas = Canvas(width, height, theme.BAR)
    return canvas.text(canvas.box, text, size, colour)


def clock():
    yield "CLOCK_BACKGROUND", Canvas(WIDTH, HEIGHT, theme.BAR).fill(Box(40, 120, 241, 1), theme.RULE)
    for name, text in wording.HALVES_OF_THE_DAY.items():
        yield f"CLOCK_{name}_LIT", word(40, 20, text, theme.LABEL, theme.INFO)
        yield f"CLOCK_{name}_DIM", word(40, 20, text, theme.LABEL, theme.CARD)
    for name, colour in {"CLOCK_COLON": theme.TEXT, "CLOCK_COLON_DIM": theme.RULE}.items():
        yield name, Canvas(13, 47, theme.BAR).disc(Box(1, 11, 9, 9), colour).disc(Box(1, 33, 9, 9), colour)
    yield "CLOCK_SPEED_ICON", cell().icon(Box(2, 2, 28, 28), "speed", theme.MUTED)
    yield "CLOCK_KMH", word(48, 24, wording.SPEED_UNIT, theme.LABEL, theme.MUTED)


def warnings():
    for name, (icon, colour) in WARNING_SIGNS.items():
        yield f"WARNING_{name}", warning(name, colour).icon(SIGN, icon, colour)
    yield "WARNING_LANE_LEFT", lane(warning("LANE_LEFT", theme.CAUTION), side=-1)
    yield "WARNING_LANE_RIGHT", lane(warning("LANE_RIGHT", theme.CAUTION), side=1)
    limit = warning("SLOW_ZONE", theme.CAUTION).disc(SIGN.inset(6), theme.ALARM).disc(SIGN.inset(18), theme.TEXT)
    yield "WARNING_SLOW_ZONE", limit.text(SIGN, wording.SLOW_ZONE_LIMIT, 46, theme.BAR)


def warning(name, colour):
    canvas = Canvas(WIDTH, 188, theme.SCRIM)
    return canvas.frame(canvas.box, colour, width=4).text(Box(8, 134, 304, 42), wording.WARNINGS[name], 25)


def lane(canvas, side):
    """The lane from the driver's seat, with the car against the line on that side: -1 left, 1 right."""
    middle = WIDTH / 2
    for line in (-1, 1):
        outline = [(34, 20), (41, 20), (98, 126), (82, 126)]
        colour = theme.CAUTION if line == side else theme.DISABLED
        canvas.polygon([(middle + line * dx, y) for dx, y in outline], colour)
    canvas.icon(Box(middle + side * 24 - 36, 58, 72, 72), "directions_car")
    return canvas.icon(Box(middle + side * 112 - 28, 30, 56, 56), "west" if side < 0 else "east", theme.CAUTION)
