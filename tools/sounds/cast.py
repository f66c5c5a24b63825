"""What makes each character's voice their own."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Voice:
    hertz: float  # resting pitch
    formants: float  # above 1 is a smaller throat than the source voice's
    lilt: float = 1  # scales every rise and fall
    pace: float = 1  # above 1 is slower
    breath: float = 0.1
    quaver: float = 0  # semitones of wobble


PIMSY = Voice(hertz=285, formants=1.07, pace=1.05, breath=0.1)
JASMINE = Voice(hertz=255, formants=1.04, lilt=1.15, breath=0.16)
AKITO = Voice(hertz=268, formants=0.99, lilt=0.75, pace=0.97, breath=0.06)
LIAM = Voice(hertz=228, formants=1.02, lilt=0.9, pace=1.02, breath=0.08)
JAKE = Voice(hertz=203, formants=0.97, lilt=1.1, pace=1.05, breath=0.2)
TEACHER = Voice(hertz=182, formants=0.98, pace=1.1, breath=0.12)
WITCH = Voice(hertz=215, formants=1.08, lilt=1.3, pace=1.1, breath=0.2, quaver=0.8)
DOOR_MAN = Voice(hertz=104, formants=0.84, pace=1.1)
BALLOON_MAN = Voice(hertz=126, formants=0.88, lilt=1.2)
GHOST = Voice(hertz=300, formants=0.95, breath=0.3, quaver=0.9)
MUMMY = Voice(hertz=112, formants=0.8, breath=0.2, quaver=0.4)
