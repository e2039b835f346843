#!/usr/bin/python3
"""Generates the camera's pictures, sounds or fonts under FOLDER, which stands for /mnt/blackbox.

wording.py has all that the camera writes and says, theme.py its colours and faces, pictures/ the drawing of each
picture, and sounds.py the tones. A file without a source, or a text that does not fit its place, fails the build.
"""

import argparse
import shutil
from pathlib import Path

import catalogue
import pictures
import sounds
import theme


def generate_pictures(root):
    files = catalogue.pictures()
    drawn = {}
    for name, canvas in pictures.draw_all():
        image = canvas.finish()
        if drawn.setdefault(files[name], image) != image:
            raise SystemExit(f"{name} differs from another picture that shares {files[name]}")
    missing = [name for name, file in files.items() if file not in drawn]
    if missing:
        raise SystemExit(f"Nothing draws {', '.join(missing)}")

    for number, canvas in enumerate(pictures.wallpapers.draw(), start=1):
        drawn[catalogue.RESOURCES / f"wallpaper/{number:02}.png"] = canvas.finish()
    for file, image in drawn.items():
        image.save(make_room(root / file))


def generate_sounds(root):
    for file in set(catalogue.sounds().values()):
        sounds.write(make_room(root / file), sounds.compose(file.stem))


def generate_fonts(root):
    for file, face in {"font.ttf": theme.PANEL_FACE, "osd.ttf": theme.FIXED_FACE}.items():
        shutil.copyfile(face, make_room(root / catalogue.RESOURCES / "font" / file))


def make_room(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def main():
    generators = {"pictures": generate_pictures, "sounds": generate_sounds, "fonts": generate_fonts}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kind", choices=generators)
    parser.add_argument("folder", type=Path)
    arguments = parser.parse_args()
    generators[arguments.kind](arguments.folder)


if __name__ == "__main__":
    main()
