"""All that the camera writes on its pictures and says. Keys in capitals are parts of the names in images.def."""

# ---- Key hints: lines of {key: what it does} ----

UP_AND_DOWN = {"MODE": "▲", "MENU": "▼"}
HINTS = {
    "tab": [UP_AND_DOWN | {"EVT": "tab"}, {"REC": "open", "CH": "exit"}],
    "choices": [UP_AND_DOWN, {"REC": "save", "CH": "back"}],
    "levels": [UP_AND_DOWN, {"REC": "edit", "CH": "back"}],
    "level editing": [{"REC": "keep"}, {"CH": "undo"}],
    "date": [UP_AND_DOWN, {"EVT": "▶", "CH": "◀"}],
    "date buttons": [{"EVT": "next field", "REC": "press Save or Cancel"}],
    "information": [{"CH": "back"}],
    "view": [{"EVT": "▶", "CH": "◀"}, {"REC": "select"}],
    "height": [UP_AND_DOWN, {"REC": "next", "CH": "back"}],
    "centre": [{"MODE": "◀", "MENU": "▶"}, {"REC": "save", "CH": "back"}],
    "rear": [{"REC": "next", "CH": "back"}],
    "car type": [{"MODE": "◀", "MENU": "▶"}, {"REC": "save", "CH": "back"}],
    "question": [{"MODE / MENU": "choose", "REC": "confirm"}],
    "to live view": [{"Any key": "live view, not recording"}],
    "to format": [{"Any key": "format the card"}],
    "close": [{"Any key": "close"}],
    "play list": [{"REC": "play"}, {"CH": "exit"}],
    "next folder": [{"EVT": "▶"}],
    "video": [{"MODE": "◀", "MENU": "▶", "CH": "list"}, {"REC": "pause", "EVT": "view"}],
}

# ---- The live view ----

STATES = {
    "DRIVE": "REC",
    "DRIVE_IMPACT": "IMPACT",
    "PARK": "PARK",
    "PARK_TIMELAPSE": "LAPSE",
    "PARK_IMPACT": "EVENT",  # one picture for impact and motion
    "MANUAL": "MANUAL",
    "STOPPED": "NO REC",  # one picture for stopped and full
    "REAR_COLLISION": "REAR",
}
FOLDERS = {"DRIVE": "DRV", "PARK": "PRK", "IMPACT": "IMP", "EVENT": "EVT", "MANUAL": "MAN"}
FULL = "FULL"
GPS = "GPS"
FRONT, REAR, SECOND_REAR, FRONT_AND_REAR = "F", "R", "R2", "F+R"
SPEED_UNIT = "km/h"
HALVES_OF_THE_DAY = {"AM": "AM", "PM": "PM"}

WARNINGS = {
    "LANE_LEFT": "Leaving lane: left",
    "LANE_RIGHT": "Leaving lane: right",
    "FRONT_COLLISION": "Collision ahead!",
    "REAR_COLLISION": "Vehicle close behind!",
    "VEHICLE_START": "Vehicle ahead is moving",
    "GREEN_LIGHT": "The light is green",
    "SLOW_ZONE": "Slow zone ahead",
    "OVERSPEED": "Slow down",
}
SLOW_ZONE_LIMIT = "30"

# They also show when a full folder refuses the event, so none says that it was saved.
EVENTS = {
    "PARK_MOTION": "Motion detected",
    "PARK_IMPACT": "Impact detected",
    "IMPACT": "Impact detected",
    "RECORDING": "Event recording",  # for the EVT key, and for motion
}

# ---- Notices: (headline, explanation) ----

GSENSOR = {
    "CALIBRATED": ("Impact sensor", "Calibrated"),
    "CALIBRATION_FAILED": ("Impact sensor", "Calibration failed"),
    "ERROR": ("Impact sensor", "No answer"),
}

_WAIT = "Please wait."
_KEEP_POWER = "Keep the power on\nand leave the card in."
_CHECK_CABLE = "Check its cable and plug."
_FOLDER_FULL = "Copy what you need, then delete\nfiles or set Overwrite to All."
NOTICES = {
    "RECORD_STARTING": ("Starting to record", _WAIT),
    "RECORD_STOPPING": ("Stopping the recording", _WAIT),
    "PLEASE_WAIT": ("One moment", _WAIT),
    "DRIVE_STARTING": ("Driving mode", "Recording is starting.\nDrive safely."),
    "PARK_STARTING": ("Parking mode", "The camera keeps watch\nwhile you are away."),
    "RECORDING_ENDS": ("Recording is ending", ""),  # for several causes
    "POWER_DOWN": ("Switching off", "Parking is not recorded\nwithout a working card."),
    "POWER_OFF": ("Switching off", "Goodbye."),
    "RESTARTING": ("Restarting", _WAIT),
    "TOO_HOT": ("Too hot", "The camera is switching off\nto protect itself."),
    "LOW_BATTERY": ("Vehicle battery low", "The camera is switching off\nto spare the battery."),
    "DRIVE_SAFELY": ("Drive safely", "Do not operate the camera\nwhile you drive."),
    "NO_CARD": ("No memory card", "Nothing is being recorded.\nInsert a card."),
    "CARD_NOT_SUPPORTED": ("Card not supported", "Nothing is being recorded.\nInsert another card."),
    "CARD_ERROR": ("Card cannot be used", "Nothing is being recorded.\nFormat the card or replace it."),
    "CARD_INSERTED": ("Card inserted", _WAIT),
    "CARD_REMOVED": ("Card removed", "Nothing is being recorded."),
    "CARDS_REVERSED": ("Cards in the wrong slots", "Swap the two cards."),
    "CARD_WORN": ("Card is wearing out", "Replace it soon."),
    "CARD_LOCKED": ("Card is write-protected", "Unlock it or replace it."),
    "CARD_TOO_SMALL": ("Card is too small", "Insert a larger card."),
    "CARD_TOO_SLOW": ("Card is too slow", "Insert a faster card."),
    "CARD_NEEDS_FORMAT": ("Card needs formatting", "Nothing is recorded until then."),
    "CARD_FULL": ("Card is full", _FOLDER_FULL),
    "DRIVE_FOLDER_FULL": ("Drive folder is full", f"Driving is not being recorded.\n{_FOLDER_FULL}"),
    "EVENT_FOLDER_FULL": ("Event folder is full", f"New events are not saved.\n{_FOLDER_FULL}"),
    "FORMATTING": ("Formatting the card", _KEEP_POWER),
    "FORMAT_DONE": ("Card formatted", "The camera will restart."),
    "FORMAT_FAILED": ("Card is not ready", "It could not be prepared.\nFormat it again or replace it."),
    "FRONT_CAMERA_ERROR": ("Front camera fault", "Restart the camera. If this\nhappens again, have it serviced."),
    "REAR_CAMERA_ERROR": ("Rear camera fault", _CHECK_CABLE),
    "NO_REAR_CAMERA": ("No rear camera", _CHECK_CABLE),
    "RESETTING": ("Resetting all settings", "The camera will restart."),
    "SETTINGS_SAVED": ("Settings saved", ""),
    "MEMORY_ASSIGNED": ("Card space changed", "The camera will restart."),
    "UPGRADING": ("Updating the firmware", _KEEP_POWER),
    "UPGRADE_DONE": ("Firmware updated", "The camera will restart."),
    "UPGRADE_FAILED": ("Update failed", "Copy the firmware to the card\nand try again."),
    "CHECK_PARK_EVENTS": ("Events while parked", "Look at the event recordings."),
    "CHECKING_FILES": ("Checking the recordings", _WAIT),
    "FILES_INTACT": ("Recordings are intact", "None is changed or missing."),
    "FILES_CHANGED": ("Recordings have changed", "Some are damaged or edited."),
    "FILES_MISSING": ("Recordings are missing", "Some have been deleted."),
    "CALIBRATION_DONE": ("Touch calibrated", ""),
    "CALIBRATION_FAILED": ("Calibration failed", "Touch the crosses again."),
    "NO_RECORDINGS": ("No recordings", "This folder is empty."),
    "CANNOT_PLAY": ("Cannot play this file", "It is damaged or missing."),
    "DELETING": ("Deleting", _WAIT),
    "DELETED": ("Recording deleted", ""),
}
QUESTIONS = {
    "FORMAT": ("Format the card?", "All recordings on it will be erased."),
    "CHANGE_NEEDS_FORMAT": ("Change and format?", "This change formats the card.\nAll recordings will be erased."),
    "RESET": ("Reset all settings?", "They return to the factory's values\nand the camera restarts."),
    "MEMORY_ASSIGN": ("Change the card space?", "Some recordings will be erased."),
    "DELETE": ("Delete this recording?", "Front and rear are both deleted."),
}
BUTTONS = {"OK": "OK", "CANCEL": "Cancel", "SAVE": "Save", "CAR": "Car", "SUV": "SUV"}
PARK_ALARM = ("RECORDING", "This vehicle is being watched")
PRODUCT, STARTING = "Dashboard camera", "Starting"
PARK_REPORT = "While you were parked"
PARK_REPORT_ROWS = {"start": "From", "end": "Until", "impacts": "Impacts", "motion": "Motion", "radar": "Radar"}
PARK_REPORT_ADVICE = "The recordings are on the card."

# ---- Settings ----

# (on the tab, as its title)
TABS = {
    "RECORD": ("Record", "Recording"),
    "PARK": ("Park", "Parking"),
    "ASSIST": ("Assist", "Driver assist"),
    "EVENT": ("Event", "Events"),
    "SYSTEM": ("System", "System"),
}

# Rows with a value beside them.
SETTINGS = {
    "RESOLUTION": "Resolution",
    "QUALITY": "Picture quality",
    "OVERWRITE": "Overwrite",
    "MICROPHONE": "Microphone",
    "MEMORY_ASSIGN": "Card space",
    "AUTO_PARK": "Parking mode",
    "PARK_TYPE": "Parking method",
    "CUTOFF": "Battery cut-off",
    "PARK_TIME": "Parking time limit",
    "RADAR": "Radar sensitivity",
    "PARK_ALARM": "Parking alarm",
    "LANE": "Lane departure",
    "FRONT_COLLISION": "Forward collision",
    "VEHICLE_START": "Vehicle ahead starts",
    "GREEN_LIGHT": "Green light",
    "REAR_COLLISION": "Rear collision",
    "LANE_SENSITIVITY": "Lane sensitivity",
    "WARNING_LED": "Warning LED",
    "CAR_TYPE": "Vehicle type",
    "DRIVE_IMPACT": "Driving impacts",
    "PARK_IMPACT": "Parking impacts",
    "FRONT_MOTION": "Front motion",
    "REAR_MOTION": "Rear motion",
    "EVENT_SOUND": "Event sound",
    "VOICE_GUIDE": "Voice guidance",
    "BRIGHTNESS": "Brightness",
    "SCREEN_OFF": "Screen off",
    "VOLUME": "Volume",
}

# Rows that open a page or a question of their own.
PAGES = {
    "FRONT_CALIBRATION": "Calibrate front camera",
    "REAR_CALIBRATION": "Calibrate rear camera",
    "DRIVE_LEVELS": "Driving impact levels",
    "PARK_LEVELS": "Parking impact levels",
    "DATE_TIME": "Date and time",
    "INFORMATION": "Firmware version",
    "RESET": "Reset all settings",
    "FORMAT": "Format the card",
    "FISHEYE_VIEW": "360° view",
}

# Titles that differ from their row, or have none.
TITLES = {
    "FRONT_CALIBRATION": "Line on bonnet edge",
    "FRONT_CENTRE": "Line on lane centre",
    "REAR_CALIBRATION": "Aim rear camera",
    "DRIVE_LEVELS": "Driving levels",
    "PARK_LEVELS": "Parking levels",
    "WARNING_SOUND": "Warning sound",
}

# A value is one text, or (beside its row, on its page). "High" is one picture for brightness and volume.
_SWITCH = {"OFF": "Off", "ON": "On"}
_LEVELS = {"LOW": "Low", "NORMAL": "Normal", "HIGH": "High"}
_WARNING = {
    "OFF": "Off",
    "SILENT": ("Picture", "Picture only"),
    "TONE": ("Tone", "Picture and tone"),
    "VOICE": ("Voice", "Picture and voice"),
}
VALUES = {
    "SWITCH": _SWITCH,
    "RESOLUTION": {"QHD": ("1440p", "2560 × 1440"), "FHD": ("1080p", "1920 × 1080")},
    "QUALITY": _LEVELS,
    "OVERWRITE": {
        "ALL": ("All", "Oldest files of every kind"),
        "KEEP_EVENTS": ("Keep events", "Keep events and manual files"),
        "OFF": ("Off", "Off: stop when full"),
    },
    "AUTO_PARK": _SWITCH,
    "PARK_TYPE": {
        "MOTION": ("Motion", "Motion detection"),
        "TIMELAPSE": "Time-lapse",
        "IMPACT": "Impact only",
        "RADAR_TIMELAPSE": ("Radar,\ntime-lapse", "Radar, time-lapse"),
        "RADAR_CONTINUOUS": ("Radar,\ncontinuous", "Radar, continuous"),
        "RADAR_MOTION": ("Radar,\nmotion", "Radar, motion detection"),
    },
    "CUTOFF": {  # for a 12 V and for a 24 V vehicle
        "11V5": "11.5 / 23.5 V",
        "11V7": "11.7 / 23.7 V",
        "11V9": "11.9 / 23.9 V",
        "12V1": "12.1 / 24.1 V",
        "12V3": "12.3 / 24.3 V",
        "NEVER": ("Never", "Never: may drain the battery"),
    },
    "PARK_TIME": {
        "1H": "1 hour",
        "2H": "2 hours",
        "3H": "3 hours",
        "6H": "6 hours",
        "12H": "12 hours",
        "18H": "18 hours",
        "NEVER": "No limit",
    },
    "RADAR": _LEVELS,
    "WARNING": _WARNING,
    "REAR_WARNING": _WARNING | {
        "TONE_EVENT": ("Tone,\nsave event", "Tone, and save an event"),
        "VOICE_EVENT": ("Voice,\nsave event", "Voice, and save an event"),
    },
    "IMPACT": {"OFF": "Off", "ON": ("On", "On: save an event")},
    "MOTION": {"OFF": "Off"} | {name: (level, f"{level} sensitivity") for name, level in _LEVELS.items()},
    "BRIGHTNESS": _LEVELS,
    "SCREEN_OFF": {
        "NEVER": "Never",
        "10S": ("10 s", "After 10 seconds"),
        "30S": ("30 s", "After 30 seconds"),
        "1MIN": ("1 min", "After 1 minute"),
        "3MIN": ("3 min", "After 3 minutes"),
    },
    "VOICE_GUIDE": _SWITCH,
    "VOLUME": {"MUTE": "Mute"} | _LEVELS,
}
MEMORY_CHOICES = {"DRIVE": "Mostly driving", "EVENT": "Mostly events", "PARK": "Mostly parking",
                  "DRIVE_ONLY": "Driving only"}

PROMPTS = {"CAR_TYPE": "Which is your vehicle?", "REAR_CALIBRATION": "Put the red cross on the horizon"}
AXES = {"X": "X  front and back", "Y": "Y  side to side", "Z": "Z  up and down"}
LEVELS_ADVICE = "A jolt above the level\nsaves an event.\nLower is more sensitive."
DATE_FIELDS = ("Year", "Month", "Day", "Hour", "Minute", "Second")
FISHEYE_TABS = {"MOVE": "Move", "MODE": "Mode", "SAVE": "Save", "CANCEL": "Cancel"}

# ---- Playback ----

LIST_TABS = {"DRIVE": "Drive", "EVENT": "Event", "MANUAL": "Manual"}
THUMBNAILS = {"ERROR": "No preview", "LOADING": "Loading"}

# ---- Spare pictures ----

SPARE = {
    "SCREEN_OFF": "Screen off", "FORMAT": "Format", "PLAY": "Play", "BACK": "Back", "SETTINGS": "Settings",
    "WARNINGS": "Warnings", "VEHICLE": "Vehicle", "MANUAL": "Manual", "SCREEN": "Screen", "CLOCK": "Clock",
    "EVENT": "Events", "SOUND": "Sound", "RECORD": "Recording", "INFORMATION": "About", "ALERTS": "Alerts",
    "HELP": "Help", "GUIDE": "Guide", "HELP_ENGLISH": "Help", "GUIDE_ENGLISH": "Guide", "RESET": "Reset",
    "TOUCH": "Touch", "DELETE_CHECK": "Missing files", "CHANGE_CHECK": "Changed files", "YES": "Yes", "NO": "No",
    "RECORDINGS": "Recordings", "HORIZON": "Horizon", "BONNET": "Bonnet", "REAR_BONNET": "Boot",
}

# ---- Speech, by the name of its file. Short, because the controller cuts some off after two seconds. ----

SPEECH = {
    "start_system": "Camera on.",
    "turn_off": "Switching off.",
    "system_reset": "Restarting.",
    "init_system": "Resetting.",
    "system_error": "System error.",
    "setting_change": "Settings changed.",
    "rtc_check": "Please set the clock.",
    "safe_drive": "Drive safely.",
    "play_mode": "Playback.",
    "high_temp": "Too hot. Switching off.",
    "lcd_protect": "Too hot. Screen off.",
    "battary_cut": "Vehicle battery low. Switching off.",
    "factory": "Factory test.",
    "factory_kor": "Speaker test.",
    # Recording
    "start_drive": "Recording.",
    "start_record": "Recording started.",
    "stop_record": "Recording stopped.",
    "start_manual": "Manual recording started.",
    "during_manual": "Manual recording is running.",
    "end_manual": "Manual recording saved.",
    "gsensor_event": "Impact detected.",
    "voice_on": "Microphone on.",
    "voice_off": "Microphone off.",
    # Parking
    "start_park": "Parking recording started.",
    "park_mode": "Parking mode.",
    "park_mode_off": "Parking mode off.",
    "park_motion": "Parking with motion detection.",
    "park_timelapse": "Parking with time-lapse.",
    "park_shock": "Parking with impact detection.",
    "park_motion_off": "Motion detection ended.",
    "park_timelaps_off": "Time-lapse ended.",
    "park_shock_off": "Impact detection ended.",
    "on_autopark": "Automatic parking mode on.",
    "off_autopark": "Automatic parking mode off.",
    "reset_for_park": "Restarting for parking.",
    "reset_for_drive": "Restarting for driving.",
    "park_event": "An event was recorded while parked.",
    "park_mode_event": "Events were recorded while parked.",
    "motion_event_1": "Motion was recorded while parked.",
    "timelapse_event_1": "An impact was recorded during time-lapse.",
    # The card
    "no_sd": "No memory card.",
    "not_support": "Card not supported.",
    "sd_error": "Memory card error.",
    "primary_error": "First card error.",
    "secondary_error": "Second card error.",
    "sd_reverse": "Please swap the two cards.",
    "need_format": "The card needs formatting.",
    "format_alarm": "It is time to format the card.",
    "sd_format_request": "Format the card?",
    "sd_format": "Formatting the card.",
    "sd_format_complete": "Card formatted.",
    "sd_format_fail": "Formatting failed.",
    "sd_folder_full": "Drive folder full.",
    "sd_event_folder_full": "Event folder full.",
    # Cameras and GPS
    "front_error": "Front camera fault.",
    "rear_error": "Rear camera fault.",
    "rear_connect": "Rear camera connected.",
    "rear_disconnect": "Rear camera disconnected.",
    "no_rear": "No rear camera.",
    "check_rear": "Please check the rear camera.",
    "with_rear": "Recording front and rear.",
    "gps_connect": "GPS connected.",
    "gps_disconnect": "GPS disconnected.",
    "gps_activate": "GPS position found.",
    # Driver assistance
    "fcws": "Collision ahead!",
    "rcws": "Vehicle behind!",
    "ldws": "Leaving lane.",
    "stop_go": "Vehicle ahead is moving.",
    "traffic": "Green light.",
    "hour_02": "You have driven for two hours. Take a break.",
    "hour_04": "You have driven for four hours. Take a break.",
    "hour_06": "You have driven for six hours. Take a break.",
    **{f"clock_{hour:02}": f"It is {hour} o'clock." for hour in range(1, 13)},
    # Speaker and Wi-Fi
    "speaker_on": "Speaker on.",
    "speaker_off": "Speaker off.",
    **{f"spk_{step}": f"Volume {step}." for step in range(5)},
    "wifi_on": "Wi-Fi on.",
    "wifi_off": "Wi-Fi off.",
    "wifi_init": "Wi-Fi reset.",
    "wifi_app_connect": "Phone connected.",
    "wifi_app_disconnect": "Phone disconnected.",
    "wifi_app_timeout": "The phone did not answer.",
    # Firmware
    "upgrade": "Updating. Keep the power on.",
    "upgrade_progress": "Still updating.",
    "upgrade_ok": "Update complete.",
    "upgrade_fail": "Update failed.",
    "complete_reboot": "Update complete.",
}
