"""Notices and questions, their buttons and animations, and the messages over the live picture."""

import theme
import wording
from canvas import LEFT, Box, Canvas, mix
from theme import CAUTION, DANGER, GOOD, INFO

from .widgets import HEIGHT, RADIUS, WIDTH, both, button

BADGE = Box(130, 31, 60, 60)  # the upgrade's animation is drawn here too
POWER_ON_BADGE = Box(130, 81, 60, 60)
FOOTER = Box(0, 212, WIDTH, 28)

NOTICE_SIGNS = {
    "RECORD_STARTING": ("videocam", INFO),
    "RECORD_STOPPING": ("stop", INFO),
    "PLEASE_WAIT": ("hourglass_top", INFO),
    "DRIVE_STARTING": ("directions_car", GOOD),
    "PARK_STARTING": ("local_parking", INFO),
    "RECORDING_ENDS": ("videocam_off", INFO),
    "POWER_DOWN": ("power_settings_new", CAUTION),
    "POWER_OFF": ("power_settings_new", INFO),
    "RESTARTING": ("restart_alt", INFO),
    "TOO_HOT": ("thermostat", DANGER),
    "LOW_BATTERY": ("battery_alert", DANGER),
    "DRIVE_SAFELY": ("directions_car", INFO),
    "NO_CARD": ("sd_card", DANGER),
    "CARD_NOT_SUPPORTED": ("sd_card_alert", DANGER),
    "CARD_ERROR": ("sd_card_alert", DANGER),
    "CARD_INSERTED": ("sd_card", INFO),
    "CARD_REMOVED": ("sd_card", DANGER),
    "CARDS_REVERSED": ("swap_horiz", DANGER),
    "CARD_WORN": ("sd_card_alert", CAUTION),
    "CARD_LOCKED": ("lock", DANGER),
    "CARD_TOO_SMALL": ("sd_card_alert", DANGER),
    "CARD_TOO_SLOW": ("sd_card_alert", CAUTION),
    "CARD_NEEDS_FORMAT": ("sd_card_alert", CAUTION),
    "CARD_FULL": ("sd_card_alert", CAUTION),
    "DRIVE_FOLDER_FULL": ("folder", DANGER),
    "EVENT_FOLDER_FULL": ("folder", CAUTION),
    "FORMATTING": ("sd_card", INFO),
    "FORMAT_DONE": ("check", GOOD),
    "FORMAT_FAILED": ("sd_card_alert", DANGER),
    "FRONT_CAMERA_ERROR": ("videocam_off", DANGER),
    "REAR_CAMERA_ERROR": ("videocam_off", DANGER),
    "NO_REAR_CAMERA": ("videocam_off", CAUTION),
    "RESETTING": ("settings_backup_restore", INFO),
    "SETTINGS_SAVED": ("check", GOOD),
    "MEMORY_ASSIGNED": ("pie_chart", GOOD),
    "UPGRADING": ("file_download", INFO),
    "UPGRADE_DONE": ("check", GOOD),
    "UPGRADE_FAILED": ("priority_high", DANGER),
    "CHECK_PARK_EVENTS": ("local_parking", CAUTION),
    "CHECKING_FILES": ("search", INFO),
    "FILES_INTACT": ("verified_user", GOOD),
    "FILES_CHANGED": ("gpp_maybe", DANGER),
    "FILES_MISSING": ("gpp_maybe", DANGER),
    "CALIBRATION_DONE": ("touch_app", GOOD),
    "CALIBRATION_FAILED": ("touch_app", CAUTION),
    "NO_RECORDINGS": ("folder_open", INFO),
    "CANNOT_PLAY": ("broken_image", CAUTION),
    "DELETING": ("delete", INFO),
    "DELETED": ("delete", GOOD),
}
NOTICE_HINTS = {
    "NO_CARD": "to live view",
    "CARD_NOT_SUPPORTED": "to live view",
    "FORMAT_FAILED": "to format",
    "NO_REAR_CAMERA": "close",
}
QUESTION_ICONS = {
    "FORMAT": "sd_card",
    "CHANGE_NEEDS_FORMAT": "sd_card",
    "RESET": "settings_backup_restore",
    "MEMORY_ASSIGN": "pie_chart",
    "DELETE": "delete",
}
PARK_REPORTS = {
    "IMPACTS": ["impacts"],
    "IMPACTS_AND_MOTION": ["impacts", "motion"],
    "MOTION_ONLY": ["motion"],
    "RADAR": ["impacts", "radar"],
}
GSENSOR_SIGNS = {"CALIBRATED": ("check", GOOD), "CALIBRATION_FAILED": ("close", DANGER), "ERROR": ("close", DANGER)}


def draw():
    for name in wording.NOTICES:
        yield f"NOTICE_{name}", notice(name)
    for name in wording.QUESTIONS:
        yield f"QUESTION_{name}", question(name)
    for name in ("OK", "CANCEL"):
        yield from both(f"BUTTON_{name}", button, 144, wording.BUTTONS[name])
    for name, counts in PARK_REPORTS.items():
        yield f"PARK_REPORT_{name}", park_report(counts)
    yield "NOTICE_PARK_ALARM_LIT", park_alarm(theme.ALARM, theme.TEXT)
    yield "NOTICE_PARK_ALARM_DARK", park_alarm(theme.BAR, DANGER)
    yield from start_and_upgrade()
    yield from over_live_picture()


def badge(canvas, box, icon, colour):
    return canvas.disc(box, mix(theme.PAGE, colour, 0.2)).icon(box.centred(box.w * 0.62), icon, colour)


def message(words, icon, colour, explanation_box):
    headline, explanation = words
    canvas = badge(Canvas(WIDTH, HEIGHT, theme.PAGE), BADGE, icon, colour)
    canvas.text(Box(8, 100, 304, 32), headline, theme.HEADLINE)
    return canvas.text(explanation_box, explanation, 16, theme.MUTED)


def notice(name):
    words = wording.NOTICES[name]
    lines = words[1].count("\n") + 1
    canvas = message(words, *NOTICE_SIGNS[name], Box(8, 136, 304, 20 * lines + 4))
    return footer(canvas, NOTICE_HINTS[name]) if name in NOTICE_HINTS else canvas


def footer(canvas, hints):
    return canvas.fill(FOOTER, theme.BAR).hints(FOOTER, wording.HINTS[hints], size=theme.SMALL)


def question(name):
    """Its buttons come at y 191 to 226."""
    canvas = message(wording.QUESTIONS[name], QUESTION_ICONS[name], CAUTION, Box(8, 134, 304, 46))
    return canvas.hints(Box(0, 227, WIDTH, 13), wording.HINTS["question"])


def park_report(counts):
    """dashview writes the two times and the counts from x 162, every 22 pixels from y 67."""
    rows = ["start", "end", *counts]
    canvas = badge(Canvas(WIDTH, HEIGHT, theme.PAGE), Box(10, 10, 36, 36), "local_parking", CAUTION)
    canvas.text(Box(54, 10, 260, 36), wording.PARK_REPORT, theme.HEADLINE, align=LEFT)
    canvas.fill(Box(0, 56, WIDTH, 22 * len(rows) + 13), theme.CARD)
    for number, row in enumerate(rows):
        label = wording.PARK_REPORT_ROWS[row]
        canvas.text(Box(16, 63 + 22 * number, 140, 21), label, 16, theme.MUTED, LEFT)
    canvas.text(Box(8, 170, 304, 28), wording.PARK_REPORT_ADVICE, 16, theme.MUTED)
    return footer(canvas, "close")


def park_alarm(background, ink):
    """Meant to be seen from outside the vehicle."""
    headline, explanation = wording.PARK_ALARM
    canvas = Canvas(WIDTH, HEIGHT, background).icon(Box(0, 20, WIDTH, 104), "videocam", ink)
    return canvas.text(Box(8, 126, 304, 48), headline, 40, ink).text(Box(8, 180, 304, 28), explanation, theme.LABEL)


def start_and_upgrade():
    yield "NOTICE_LOGO", lens(start_page(""), POWER_ON_BADGE, lit=3)
    yield "UPGRADE_MODE_UPGRADING", notice("UPGRADING")
    for name in ("NOTICE_POWER_ON", "UPGRADE_MODE_POWER_ON"):
        yield name, lens(start_page(wording.STARTING), POWER_ON_BADGE, lit=1)
    for prefix in ("", "UPGRADE_MODE_"):
        for frame in range(1, 4):
            canvas = Canvas(60, 60, theme.PAGE)
            yield f"{prefix}POWER_ON_FRAME_{frame}", lens(canvas, canvas.box, lit=frame)
    for frame in range(1, 13):
        for name in ("UPGRADE_FRAME", "UPGRADE_MODE_FRAME"):
            yield f"{name}_{frame}", spinner("file_download", frame / 12)
    for name, first in {"WAIT_FRAME": 1, "UPGRADE_MODE_WAIT_FRAME": 4}.items():
        for frame in range(first, 11):
            yield f"{name}_{frame}", spinner("hourglass_top", frame / 10)


def start_page(status):
    canvas = Canvas(WIDTH, HEIGHT, theme.PAGE).text(Box(8, 150, 304, 32), wording.PRODUCT, theme.HEADLINE)
    return canvas.text(Box(8, 182, 304, 24), status, 16, theme.MUTED)


def lens(canvas, box, lit):
    """The product's mark: three circles that light up from the middle."""
    canvas.disc(box.centred(18), theme.TEXT)
    canvas.ring(box.centred(38), INFO if lit > 1 else theme.RULE, width=4)
    return canvas.ring(box.centred(58), theme.FOCUS if lit > 2 else theme.RULE, width=4)


def spinner(icon, turn):
    canvas = Canvas(60, 60, theme.PAGE)
    badge(canvas, canvas.box, icon, INFO)
    return canvas.ring(canvas.box, INFO, width=4, start=360 * turn - 180, end=360 * turn - 90)


def over_live_picture():
    yield "EVENT_PARK_MOTION", event(WIDTH, 188, "PARK_MOTION", "directions_walk", CAUTION)
    yield "EVENT_PARK_IMPACT", event(WIDTH, 188, "PARK_IMPACT", "minor_crash", DANGER)
    yield "EVENT_IMPACT", event(220, 160, "IMPACT", "minor_crash", DANGER)
    yield "EVENT_RECORDING", event(220, 160, "RECORDING", "videocam", CAUTION)
    for name, (subject, verdict) in wording.GSENSOR.items():
        canvas = Canvas(300, 60, theme.CLEAR)
        badge(canvas.fill(canvas.box, theme.PAGE, RADIUS), Box(10, 10, 40, 40), *GSENSOR_SIGNS[name])
        canvas.text(Box(62, 8, 230, 20), subject, theme.BODY, theme.MUTED, LEFT)
        yield f"GSENSOR_{name}", canvas.text(Box(62, 28, 230, 24), verdict, theme.LABEL, align=LEFT)


def event(width, height, name, icon, colour):
    canvas = Canvas(width, height, theme.CLEAR)
    card = canvas.box.centred(220, 160)
    canvas.fill(card, theme.SCRIM, 14).frame(card, colour, 14, width=3)
    canvas.icon(Box(card.x, card.y + 20, card.w, 80), icon, colour)
    return canvas.text(Box(card.x + 8, card.y + 108, card.w - 16, 36), wording.EVENTS[name], 24)
