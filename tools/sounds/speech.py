"""Spoken words: Festival says them, and Praat gives them a character's throat and melody."""

import functools
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy as np
import soundfile
from scipy import ndimage

import dsp
from catalogue import HERE

SHORTEST_VOWEL = 0.09

Phone = namedtuple("Phone", "name start end")


def is_vowel(phone):
    return phone.name[0] in "aeiou"


@functools.cache
def festival(text):
    """The source voice's plain reading of `text`, and where its phones lie."""
    with tempfile.TemporaryDirectory() as folder:
        script = f"""(begin (voice_cmu_us_slt_arctic_hts)
            (set! line (SynthText "{text}"))
            (utt.save.wave line "{folder}/plain.wav" 'riff)
            (utt.save.segs line "{folder}/phones"))"""
        subprocess.run(["festival", "--batch", script], check=True)
        sound, rate = soundfile.read(f"{folder}/plain.wav")
        rows = [row.split() for row in Path(folder, "phones").read_text().splitlines()[1:]]
    ends = [float(row[0]) for row in rows]
    phones = [Phone(row[2], start, end) for row, start, end in zip(rows, [0, *ends], ends)]
    sound = dsp.resample(sound, rate)
    # The pauses at either end hold stray ticks, which would make the line start late.
    first, last = dsp.samples(phones[1].start - 0.02), dsp.samples(phones[-2].end + 0.06)
    words = dsp.fade(sound[first:last], 0.01, 0.04)
    return np.pad(words, (first, dsp.samples(0.1))), phones


def _write_tier(folder, kind, points, seconds):
    numbers = "\n".join(f"{time} {value}" for time, value in points)
    header = f'"ooTextFile"\n"{kind}"\n0 {seconds} {len(points)}\n'
    Path(folder, f"line.{kind}").write_text(f"{header}{numbers}\n")


def _pitch_points(voice, vowels, melody):
    syllables = [[float(step) for step in part.split()] for part in melody.split("/")]
    if len(syllables) != len(vowels):
        raise ValueError(f"melody '{melody}' needs {len(vowels)} syllables")
    knots, steps = [], []
    for vowel, syllable in zip(vowels, syllables):
        knots += list(np.linspace(vowel.start + 0.01, vowel.end - 0.01, max(2, len(syllable))))
        # Nobody holds a spoken note dead level.
        steps += syllable if len(syllable) > 1 else [syllable[0] + 0.3, syllable[0] - 0.3]
    grid = np.arange(0, knots[-1] + 0.3, 0.005)
    semitones = np.interp(grid, knots, steps) * voice.lilt
    semitones = np.convolve(np.pad(semitones, 4, "edge"), np.hanning(9) / 4, "valid")
    semitones += (voice.quaver + 0.08) * np.sin(2 * np.pi * 7.5 * grid)
    return zip(grid, voice.hertz * 2 ** (semitones / 12))


def _length_points(voice, vowels, hold):
    """Small children are spoken to slowly: no vowel is swallowed, and the last may linger."""
    for vowel in vowels:
        by = max(voice.pace, SHORTEST_VOWEL / (vowel.end - vowel.start))
        by *= hold if vowel is vowels[-1] else 1
        yield from [(vowel.start + 0.001, voice.pace), (vowel.start + 0.008, by)]
        yield from [(vowel.end - 0.008, by), (vowel.end - 0.001, voice.pace)]


def _presence(hertz):
    lift = 1 + 1 / (1 + (2200 / hertz) ** 2)
    less_boom = 1 - 0.4 / (1 + (hertz / 450) ** 4)
    less_hiss = 1 - 0.55 / (1 + (6500 / hertz) ** 6)
    return lift * less_boom * less_hiss / (1 + (70 / hertz) ** 4)


def _polish(sound):
    """The source voice is dull and uneven; this carries it over the music on a small speaker."""
    sound = dsp.shape_spectrum(dsp.fade(sound, 0.05, 0.05), _presence)
    sound = dsp.unit(dsp.disperse(sound))
    level = np.sqrt(ndimage.gaussian_filter1d(sound**2, dsp.samples(0.025)))
    sound /= np.maximum(level, level.max() * dsp.gain(-12)) ** 0.5
    return dsp.unit(dsp.fade(dsp.trim(sound, -42), 0.004, 0.03))


def say(voice, text, melody, hold=1.0):
    """`melody` gives semitones for each syllable, as in "0 / 4 6 1"; `hold` draws out the last."""
    plain, phones = festival(text)
    vowels = [phone for phone in phones if is_vowel(phone)]
    # Praat works on the sped-up sound, so times shrink and lengths must grow to match.
    speed = voice.formants
    pitches = [(time / speed, hertz) for time, hertz in _pitch_points(voice, vowels, melody)]
    lengths = [(time / speed, by * speed) for time, by in _length_points(voice, vowels, hold)]
    seconds = len(plain) / dsp.RATE / speed
    with tempfile.TemporaryDirectory() as folder:
        soundfile.write(f"{folder}/plain.wav", 0.9 * dsp.unit(plain), dsp.RATE)
        _write_tier(folder, "PitchTier", pitches, seconds)
        _write_tier(folder, "DurationTier", lengths, seconds)
        command = ["praat_nogui", "--no-pref-files", "--run", HERE / "speech.praat"]
        subprocess.run([*command, folder, str(speed)], check=True)
        voiced, _ = soundfile.read(f"{folder}/voiced.wav")
    return _polish(voiced)
