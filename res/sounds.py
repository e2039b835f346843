"""The sounds: tones for effects and warnings, and wording.SPEECH through espeak-ng. 16 kHz, 16 bits, mono."""

import io
import math
import subprocess
import wave
from array import array

from PIL import Image

import wording

RATE = 16000
PEAK = 0.8 * 32767
FADE = RATE * 4 // 1000  # samples at each end of a note, against clicks

# Pitches in Hz, high enough for a small speaker.
REST, G5, A5, C6, E6, G6, A6, C7 = 0, 784, 880, 1047, 1319, 1568, 1760, 2093

# (pitch, milliseconds). The more urgent a warning, the higher and faster it is.
TONES = {
    "WAV_BCSND": [(G6, 40)],
    "touch": [(C7, 30)],
    "alive": [(C6, 60)],
    "shutter": [(C7, 25), (REST, 50), (G6, 45)],
    "popup": [(C6, 110), (E6, 170)],
    "ring": [(E6, 110), (G6, 110), (C7, 240)],
    "power_off_ring": [(G6, 140), (E6, 140), (C6, 300)],
    "error": [(A5, 180), (REST, 50), (G5, 320)],
    "1KHz": [(1000, 1000)],
    "fcws_buzzer": [(C7, 80), (REST, 40)] * 6,
    "rcws_buzzer": [(A6, 110), (E6, 110)] * 3,
    "ldws_buzzer": [(E6, 140), (REST, 80)] * 3,
    "stopandgo_buzeer": [(C6, 160), (G6, 280)],
    "traffic_buzzer": [(C6, 130), (E6, 130), (G6, 260)],
}


def compose(name):
    """The samples of the file with this name."""
    if name in TONES:
        return [sample for pitch, milliseconds in TONES[name] for sample in note(pitch, milliseconds)]
    return speak(wording.SPEECH[name])


def write(path, samples):
    gain = PEAK / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array("h", [int(sample * gain) for sample in samples]))


def note(pitch, milliseconds):
    count = RATE * milliseconds // 1000
    return [math.sin(math.tau * pitch * i / RATE) * min(1, i / FADE, (count - i) / FADE) for i in range(count)]


def speak(phrase):
    command = ["espeak-ng", "-v", "en-us+f3", "-s", "160", "-z", "--stdout", phrase]  # -z: no pause at the end
    with wave.open(io.BytesIO(subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)) as file:
        return resample(array("h", file.readframes(file.getnframes())), file.getframerate())


def resample(samples, rate):
    """Pillow has the filter for it: the sound is a picture one pixel high."""
    row = Image.new("F", (len(samples), 1))
    row.putdata(samples)
    return list(row.resize((len(samples) * RATE // rate, 1), Image.Resampling.LANCZOS).getdata())
