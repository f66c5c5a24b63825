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
    "tune": (-22, -12.5),
    "voice": (-15, -8),  # a line spoken alone
    "chatter": (-17, -9),  # a voice that goes on and on, or is meant to startle
    "chorus": (-17.5, -11.3),  # a word that is sometimes said by three at once
    "group": (-20, -13),  # laughs, squeals and others that come up to five at once
    "mood": (-18.5, -10),  # heard again and again while a child waits
    "effect": (-19.5, -9.5),
    "tap": (-21.5, -9),  # so short that it meters lower than it sounds
    "quiet": (-28, -14),
}

# Seconds of silence before voices that the game starts on the same tick as others. Children do
# not speak in lockstep, and this way their loudest moments do not add up.
LATE = {
    "HelloSound1": 0.12,
    "HelloSound2": 0.24,
    "ThanksSound1": 0.12,
    "ThanksSound2": 0.24,
    "LiamOk": 0.1,
    "JasOk": 0.22,
    "LaughLiam": 0.08,
    "LaughJake": 0.14,
    "LaughAkito": 0.17,
    "TeacherLaugh": 0.22,
    "ShockSoundJake": 0.15,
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
