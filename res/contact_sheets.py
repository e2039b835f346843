#!/usr/bin/python3
"""Lays the generated pictures out on sheets, each under its id, for a look at all of them.

    res/contact_sheets.py build/blackbox /tmp/sheets
"""

import sys
from pathlib import Path

from PIL import Image, ImageDraw

import catalogue

WIDTH, HEIGHT = 1640, 1300
GAP, CAPTION, NARROWEST = 6, 11, 24
BACKDROP = (96, 104, 88, 255)  # in no picture, so that edges and transparency show


def rows(root):
    """Lists of (x, id, picture) that each fill the width of a sheet."""
    row, x = [], GAP
    for picture_id, file in enumerate(catalogue.pictures().values()):
        picture = Image.open(root / file).convert("RGBA")
        if x + picture.width > WIDTH:
            yield row
            row, x = [], GAP
        row.append((x, picture_id, picture))
        x += max(picture.width, NARROWEST) + GAP
    yield row


def sheets(root):
    sheet, y = Image.new("RGBA", (WIDTH, HEIGHT), BACKDROP), 0
    for row in rows(root):
        height = CAPTION + max(picture.height for _, _, picture in row) + GAP
        if y + height > HEIGHT:
            yield sheet
            sheet, y = Image.new("RGBA", (WIDTH, HEIGHT), BACKDROP), 0
        for x, picture_id, picture in row:
            ImageDraw.Draw(sheet).text((x, y), str(picture_id))
            sheet.alpha_composite(picture, (x, y + CAPTION))
        y += height
    yield sheet


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    root, folder = map(Path, sys.argv[1:])
    folder.mkdir(parents=True, exist_ok=True)
    for number, sheet in enumerate(sheets(root), start=1):
        sheet.save(folder / f"sheet{number}.png")


if __name__ == "__main__":
    main()
