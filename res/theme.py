"""The look of the panel: white on near black, blue for the focus, yellow for the name of a key.

Red, amber and green are kept for what has happened, so that their colour alone tells a driver how much it matters.
"""

from pathlib import Path

CLEAR = (0, 0, 0, 0)  # the video shows through
SCRIM = (8, 10, 14, 216)  # the video shows through dimly
BAR = (0, 0, 0)  # the programs fill their bars with black themselves
PAGE = (18, 22, 29)
CARD = (38, 45, 57)
RULE = (58, 67, 82)
FOCUS = (14, 99, 226)

TEXT = (255, 255, 255)
MUTED = (184, 194, 208)
DISABLED = (98, 108, 124)
KEY = (255, 214, 92)

INFO = (104, 178, 255)
GOOD = (62, 208, 124)
CAUTION = (255, 176, 32)
DANGER = (255, 84, 76)
ALARM = (204, 24, 24)  # a red that white text can stand on

# Heights of type, in pixels.
HEADLINE, LABEL, BODY, SMALL, HINT = 22, 18, 15, 13, 11

_FONTS = Path("/usr/share/fonts/truetype")
TEXT_FACE = _FONTS / "nanum/NanumBarunGothicBold.ttf"
PANEL_FACE = _FONTS / "nanum/NanumBarunGothic.ttf"  # what dashview writes with; it has Hangul
FIXED_FACE = _FONTS / "nanum/NanumGothicCodingBold.ttf"  # changing figures keep their place
ICON_FACE = _FONTS / "material-design-icons-iconfont/MaterialIcons-Regular.ttf"
ICON_NAMES = Path("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss")
