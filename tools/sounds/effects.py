"""The sounds of things."""

import numpy as np

import dsp
from cast import PIMSY
from catalogue import recipe
from dsp import chain, curve, fade, loop, mix, noise, reverb, unit

from foley import (
    BELL, METAL, WOOD, bubble, bubbles, burst, crackle, creak, glide, knock, latch, ring, scatter,
    smack, whoosh,
)  # fmt: skip
from throat import vowel

# Touching and carrying


@recipe("ClickSound")
def pick_up(rng):
    return reverb(mix((0, 0.5 * knock(rng, 900, 0.008)), (0.005, bubble(560, 0.9))))


@recipe("DropSound")
def fly_back(rng):
    spring = 330 * 2 ** (np.linspace(0.6, -0.3, 16) + 0.12 * (-1) ** np.arange(16))
    boing = glide(spring, 0.4, (1, 0.6, 0.3, 0), (1, 0.4, 0.2))
    return reverb(mix((0, 0.5 * knock(rng, 260)), (0.01, boing)))


@recipe("MouseOver")
def hover(rng):
    return reverb(mix((0, ring(BELL, 1175, 0.02)), (0, 0.2 * burst(rng, 1500, 4000, 0.003))))


@recipe("lipBtnw")
def lipstick_button(rng):
    return reverb(mix((0, smack(rng, 700)), (0.07, 0.6 * ring(BELL, 1568, 0.05))))


@recipe("SwishOne")
def swish(rng):
    air = whoosh(rng, 0.36, [500, 2400, 900])
    return reverb(air + 0.4 * whoosh(rng, 0.36, [300, 700, 350], octaves=0.2))


@recipe("SwishTwo")
def wand_swish(rng):
    there, back = whoosh(rng, 0.22, [900, 3200]), whoosh(rng, 0.34, [3600, 2200, 800], octaves=0.3)
    return reverb(mix((0, 0.7 * there), (0.15, back)), 0.4, 0.2)


@recipe("ThrowSound")
def throw(rng):
    whistle = glide([600, 1250, 1100], 0.28, (0, 1, 0.6, 0))
    return reverb(mix((0, whoosh(rng, 0.2, [700, 2000, 1500])), (0.04, 0.25 * whistle)))


# Doors


def door_opens(rng, seconds, rates, hertz):
    hinge = creak(rng, seconds, rates, hertz)
    air = whoosh(rng, seconds, [250, 500, 300])
    return reverb(
        mix((0, 0.8 * latch(rng, hertz * 2.6)), (0.09, hinge), (0.09, 0.2 * air)), 0.4, 0.2
    )


def door_shuts(rng, hertz, decay):
    air = whoosh(rng, 0.12, [300, 600], (0, 0.4, 1, 0))
    thud = mix((0, knock(rng, hertz, decay)), (0, 0.7 * burst(rng, 150, 900, decay * 0.7)))
    return reverb(
        mix((0, 0.2 * air), (0.09, thud), (0.11, 0.4 * latch(rng, hertz * 9))), 0.45, 0.25
    )


recipe("DoorSound")(lambda rng: door_opens(rng, 0.5, [70, 130, 90], 480))
recipe("DoorSound1")(lambda rng: door_opens(rng, 0.6, [90, 210, 330, 280], 560))
recipe("DoorSound2")(lambda rng: door_opens(rng, 0.55, [260, 180, 220, 60], 420))
recipe("WelcomeDoor")(lambda rng: door_opens(rng, 1.1, [25, 60, 150, 120, 290, 200], 380))
recipe("DoorClose")(lambda rng: door_shuts(rng, 150, 0.05))
recipe("DoorClose1")(lambda rng: door_shuts(rng, 185, 0.04))


@recipe("DoorPunch")
def door_bangs(rng):
    bang = mix((0, knock(rng, 125, 0.07)), (0, 0.8 * burst(rng, 200, 1400, 0.035)))
    rattles = [(0.1 + 0.07 * n, 0.4 * 0.65**n * knock(rng, 300 + 15 * n, 0.02)) for n in range(4)]
    return reverb(mix((0, bang), *rattles), 0.5, 0.25)


@recipe("SlideDoor")
def door_slides(rng):
    rollers = creak(rng, 0.62, [18, 42, 48, 26], 250)
    rub = whoosh(rng, 0.62, [500, 1200, 900], (0.2, 1, 1, 0.3, 0), 0.9)
    return reverb(mix((0, 0.6 * rollers), (0, 0.4 * rub), (0.6, knock(rng, 210))))


@recipe("nockSound")
def knock_knock(rng):
    knocks = [(0, knock(rng, 235)), (0.15, 0.8 * knock(rng, 225)), (0.3, 0.95 * knock(rng, 240))]
    return reverb(mix(*knocks), 0.3, 0.2)


@recipe("PimsyEnter")
def box_stirs(rng):
    bumps = [(0, 170), (0.14, 210), (0.25, 180), (0.7, 160), (0.82, 220), (0.92, 190), (1.0, 230)]
    lid = [(start, rng.uniform(0.6, 1) * knock(rng, hertz, 0.035)) for start, hertz in bumps]
    hasp = [(start + 0.03, 0.15 * ring(METAL, 1300, 0.02)) for start, _ in bumps]
    return loop(reverb(mix(*lid, *hasp, (0.33, 0.4 * creak(rng, 0.33, [50, 140], 450)))), 1.5)


# Play and crafts


@recipe("ClapSound")
def applause(rng):
    """Four children, each with their own hands and their own tempo."""
    claps = []
    for hertz, count in [(900, 9), (1250, 10), (1600, 11), (1050, 12)]:
        first = rng.uniform(0, 0.15)
        for n in range(count):
            cup = 0.6 * burst(rng, hertz * 0.75, hertz * rng.uniform(1.1, 1.4), 0.011)
            clap = mix((0, 0.35 * burst(rng, 1200, 5000, 0.005)), (0.002, cup))
            claps.append(
                (first + n * 2.4 / count + rng.uniform(0, 0.025), rng.uniform(0.6, 1) * clap)
            )
    return loop(reverb(mix(*claps), 0.45, 0.45), 2.4)


@recipe("BallSound")
def bat_and_ball(rng):
    rubber = glide([420, 250, 230], 0.13, (1, 0.4, 0.1, 0), (1, 0.3))
    return reverb(mix((0, knock(rng, 620, 0.014)), (0, 0.9 * rubber)), 0.15)


@recipe("ChutkiSound")
def finger_snap(rng):
    snap = mix((0, burst(rng, 1700, 3400, 0.009)), (0, 0.6 * ring(WOOD, 1150, 0.022)))
    return reverb(mix((0, 0.1 * burst(rng, 800, 2500, 0.006)), (0.02, snap)), 0.35, 0.35)


@recipe("ScissorSound")
def scissors(rng):
    def snip(hertz):
        blades = whoosh(rng, 0.11, [2400, 5200], (0.1, 0.6, 1, 0), 0.4)
        paper = crackle(rng, 0.09, 14, 1500, 4000)
        return mix((0, 0.6 * blades), (0.01, 0.4 * paper), (0.1, 0.8 * ring(METAL, hertz, 0.014)))

    snips = [(0.27 * n, snip(hertz)) for n, hertz in enumerate([1900, 2050, 1850, 2000])]
    return loop(reverb(mix(*snips)), 1.08)


@recipe("glueSound")
def glue(rng):
    squeeze = creak(rng, 0.17, [110, 60, 35], 520)
    wet = bubbles(rng, 0.15, 9, 500, 1500)
    return reverb(mix((0, 0.7 * squeeze), (0.02, 0.5 * wet), (0.17, smack(rng, 480))), 0.15)


@recipe("PhotoSound")
def camera(rng):
    def shutter(hertz):
        return mix((0, burst(rng, 1500, 6000, 0.009)), (0, 0.7 * ring(METAL, hertz, 0.009)))

    motor = creak(rng, 0.22, [260, 380, 360], 1000)
    return reverb(mix((0, 0.8 * shutter(1700)), (0.08, shutter(1150)), (0.18, 0.25 * motor)))


@recipe("BaloonBlow")
def balloon_fills(rng):
    def stroke(hertz):
        air = whoosh(rng, 0.27, [hertz, hertz * 1.7], (0.1, 1, 0.8, 0), 0.7)
        return mix((0, air), (0.05, 0.3 * creak(rng, 0.2, [hertz / 3, hertz / 2], hertz)))

    return loop(reverb(mix((0, stroke(800)), (0.3, stroke(1000)), (0.6, stroke(1250)))), 0.92)


@recipe("PopSound")
def balloon_pops(rng):
    body = glide([700, 260, 200], 0.08, (1, 0.3, 0))
    return reverb(mix((0, body), (0, 0.8 * burst(rng, 600, 3500, 0.012))), 0.3, 0.25)


@recipe("BalloonBlast")
def balloon_bursts(rng):
    bang = mix((0, burst(rng, 250, 2500, 0.03)), (0, glide([380, 150, 110], 0.14, (1, 0.3, 0))))
    rubber = fade(creak(rng, 0.35, [90, 55, 22], 400), 0.02, 0.2)
    return reverb(mix((0, bang), (0.08, 0.35 * rubber)), 0.45, 0.25)


@recipe("CarFallSound")
def toy_car_falls(rng):
    whistle = glide([1500, 1150, 600], 0.35, (0, 1, 1, 0.2), (1, 0.1))
    bounces = [(0.35, 1, 420), (0.52, 0.6, 520), (0.63, 0.4, 470), (0.7, 0.25, 560)]
    clatter = [(start, force * knock(rng, hertz, 0.02)) for start, force, hertz in bounces]
    return reverb(mix((0, 0.25 * whistle), *clatter))


@recipe("DustbinSound")
def dustbin(rng):
    lid = [(0.22 + 0.08 * n, 0.5 * 0.6**n * ring(METAL, 520, 0.04)) for n in range(4)]
    paper = crackle(rng, 0.12, 16, 1500, 4500)
    return reverb(mix((0, 0.4 * paper), (0.1, ring(METAL, 240, 0.08)), *lid))


# Mouths


@recipe("KissSound")
def kiss(rng):
    hum = unit(vowel(rng, PIMSY, "m m", 0.17, [0, 3]))
    release = unit(vowel(rng, PIMSY, "oo ah ah", 0.2, [6, 5, 1]))
    return reverb(mix((0, 0.3 * hum), (0.17, smack(rng, 1500)), (0.2, 0.45 * release)))


@recipe("LollipopSound")
def licks(rng):
    def lick(hertz):
        tongue = whoosh(rng, 0.24, [hertz, hertz * 2.4], (0, 1, 0.8, 0), 0.3)
        wet = bubbles(rng, 0.2, 7, 1200, 2600)
        return mix((0, 0.6 * tongue), (0.02, 0.2 * wet), (0.24, smack(rng, hertz)))

    pleased = unit(vowel(rng, PIMSY, "m m", 0.26, [1, 4, 0]))
    return loop(reverb(mix((0, lick(800)), (0.38, lick(950)), (0.74, 0.3 * pleased))), 1.1)


@recipe("SlurpSound")
def slurp(rng):
    suck = whoosh(rng, 0.36, [700, 1200, 2600], (0, 1, 1, 0.8, 0), 0.3)
    suck *= 1 + 0.7 * np.sin(dsp.phase(curve([26, 44], 0.36)))
    wet = bubbles(rng, 0.32, 16, 700, 2200)
    return reverb(mix((0, 0.6 * suck), (0.02, 0.35 * wet), (0.42, 0.7 * bubble(260, 1.0))))


@recipe("EatSound")
def munch(rng):
    def bite(step):
        crumbs = crackle(rng, 0.11, 26, 900, 4200)
        hum = unit(vowel(rng, PIMSY, "m uh m", 0.14, [step, step - 2]))
        return mix((0, crumbs), (0, 0.4 * burst(rng, 200, 700, 0.02)), (0.08, 0.25 * hum))

    return loop(
        reverb(mix(*[(0.25 * n, bite(step)) for n, step in enumerate([1, -1, 2, -2])])), 1.0
    )


@recipe("SmellSound")
def sniff_sniff(rng):
    sniffs = [whoosh(rng, s, [1800, 3200], (0, 0.6, 1, 0), 0.45) for s in (0.1, 0.11)]
    sigh = unit(vowel(rng, PIMSY, "m m", 0.2, [0, 4, 2]))
    return reverb(chain(0.8 * sniffs[0], 0.04, sniffs[1], 0.03, 0.3 * sigh), 0.15)


# The witch's kitchen


@recipe("FireSound")
def fire(rng):
    flames = noise(rng, 6, 90, 500) * (1 + 0.3 * np.sin(2 * np.pi * dsp.times(6) / 1.5))
    snaps = scatter(rng, 6, 11, lambda: knock(rng, rng.uniform(700, 1500), 0.004))
    sparks = mix((0, 0.7 * crackle(rng, 6, 130, 1200, 5000)), (0, 0.6 * snaps))
    return 0.3 * flames + 0.03 * noise(rng, 6, 1500, 5000) + loop(reverb(sparks), 6)


@recipe("BoilSound")
def cauldron(rng):
    broth = mix((0, bubbles(rng, 5, 38, 170, 420)), (0, 0.3 * bubbles(rng, 5, 90, 450, 1200)))
    return loop(reverb(broth, 0.3, 0.25), 5) + 0.08 * noise(rng, 5, 100, 450)


@recipe("MixingSound")
def stirring(rng):
    def turn(hertz):
        slosh = whoosh(rng, 0.7, [350, 900, 400])
        wet = bubbles(rng, 0.55, 12, 300, 900)
        return mix((0, 0.7 * slosh), (0.08, 0.5 * wet), (0.5, 0.3 * ring(METAL, hertz, 0.04)))

    return loop(reverb(mix((0, turn(700)), (0.65, turn(640)))), 1.3)


@recipe("LiquidPour")
def pouring(rng):
    stream = loop(bubbles(rng, 1.4, 150, 800, 3200), 1.4)
    return (
        stream
        + 0.25 * noise(rng, 1.4, 1500, 5000)
        + 0.5 * loop(bubbles(rng, 1.4, 9, 350, 600), 1.4)
    )


@recipe("JuiceDropSound")
def water_from_a_jug(rng):
    glugs = [(0.15 * n, bubble(rng.uniform(270, 380), 0.9)) for n in range(10)]
    drops = bubbles(rng, 1.5, 45, 650, 1900)
    return loop(reverb(mix(*glugs, (0, 0.55 * drops)), 0.3, 0.2), 1.5) + 0.1 * noise(
        rng, 1.5, 700, 3000
    )


@recipe("ColorPour")
def colour_from_a_bottle(rng):
    glugs = [(0.085 * n, bubble(330 * 1.16**n, 0.6)) for n in range(5)]
    return reverb(mix(*glugs, (0.03, 0.3 * whoosh(rng, 0.45, [1500, 4000], octaves=0.8))), 0.15)


@recipe("BatSound")
def bats(rng):
    def squeak():
        return glide(
            rng.uniform(0.85, 1.15) * np.array([2300, 3100, 2100]), 0.06, (0, 1, 0), (1, 0.15)
        )

    wings = scatter(rng, 1.15, 17, lambda: whoosh(rng, 0.07, [900, 400], (0, 1, 0.3, 0), 0.8))
    flock = mix((0, wings), (0.08, 0.3 * scatter(rng, 0.95, 7, squeak)))
    return reverb(fade(flock, 0.05, 0.35), 0.35, 0.2)
