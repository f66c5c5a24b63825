"""Reads the way that tunes are written down. Time is counted in eighth notes.

A line of notes:  "D5 r F#5:2 Bb4:.5 | ..."  is note and octave (or r, a rest), then the length.
Chords:           "Dm | Gm A7 | ..."  where chords in one bar share it equally.
A pattern is one bar of even steps, repeated under the chords:
    R, T, F, O    the bass on the root, third, fifth or octave
    1 to 6        a note of the chord, counted upwards
    x             the whole chord
    - and .       hold, and rest
A drum pattern is one bar too: X is a strong beat, x a light one.
"""

import re
from collections import namedtuple

Event = namedtuple("Event", "start length key accent", defaults=[1.0])

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "dim": (0, 3, 6),
}
LOWEST_BASS = 38
LOWEST_CHORD = 54


def _split_pitch(text):
    letter, sign, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", text).groups()
    return STEPS[letter] + {"#": 1, "b": -1, "": 0}[sign], rest


def _at_or_above(lowest, step):
    return lowest + (step - lowest) % 12


def read_notes(text, bar_length=None):
    events, now = [], 0
    for bar in text.split("|"):
        bar_start = now
        for token in bar.split():
            name, _, length = token.partition(":")
            length = float(length or 1)
            if name != "r":
                step, octave = _split_pitch(name)
                events.append(Event(now, length, step + 12 * (int(octave) + 1)))
            now += length
        if bar_length and now - bar_start != bar_length:
            raise ValueError(f"the bar '{bar.strip()}' is not {bar_length} eighths long")
    return events


def _chord_keys(chord, symbol):
    root, kind = _split_pitch(chord)
    steps = CHORDS[kind]
    if symbol in "RTFO":
        bass = _at_or_above(LOWEST_BASS, root)
        fifth = _at_or_above(LOWEST_BASS - 2, root + steps[2])
        return [{"R": bass, "T": bass + steps[1], "F": fifth, "O": bass + 12}[symbol]]
    # Keeping every chord within the same octave makes its voices move by small steps.
    close = sorted(_at_or_above(LOWEST_CHORD, root + step) for step in steps)
    return close if symbol == "x" else [(close + [key + 12 for key in close])[int(symbol) - 1]]


def read_pattern(pattern, chords, bar_length):
    symbols = pattern.replace(" ", "")
    step = bar_length / len(symbols)
    events = []
    for bar, names in enumerate(part.split() for part in chords.split("|")):
        for stroke in re.finditer(r"[^.-]-*", symbols):
            chord = names[stroke.start() * len(names) // len(symbols)]
            start = bar * bar_length + stroke.start() * step
            for key in _chord_keys(chord, stroke[0][0]):
                events.append(Event(start, len(stroke[0]) * step, key))
    return events


def read_drum(pattern, key, bars, bar_length):
    symbols = pattern.replace(" ", "")
    step = bar_length / len(symbols)
    return [
        Event(index * step, step, key, 1.0 if symbol == "X" else 0.72)
        for index, symbol in enumerate(symbols * bars)
        if symbol != "."
    ]
