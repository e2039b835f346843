"""What the programs rely on in the generated files, which lie in the folder given as the argument."""

import sys
import unittest
import wave
from pathlib import Path

from PIL import Image

import catalogue
import theme
from canvas import Box, Canvas, DoesNotFit

ROOT = Path(sys.argv.pop())
COLOUR_KEY = (1, 2, 3, 255)
OVER_THE_VIDEO = ("WARNING_", "EVENT_", "GSENSOR_", "PROMPT_", "BUTTON_CAR", "BUTTON_SUV", "GUIDE_")


class Resources(unittest.TestCase):
    def test_every_picture_fits_the_panel_and_leaves_no_hole_in_a_page(self):
        pictures = catalogue.pictures()
        self.assertEqual(len(pictures), 1140)
        for name, file in pictures.items():
            with self.subTest(name), Image.open(ROOT / file) as picture:
                self.assertTrue(picture.width <= 320 and picture.height <= 240)
                colours = {colour for _, colour in picture.getcolors(320 * 240)}
                self.assertNotIn(COLOUR_KEY, colours)
                if not name.startswith(OVER_THE_VIDEO):
                    self.assertLessEqual({alpha for *_, alpha in colours}, {0, 255})

    def test_every_sound_has_the_speakers_format_and_ends_before_it_is_cut_off(self):
        longest = {"SD_ERROR": 2, "PARK_MODE_OFF": 2, "PARK_MODE": 3}  # seconds
        sounds = catalogue.sounds()
        self.assertEqual(len(sounds), 124)
        self.assertLessEqual(longest.keys(), sounds.keys())
        for name, file in sounds.items():
            with self.subTest(name), wave.open(str(ROOT / file)) as sound:
                self.assertEqual(sound.getparams()[:3], (1, 2, 16000))
                self.assertTrue(0 < sound.getnframes() / 16000 <= longest.get(name, 4))

    def test_a_text_that_does_not_fit_is_refused(self):
        canvas = Canvas(100, 100, theme.PAGE)
        line, overhanging = Box(0, 30, 100, 24), Box(50, 30, 100, 24)
        canvas.text(line, "Fits", theme.LABEL)
        for box, text in [(line, "Unbreakablelongword"), (line, "Wraps to two lines"), (overhanging, "Edge")]:
            with self.subTest(text), self.assertRaises(DoesNotFit):
                canvas.text(box, text, theme.LABEL)
        with self.assertRaises(DoesNotFit):
            canvas.hints(line, [{"MODE": "previous", "MENU": "next"}])


if __name__ == "__main__":
    unittest.main()
