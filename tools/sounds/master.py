"""Brings a sound to its level in play and writes the file."""

import io
import subprocess

import numpy as np
import soundfile

import dsp
from catalogue import LATE, ROLES
from meter import loudness, seam

# Leaves room for the overshoot of the encoder.
FILE_CEILING = dsp.gain(-2)
# A sharp sound is left quieter than its role rather than squashed by more than this.
MOST_LIMITING = dsp.gain(6)


def soften(sound, loops):
    """Takes off rumble and the harshest highs, and closes the ends of a sound that plays once."""

    def response(hertz):
        return 1 / np.hypot(1, (45 / hertz) ** 2 + (hertz / 12000) ** 3)

    if loops:
        return dsp.shape_spectrum(sound, response)
    sound = dsp.trim(dsp.shape_spectrum(dsp.chain(0.05, sound, 0.05), response))
    # The encoder smears a sharp start backwards, so it is given a moment of silence to smear into.
    return dsp.chain(0.006, dsp.fade(sound, 0.001))


def master(entry, sound):
    target, peak = ROLES[entry.role]
    ceiling = min(dsp.gain(peak) / entry.speaker_gain, FILE_CEILING)
    sound = dsp.unit(soften(sound, entry.loops))
    drive, mastered = 1, sound
    # Limiting costs loudness, so close in on the target.
    for _ in range(8):
        drive *= dsp.gain(target - loudness(entry.in_play(mastered)))
        drive = min(drive, ceiling * MOST_LIMITING)
        mastered = dsp.limit(sound * drive, ceiling, entry.loops)
    return dsp.chain(LATE[entry.name], mastered) if entry.name in LATE else mastered


def _encode(entry, sound):
    pcm = np.round(sound * 32767).astype("<i2")
    channels, quality = (2, 2.5) if entry.is_tune else (1, 6)
    # A fixed stream serial keeps the file the same from run to run.
    command = f"oggenc -Q -r -C {channels} -R {dsp.RATE} -q {quality} --serial 1 -".split()
    return subprocess.run(command, input=pcm.tobytes(), stdout=subprocess.PIPE, check=True).stdout


def _encode_loop(entry, sound):
    """Coding noise differs on the two sides of the join, so move the join until they agree."""
    tries = []
    for shift in range(0, dsp.samples(0.02), 37):
        data = _encode(entry, np.roll(sound, shift, axis=0))
        tries.append((seam(soundfile.read(io.BytesIO(data))[0]), data))
        if tries[-1][0] < 1:
            break
    return min(tries)[1]


def write(entry, sound):
    entry.path.write_bytes((_encode_loop if entry.loops else _encode)(entry, sound))
