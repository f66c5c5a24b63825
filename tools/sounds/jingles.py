"""Musical effects: rewards, magic and entrances."""

import dsp
from catalogue import recipe
from dsp import fade, loop, mix, reverb, unit
from foley import burst, creak, glide, knock, scatter, twinkle, whoosh
from notation import read_notes
from orchestra import Note, play

STARS = [1568, 1760, 2093, 2349, 2637, 3136, 3520]


def phrase(instrument, text, step):
    """Plays a line of notes, `step` seconds to the eighth."""
    notes = [Note(e.start * step, e.length * step * 0.92, e.key, 92) for e in read_notes(text)]
    return unit(play(instrument, notes))


def within(seconds, sound):
    """Damps the ringing so that the jingle is over in time."""
    return fade(sound[: dsp.samples(seconds)], 0.001, seconds * 0.4)


@recipe("SelectionSound")
def accepted(rng):
    chime = mix(
        (0, phrase("marimba", "G5 C6:3", 0.08)), (0.08, 0.5 * phrase("celesta", "E6:3", 0.08))
    )
    return within(0.55, reverb(chime))


@recipe("ErrorSound1")
def not_that(rng):
    notes = "C5:2 G4:3"
    both = mix((0, phrase("marimba", notes, 0.08)), (0, 0.5 * phrase("clarinet", notes, 0.08)))
    return within(0.6, reverb(both))


@recipe("LevelUp")
def fanfare(rng):
    tune, step = "G4 C5 E5 G5:2 E5 A5:2 B5:2 C6:7", 0.1
    band = mix(
        (0, phrase("trumpet", tune, step)),
        (0, 0.5 * phrase("glockenspiel", tune, step)),
        (0, 0.5 * phrase("horn", "r:3 E4:3 F4:2 G4:2 G4:7", step)),
        (0, 0.4 * phrase("horn", "r:3 C4:3 C4:2 D4:2 E4:7", step)),
        (0, 0.6 * phrase("tuba", "r:3 C3:3 F2:2 G2:2 C3:7", step)),
        (1.0, 0.25 * twinkle(rng, 0.7, 12, STARS)),
    )
    return within(2.4, reverb(band, 1.0, 0.25))


@recipe("AppearSound")
def here_i_am(rng):
    run = phrase("harp", "C5 E5 G5 A5 C6:4", 0.045)
    ping = phrase("celesta", "E6:4", 0.06)
    air = whoosh(rng, 0.25, [700, 3000])
    return within(0.8, reverb(mix((0, run), (0.2, 0.6 * ping), (0, 0.2 * air)), 0.5, 0.2))


@recipe("SurpriseSound")
def a_present(rng):
    layers = mix(
        (0, 0.3 * glide([450, 600, 1200], 0.16, (0.3, 1, 0), (1, 0.2))),
        (0.13, phrase("xylophone", "A5:2 D6:5", 0.06)),
        (0.13, 0.7 * phrase("brass", "F#4:2 A4:6", 0.06)),
        (0.25, 0.3 * twinkle(rng, 0.35, 6, [2349, 2960, 3520])),
    )
    return within(1.0, reverb(layers, 0.6, 0.2))


@recipe("TitleSound")
def title_rises(rng):
    layers = mix(
        (0, phrase("harp", "A3 C4 E4 G4 A4 C5 E5 G5 A5 C6 E6:6", 0.04)),
        (0, 0.3 * whoosh(rng, 0.6, [400, 1500, 5000])),
        (0.42, 0.5 * phrase("vibraphone", "A5:8", 0.1)),
    )
    return within(1.4, reverb(layers, 0.8, 0.25))


@recipe("SparkleSound")
def sparkle(rng):
    layers = mix(
        (0, phrase("celesta", "E7 C7 A6 D7 G6 C7 A6:3", 0.07)),
        (0.05, 0.6 * twinkle(rng, 0.8, 18, STARS)),
        (0, 0.08 * whoosh(rng, 0.9, [7000, 5000], (0, 1, 0.4, 0))),
    )
    return within(1.3, reverb(layers, 0.8, 0.3))


@recipe("MagicSound")
def spell(rng):
    run = phrase("celesta", "C5 D5 E5 F#5 G#5 A#5 C6 D6 E6 F#6 E6 D6 C6 A#5 G#5 F#5 E5 D5", 0.06)
    dust = twinkle(rng, 1.08, 14, [2093, 2349, 2637, 2960, 3322])
    return loop(reverb(mix((0, run), (0, 0.4 * dust)), 0.8, 0.3), 1.08)


@recipe("WitchEntry")
def broomstick(rng):
    wind = whoosh(rng, 1.6, [350, 1400, 700, 1800, 400], (0, 1, 0.6, 1, 0), 0.4)
    run = phrase("clarinet", "D4 F4 G#4 B4 D5 F5 G#5:3 F5 D5 B4 G#4 F4:2", 0.085)
    dust = twinkle(rng, 1.4, 8, [2349, 2794, 3322])
    return loop(reverb(mix((0, wind), (0, 0.4 * run), (0, 0.2 * dust)), 0.7, 0.25), 1.5)


@recipe("SpiderSound")
def spider_drops(rng):
    legs = scatter(rng, 0.8, 18, lambda: knock(rng, rng.uniform(1300, 2000), 0.004))
    steps = phrase("pizzicato", "A5 G#5 F5 E5 D5 C#5 Bb4 A4", 0.065)
    thread = glide([1300, 900, 500], 0.5, (0, 1, 0.7, 0))
    return loop(reverb(mix((0, steps), (0, 0.25 * legs), (0, 0.15 * thread))), 0.8)


@recipe("DJSound")
def record_scratch(rng):
    def scratch(seconds, speed):
        groove = creak(rng, seconds, [60, speed, 70], 700)
        return mix((0, groove), (0, 0.6 * whoosh(rng, seconds, [600, speed * 6, 700])))

    strokes = [
        (0, 0.12, 420),
        (0.125, 0.12, 300),
        (0.25, 0.22, 520),
        (0.625, 0.12, 360),
        (0.75, 0.2, 460),
    ]
    hands = [(start, 0.6 * scratch(seconds, speed)) for start, seconds, speed in strokes]
    kick = glide([160, 70, 55], 0.16, (1, 0.4, 0))
    return loop(reverb(mix(*hands, (0, kick), (0.5, 0.7 * burst(rng, 900, 5000, 0.03)))), 1.0)
