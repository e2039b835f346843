"""What the benchmarks share. They measure what scripts/test has built."""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"

FPS = 30

_missed = []


def fresh_dir(name):
    """An empty directory under build/bench/, which is kept for a look afterwards."""
    path = BUILD / "bench" / name
    shutil.rmtree(path, ignore_errors=True)
    path.mkdir(parents=True)
    return path


def simulate(board, scenario, *options):
    """Plays a scenario on the board in that directory, and returns its console."""
    command = [BUILD / "bin/dashsim", "--dir", board, "--headless", *map(str, options), "-"]
    subprocess.run(command, input=scenario, text=True, check=True, cwd=board)
    return (board / "console.log").read_text(errors="replace")


def usages(console, program):
    """What each `run usage PROGRAM` printed: time, cpu, wakeups, own_kb, peak_kb, threads, descriptors."""
    lines = re.findall(rf"usage {program} (.*)", console)
    return [SimpleNamespace(**{k: float(v) for k, v in re.findall(r"(\w+)=(\S+)", line)}) for line in lines]


def rate(first, last, field):
    """How much a field of two usages grew in a second."""
    return (getattr(last, field) - getattr(first, field)) / (last.time - first.time)


def measure(*command):
    """Runs a program of the host; gives its cpu seconds and its peak_kb."""
    child = subprocess.Popen(list(map(str, command)), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    _, status, used = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"{command[0]} failed")
    return SimpleNamespace(cpu=used.ru_utime + used.ru_stime, peak_kb=used.ru_maxrss)


def video_seconds(path):
    """How long a recording is; nothing when ffmpeg has a complaint about it."""
    command = ["ffprobe", "-v", "error", "-select_streams", "v", "-count_frames", "-of", "csv=p=0",
               "-show_entries", "stream=nb_read_frames", path]
    probe = subprocess.run(command, capture_output=True, text=True)
    return None if probe.returncode or probe.stderr else int(probe.stdout) / FPS


def report(what, value, at_most, unit=""):
    """Prints a figure beside its target."""
    met = value <= at_most
    print(f"{what:<62} {value:9.2f} {unit:<5} at most {at_most:<7g} {'ok' if met else 'MISSED'}", flush=True)
    if not met:
        _missed.append(what)


def finish():
    sys.exit(1 if _missed else 0)
