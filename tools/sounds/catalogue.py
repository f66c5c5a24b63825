"""The list of library sounds, and how loud each is meant to be in play."""

from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOUNDS_DIR = HERE.parents[1] / "assets" / "sounds"

VOLUME = 0.8
# What OpenAL Soft gives each of two speakers from a centred mono source.
CENTRE_GAIN = 0.596

# role: (loudness in LUFS, highest peak in dB), both as heard at the game's usual volume
ROLES = {
    "tune": (-21, -11),
    "voice": (-14.5, -8),  # a line spoken alone
    "chorus": (-16, -10),  # a voice that is sometimes one of three, or goes on and on
    "group": (-18, -12),  # laughs and squeals, up to five at once
    "mood": (-18, -11),  # heard again and again while a child waits
    "effect": (-19, -9),
    "tap": (-21, -8),  # so short that it meters lower than it sounds
    "quiet": (-28, -13),
}


@dataclass(frozen=True)
class Entry:
    name: str
    factor: float
    loops: bool
    role: str

    @property
    def path(self):
        return SOUNDS_DIR / f"{self.name}.ogg"

    @property
    def is_tune(self):
        return self.role == "tune"

    @property
    def speaker_gain(self):
        """From the file to one speaker."""
        return VOLUME * self.factor * (1 if self.is_tune else CENTRE_GAIN)

    def in_play(self, sound):
        """The two channels that the player hears."""
        return self.speaker_gain * (sound if self.is_tune else sound[:, None].repeat(2, axis=1))


def _read():
    for line in (HERE / "catalogue.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            name, factor, plays, role = line.split()
            yield name, Entry(name, float(factor), plays == "loop", role)


CATALOGUE = dict(_read())

# name: function from a random generator to a signal
RECIPES = {}


def recipe(name):
    def register(function):
        if name not in CATALOGUE or name in RECIPES:
            raise ValueError(f"{name} is not in catalogue.txt, or has two recipes")
        RECIPES[name] = function
        return function

    return register
