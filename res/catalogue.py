"""Which files the programs ask for, read from the lists that they are compiled with."""

import re
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent

# Under /mnt/blackbox.
RESOURCES = Path("res/orvantis_320x240")
UPGRADE = Path("upgrade")


def pictures():
    """The file of each picture, by its name and in the order of the ids."""
    folders = {"RESOURCE": RESOURCES / "img", "UPGRADE": UPGRADE}
    return {name: folders[folder] / file for name, folder, file in _rows("ui/core/images.def")}


def sounds():
    """The file of each sound, by its name."""
    folders = {"kSoundFolder": RESOURCES / "wav", "kUpgradeFolder": UPGRADE}
    return {name: folders[folder] / f"{file}.wav" for name, folder, file in _rows("controller/src/sounds.def")}


def _rows(source):
    return re.findall(r'^\w+\(\d+, (\w+), (\w+), "(.+)"\)', (SOURCES / source).read_text(), re.MULTILINE)
