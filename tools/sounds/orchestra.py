"""Plays notes on the General MIDI sound font."""

import subprocess
import tempfile
from collections import namedtuple

import mido
import numpy as np

import dsp

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT = 3

PROGRAMS = {
    "piano": 0, "electric piano": 4, "harpsichord": 6, "clavinet": 7, "celesta": 8,
    "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "organ": 16, "accordion": 21, "guitar": 24, "muted guitar": 28, "double bass": 32,
    "electric bass": 33, "synth bass": 38, "pizzicato": 45, "harp": 46, "strings": 48,
    "trumpet": 56, "trombone": 57, "tuba": 58, "muted trumpet": 59, "horn": 60,
    "brass": 61, "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73,
    "ocarina": 79, "square lead": 80, "steel drum": 114,
    "drums": 0,
}  # fmt: skip

DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "open hat": 46, "ride": 51,
    "tambourine": 54, "bongo": 60, "conga": 63, "low conga": 64, "shaker": 70, "block": 76,
    "low block": 77, "triangle": 81,
}  # fmt: skip

Note = namedtuple("Note", "start seconds key velocity")


def _midi(instrument, notes):
    channel = 9 if instrument == "drums" else 0
    events = [(0, mido.Message("program_change", channel=channel, program=PROGRAMS[instrument]))]
    for note in notes:
        on = mido.Message("note_on", channel=channel, note=note.key, velocity=note.velocity)
        events += [(note.start, on), (note.start + note.seconds, on.copy(velocity=0))]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT, mido.MetaMessage("end_of_track")))
    # At MIDI's default tempo this makes a tick one millisecond.
    song = mido.MidiFile(ticks_per_beat=500)
    ticks = np.diff([round(time * 1000) for time, _ in events], prepend=0)
    song.add_track().extend(message.copy(time=int(t)) for (_, message), t in zip(events, ticks))
    return song


def play(instrument, notes):
    """Dry and mono: placing and reverb are the mixer's business."""
    with tempfile.TemporaryDirectory() as folder:
        _midi(instrument, notes).save(f"{folder}/part.mid")
        options = f"-niq -R 0 -C 0 -g 0.5 -r {dsp.RATE} -T raw -O float".split()
        options += ["-o", "synth.dynamic-sample-loading=1", "-F", f"{folder}/part.raw"]
        subprocess.run(["fluidsynth", *options, SOUND_FONT, f"{folder}/part.mid"], check=True)
        return (
            np.fromfile(f"{folder}/part.raw", np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
        )
