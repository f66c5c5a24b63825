"""Voices without words: moods, laughs, frights and the friendly monsters."""

import dsp
from cast import AKITO, BALLOON_MAN, GHOST, JAKE, JASMINE, LIAM, MUMMY, PIMSY, TEACHER, WITCH
from catalogue import recipe
from dsp import chain, loop, mix, reverb
from speech import say
from throat import breath, laugh, puff, vowel


def wonder(rng, voice, vowels, melody):
    """The first sign of waiting: a questioning "hm?"."""
    return reverb(puff(rng, voice, vowels, 0.42, melody, swell=(0.7, 0.9, 1, 0.7)))


def fret(rng, voice, first, second):
    """The second sign: a worried "uh-oh"."""
    high = vowel(rng, voice, first, 0.17, [2, 3.5, 3])
    low = vowel(rng, voice, second, 0.42, [0.5, -1, -2, -2], shake=0.3)
    return reverb(chain(high, 0.07, low))


def sniffle(rng, voice):
    sniff = dsp.swept_noise(rng, 0.09, [2200 * voice.formants, 3400 * voice.formants], 0.4)
    sniff = dsp.fade(sniff, 0.04, 0.03)
    return chain(0.3 * sniff, 0.04, 0.4 * sniff[::-1])


def whimper(rng, voice, vowels, catches, top):
    """A few catches of the breath, then a long falling one."""
    parts = []
    for catch in range(catches):
        step = top - 0.6 * catch
        parts += [0.7 * puff(rng, voice, vowels, 0.12, [step - 1, step, step - 2]), 0.025]
    fall = [top - 1, top, top - 2.5, top - 5]
    return chain(*parts, puff(rng, voice, vowels, 0.5, fall, swell=(0.8, 1, 0.6, 0.3), shake=0.45))


def sob(rng, voice, vowels, catches, top):
    return reverb(chain(whimper(rng, voice, vowels, catches, top), 0.06, sniffle(rng, voice)))


def chuckle(rng, voice, vowels, steps, rate):
    return reverb(laugh(rng, voice, vowels, steps, rate))


def squeal(rng, voice, vowels, seconds, melody, shake=0.3):
    """A gasp and a cry: startled, but never a real scream."""
    gasp = 0.25 * breath(rng, voice, "ah", 0.1)
    return reverb(chain(gasp, vowel(rng, voice, vowels, seconds, melody, shake=shake)))


# name: (gesture, voice, the gesture's other arguments)
GESTURES = {
    "WatchSound": (wonder, PIMSY, "m uh uh", [0, -1, 1, 6]),
    "WatchSoundLiam": (wonder, LIAM, "uh uh", [-1, -1, 2, 6]),
    "WatchSoundJake": (wonder, JAKE, "ah uh m", [1, -1, 0, 5]),
    "WatchJas": (wonder, JASMINE, "oh oo", [2, -1, 1, 7]),
    "WatchSoundAkito": (wonder, AKITO, "eh eh", [-2, -1, 2, 4]),
    "TensedSound": (fret, PIMSY, "uh", "oh oo"),
    "TensedSoundLiam": (fret, LIAM, "ah", "oh oh oo"),
    "TensedSoundJake": (fret, JAKE, "uh", "oh m"),
    "TenseJas": (fret, JASMINE, "oh", "oo oo m"),
    "TensedSoundAkito": (fret, AKITO, "eh", "uh oh"),
    "SobbingSoundLiam": (sob, LIAM, "uh oo", 2, 5),
    "SobbingSoundJake": (sob, JAKE, "oh oo", 1, 5),
    "SobJas": (sob, JASMINE, "oo m", 3, 5),
    "SobbingSoundAkito": (sob, AKITO, "eh m", 2, 3),
    "LaughLiam": (chuckle, LIAM, "ah", [5, 8, 7, 5, 3, 2], 5.4),
    "LaughJake": (chuckle, JAKE, "uh oh", [7, 6, 5, 3, 1], 4.6),
    "LaughJas": (chuckle, JASMINE, "ee ih", [6, 9, 9, 7, 6, 4, 5], 6.5),
    "LaughAkito": (chuckle, AKITO, "eh", [3, 6, 4, 5, 2, 0], 6),
    "TeacherLaugh": (chuckle, TEACHER, "oh oo", [8, 9, 7, 5, 3], 4.9),
    "UnkleLaugh": (chuckle, BALLOON_MAN, "oh", [6, 5, 3, 0], 3.8),
    "PimsyExpressioneMirrorLaugh": (chuckle, PIMSY, "ee", [4, 7, 8, 6], 6.4),
    "PimsSurprise": (squeal, PIMSY, "oo oh oh oo", 0.6, [0, 6, 8, 4], 0),
    "ShockSound": (squeal, PIMSY, "ah oh", 0.26, [3, 8, 7], 0),
    "PimsyScare": (squeal, PIMSY, "ih ee ee", 0.45, [4, 10, 9, 6]),
    "BoyScaredOneLiam": (squeal, LIAM, "ah ah uh", 0.55, [4, 10, 8, 2]),
    "LiamScared": (squeal, LIAM, "oo oh ah oh oo", 0.85, [1, 7, 9, 6, 1], 0.9),
    "ShockSoundJake": (squeal, JAKE, "oo oh oh oo", 0.5, [2, 9, 7, 1]),
}

for _name, (_gesture, *_arguments) in GESTURES.items():
    recipe(_name)(lambda rng, gesture=_gesture, arguments=_arguments: gesture(rng, *arguments))


@recipe("LaughSound")
def pimsy_giggles(rng):
    gulp = 0.15 * breath(rng, PIMSY, "ih", 0.17)
    bouts = chain(
        laugh(rng, PIMSY, "eh a", [4, 7, 6, 4, 2], 5.8),
        gulp,
        0.85 * laugh(rng, PIMSY, "ih ee", [7, 8, 6, 5], 6.4),
        0.14,
        0.9 * laugh(rng, PIMSY, "a uh", [5, 6, 3, 1], 5.4),
    )
    return loop(reverb(bouts), len(bouts) / dsp.RATE + 0.25)


@recipe("sobbingSound")
def pimsy_sobs(rng):
    """Goes on until the child helps, so it is soft, varied and leaves long rests."""
    sobs = mix(
        (0, whimper(rng, PIMSY, "uh m", 2, 3)),
        (1.1, sniffle(rng, PIMSY)),
        (2.0, 0.7 * whimper(rng, PIMSY, "m m", 1, 2)),
        (3.5, 0.85 * whimper(rng, PIMSY, "oo m", 3, 4)),
        (4.8, 0.8 * sniffle(rng, PIMSY)),
    )
    return loop(reverb(sobs), 5.9)


@recipe("CrySound")
def pimsy_cries(rng):
    swell = (0.5, 1, 0.9, 0.7, 0.4)
    wails = mix(
        (0, vowel(rng, PIMSY, "oo a a a uh", 0.85, [1, 5, 5, 3, 0], swell, shake=0.4)),
        (0.9, 0.8 * whimper(rng, PIMSY, "a uh", 2, 4)),
        (1.9, 0.2 * breath(rng, PIMSY, "ih", 0.2)),
        (2.2, 0.9 * vowel(rng, PIMSY, "oo ah a uh m", 1.0, [2, 6, 4, 2, -1], swell, shake=0.5)),
        (3.35, sniffle(rng, PIMSY)),
    )
    return loop(reverb(wails), 4.0)


@recipe("AfraidSound")
def pimsy_shivers(rng):
    return reverb(vowel(rng, PIMSY, "oo oh oo oo", 0.8, [2, 5, 3, 4, 1], shake=1.2))


@recipe("PimsySkeletonScrry")
def pimsy_roars(rng):
    return reverb(vowel(rng, PIMSY, "oo a ah ah uh", 0.7, [-4, 1, 2, -1, -5], growl=0.5))


@recipe("ScaringPimsy")
def liam_boos(rng):
    return reverb(say(LIAM, "Boo!", "-2 4 3 -3", 2.0), 0.4, 0.15)


@recipe("TeaseSound1")
def pimsy_teases(rng):
    notes = [(5, 0.15), (5, 0.15), (2, 0.26), (7, 0.15), (4, 0.36)]
    song = [vowel(rng, PIMSY, "m ee a a a", seconds, [n - 1, n, n]) for n, seconds in notes]
    return loop(reverb(chain(*song)), 1.3)


@recipe("TeaseSound2")
def liam_teases(rng):
    notes = [(7, 0.2), (3, 0.2), (7, 0.2), (3, 0.2), (5, 0.4)]
    song = [vowel(rng, LIAM, "m eh eh ih", seconds, [n - 1, n, n]) for n, seconds in notes]
    return loop(reverb(chain(*song)), 1.45)


@recipe("CheerSound")
def children_cheer(rng):
    shouts = []
    for place, voice in enumerate([PIMSY, LIAM, JAKE, JASMINE, AKITO]):
        yay = vowel(rng, voice, "ee eh eh eh ee", rng.uniform(0.7, 0.9), [1, 6, 7, 6, 2])
        whoop = vowel(rng, voice, "oo oo oh oo", rng.uniform(0.5, 0.8), [2, 9, 8, 3])
        shouts += [(0.1 * place, yay), (0.95 + 0.2 * place, whoop)]
    return loop(reverb(mix(*shouts), 0.5, 0.2), 2.1)


@recipe("WitchLaugh")
def witch_cackles(rng):
    lead = vowel(rng, WITCH, "ee ee eh", 0.26, [5, 12, 14], growl=0.2)
    cackle = laugh(rng, WITCH, "eh a", [14, 13, 12, 10, 9, 7, 5], 7.6)
    return reverb(chain(lead, cackle), 0.45, 0.16)


def hoot(rng, seconds, melody, vowels="oo oo oh oo"):
    return vowel(rng, GHOST, vowels, seconds, melody, swell=(0.4, 1, 0.8, 1, 0.2))


@recipe("GhostSound")
def ghost_hoots(rng):
    hoots = chain(hoot(rng, 0.95, [-3, 4, 1, 5, -2]), hoot(rng, 0.7, [0, 6, 2, -3]))
    return loop(reverb(hoots, 0.9, 0.3), 1.85)


@recipe("GhostSound1")
def ghost_haunts(rng):
    hoots = chain(hoot(rng, 0.55, [-7, -2, -4]), hoot(rng, 1.3, [-6, 2, 3, -1, -8]))
    return loop(reverb(hoots, 1.1, 0.35), 2.1)


@recipe("GhostEntry")
def ghost_floats_in(rng):
    wind = dsp.fade(dsp.swept_noise(rng, 1.2, [400, 1100, 600], 0.35), 0.3, 0.6)
    return reverb(mix((0, 1.5 * wind), (0.15, hoot(rng, 0.95, [-8, -4, 2, 6]))), 0.5, 0.3)


@recipe("GhostScream")
def ghost_yelps(rng):
    return reverb(hoot(rng, 0.9, [-2, 9, 8, 3, -6], "oo ah ah oh oo"), 0.6, 0.25)


@recipe("mummySound")
def mummy_mumbles(rng):
    mumble = chain(
        vowel(rng, MUMMY, "m uh oh m", 0.6, [-1, 3, 1], growl=0.2),
        0.05,
        vowel(rng, MUMMY, "m oh m", 0.3, [2, 5, 3], growl=0.2),
        vowel(rng, MUMMY, "m ah oh oo m", 0.8, [3, 6, 1, -2], growl=0.3),
    )
    return loop(reverb(mumble, 0.4, 0.2), 2.0)


@recipe("MummyGrowling")
def mummy_yawns(rng):
    yawn = vowel(rng, MUMMY, "m oh ah ah oh m", 1.2, [-3, 2, 7, 4, -3], (0.4, 1, 1, 0.5), growl=0.6)
    return reverb(yawn, 0.4, 0.2)
