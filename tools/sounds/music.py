"""Performs and mixes the tunes in tunes/.

A tune names its `sections` (chords, melody and perhaps a counter-melody), its `grooves` (the
band's patterns) and its `form`: which section is played by which instruments over which groove.
"""

from collections import defaultdict

import numpy as np
import yaml

import dsp
from catalogue import HERE, recipe
from meter import loudness
from notation import read_drum, read_notes, read_pattern
from orchestra import DRUMS, Note, play

# job: (loudness against the lead, place from left -1 to right 1, share of its length a note sounds)
DESK = {
    "lead": (0, 0.1, 0.9),
    "double": (-8, -0.3, 0.9),
    "counter": (-6, -0.45, 0.95),
    "bass": (-4, 0, 0.85),
    "chords": (-6.5, -0.35, 0.7),
    "ripple": (-8, 0.5, 0.95),
    "pad": (-11, 0.3, 0.98),
    "drums": (-8, 0.15, 0.9),
}


def _instrument(text):
    """ "flute -1" is a flute an octave below the written notes."""
    name, _, last = text.rpartition(" ")
    return (name, 12 * int(last)) if last[0] in "+-" else (text, 0)


def _passage(tune, passage):
    """Yields (job, instrument, events) for one step of the form."""
    section, bar = tune["sections"][passage["play"]], tune["bar"]
    bars = section["chords"].count("|") + 1
    for job, line in (("lead", "melody"), ("double", "melody"), ("counter", "counter")):
        if job in passage:
            if section[line].count("|") + 1 != bars:
                raise ValueError(f"{tune['title']}: {passage['play']}'s {line} needs {bars} bars")
            yield job, passage[job], read_notes(section[line], bar)
    for job, part in tune["grooves"][passage["groove"]].items():
        if job == "drums":
            for drum, pattern in part.items():
                yield job, "drums", read_drum(pattern, DRUMS[drum], bars, bar)
        else:
            instrument, pattern = part
            yield job, instrument, read_pattern(pattern, section["chords"], bar)


def _seconds(tune, eighths):
    """Swing makes the first eighth of each pair the longer one."""
    pairs, within = divmod(eighths, 2)
    return (
        (pairs + np.interp(within, [0, 1, 2], [0, tune.get("swing", 0.5), 1])) * 60 / tune["tempo"]
    )


def _perform(rng, tune, event, offset, shift, gate):
    """Leans on the downbeat, swells over four bars and is never quite on time."""
    position, bar = offset + event.start, tune["bar"]
    start, end = _seconds(tune, position), _seconds(tune, position + event.length)
    stress = 8 if position % bar == 0 else -5 * (position % 2 != 0)
    phrase = 7 * np.sin(np.pi * (position / bar % 4) / 4)
    velocity = int(event.accent * (80 + stress + phrase + rng.uniform(-4, 4)))
    return Note(start + rng.uniform(0, 0.007), (end - start) * gate, event.key + shift, velocity)


def score(rng, tune):
    """The notes of each (job, instrument), and the tune's length in seconds."""
    parts, offset = defaultdict(list), 0
    for passage in tune["form"]:
        for job, text, events in _passage(tune, passage):
            instrument, shift = _instrument(text)
            gate = DESK[job][2]
            parts[job, instrument] += [_perform(rng, tune, e, offset, shift, gate) for e in events]
        offset += (tune["sections"][passage["play"]]["chords"].count("|") + 1) * tune["bar"]
    return parts, _seconds(tune, offset)


def _room_for_voices(hertz):
    """A wide dip of 3 dB where speech is understood."""
    return dsp.gain(-3 * np.exp(-0.5 * np.log2(hertz / 2600) ** 2))


def render(rng, tune):
    parts, seconds = score(rng, tune)
    layers = []
    for (job, instrument), notes in parts.items():
        level, place, _ = DESK[job]
        # The sound font's instruments differ widely in level, so each is set by the meter.
        stem = dsp.unit(play(instrument, notes))
        stem *= dsp.gain(level + tune.get("balance", {}).get(job, 0) - loudness(stem))
        # Taming a mallet or a drum here spares the whole band from ducking under it later.
        stem = dsp.limit(stem, dsp.gain(min(level + 14, 9)))
        angle = (place + 1) * np.pi / 4
        wet = 0.08 if job in ("bass", "drums") else 0.3
        sides = [
            side * dsp.reverb(stem, tune.get("hall", 1.2), wet, seed)
            for seed, side in enumerate((np.cos(angle), np.sin(angle)))
        ]
        layers.append((0, np.column_stack(sides)))
    return dsp.shape_spectrum(dsp.loop(dsp.mix(*layers), seconds), _room_for_voices)


for _path in sorted((HERE / "tunes").glob("*.yaml")):
    recipe(_path.stem)(lambda rng, path=_path: render(rng, yaml.safe_load(path.read_text())))
