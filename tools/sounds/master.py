"""Brings a sound to its level in play and writes the file."""

import subprocess

import numpy as np
from scipy import ndimage

import dsp
from catalogue import ROLES
from meter import loudness

# Leaves room for the overshoot of the encoder.
FILE_CEILING = dsp.gain(-1.8)
# A sharp sound is left quieter than its role rather than squashed by more than this.
MOST_LIMITING = dsp.gain(7)


def limit(sound, ceiling, loops):
    """A look-ahead limiter: the gain is already down when the peak comes."""
    mode = "wrap" if loops else "nearest"
    width = dsp.samples(0.012) | 1
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    gains = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), 2 * width + 1, mode=mode)
    for _ in range(2):
        gains = ndimage.uniform_filter1d(gains, width, mode=mode)
    return (sound.T * gains).T


def soften(sound, loops):
    """Takes off rumble and the harshest highs, and closes the ends of a sound that plays once."""

    def response(hertz):
        return 1 / np.hypot(1, (45 / hertz) ** 2 + (hertz / 12000) ** 3)

    if loops:
        return dsp.shape_spectrum(sound, response)
    return dsp.fade(dsp.trim(dsp.shape_spectrum(dsp.chain(0.05, sound, 0.05), response)), 0.001)


def master(entry, sound):
    target, peak = ROLES[entry.role]
    ceiling = min(dsp.gain(peak) / entry.speaker_gain, FILE_CEILING)
    sound = dsp.unit(soften(sound, entry.loops))
    drive, mastered = 1, sound
    # Limiting costs loudness, so close in on the target.
    for _ in range(5):
        drive *= dsp.gain(target - loudness(entry.in_play(mastered)))
        drive = min(drive, ceiling * MOST_LIMITING)
        mastered = limit(sound * drive, ceiling, entry.loops)
    return mastered


def write(entry, sound):
    pcm = np.round(sound * 32767).astype("<i2")
    channels, quality = (2, 2) if entry.is_tune else (1, 5)
    # A fixed stream serial keeps the file the same from run to run.
    command = f"oggenc -Q -r -C {channels} -R {dsp.RATE} -q {quality} --serial 1 - -o".split()
    subprocess.run([*command, entry.path], input=pcm.tobytes(), check=True)
