"""The screensaver's wallpapers: hills at dusk, each in its own hue, and dark enough for driving at night."""

import colorsys
import math
import random

from canvas import Box, Canvas, mix

from .widgets import HEIGHT, WIDTH

COUNT = 20
RIDGES = 4


def draw():
    return [landscape(hue=number / COUNT, chance=random.Random(number)) for number in range(COUNT)]


def landscape(hue, chance):
    night, glow = shade(hue + 0.08, 0.07), shade(hue, 0.42)
    canvas = Canvas(WIDTH, HEIGHT, night)
    for y in range(HEIGHT):
        canvas.fill(Box(0, y, WIDTH, 1), mix(night, glow, min(1, y / 170)))
    canvas.disc(Box(chance.uniform(30, 260), chance.uniform(24, 80), 30, 30), shade(hue, 0.85))
    for ridge in range(RIDGES):
        canvas.polygon(skyline(140 + 24 * ridge, chance), mix(glow, night, (ridge + 1.5) / (RIDGES + 0.5)))
    return canvas


def skyline(level, chance):
    waves = [(height, length, chance.uniform(0, math.tau)) for height, length in ((14, 60), (7, 27), (2, 11))]
    top = [(x, level + sum(height * math.sin(x / length + phase) for height, length, phase in waves))
           for x in range(WIDTH + 1)]
    return [*top, (WIDTH, HEIGHT), (0, HEIGHT)]


def shade(hue, lightness):
    return tuple(round(255 * part) for part in colorsys.hls_to_rgb(hue % 1, lightness, 0.45))
