"""Models of things that knock, creak, bubble and rustle. Each returns a peak near 1."""

import numpy as np
from scipy import signal

import dsp
from dsp import curve, fade, mix, noise, times, unit

# (frequency ratio, strength) of each way in which the thing rings
WOOD = [(1, 1), (1.58, 0.8), (2.31, 0.7), (3.4, 0.5), (4.9, 0.35), (7.1, 0.2)]
METAL = [(1, 1), (1.47, 0.7), (2.09, 0.8), (2.76, 0.5), (3.62, 0.4)]
BELL = [(1, 1), (2.76, 0.2), (5.4, 0.05)]


def ring(material, hertz, decay):
    t = times(decay * 7)
    modes = [
        strength * np.sin(2 * np.pi * hertz * ratio * t) * np.exp(-t * ratio**0.5 / decay)
        for ratio, strength in material
        if hertz * ratio < 14000
    ]
    return unit(fade(sum(modes), 0.0007, decay))


def burst(rng, low, high, decay):
    seconds = max(decay * 7, 0.02)
    return unit(
        fade(noise(rng, seconds, low, high) * np.exp(-times(seconds) / decay), 0.0005, 0.005)
    )


def knock(rng, hertz, decay=0.03):
    return unit(mix((0, ring(WOOD, hertz, decay)), (0, 0.4 * burst(rng, hertz * 2, 4000, 0.005))))


def glide(pitches, seconds, swell=(1, 0.6, 0), overtones=(1,)):
    cycle = dsp.phase(curve(pitches, seconds))
    tone = sum(strength * np.sin(n * cycle) for n, strength in enumerate(overtones, 1))
    return unit(fade(tone * curve(swell, seconds), 0.003, 0.01))


def bubble(hertz, rise=0.7):
    """A bubble rings higher as it nears the surface; small ones die sooner."""
    seconds = 0.025 + 45 / hertz
    return glide([hertz, hertz * (1 + rise)], seconds, (1, 0.5, 0.2, 0.07, 0))


def whoosh(rng, seconds, centres, swell=(0, 0.5, 1, 0.3, 0), octaves=0.55):
    return dsp.swept_noise(rng, seconds, centres, octaves) * curve(swell, seconds)


def creak(rng, seconds, rates, hertz):
    """A hinge sticks and slips `rates` times a second, and every slip rings the wood."""
    slips = dsp.phase(curve(rates, seconds) * (1 + 0.06 * dsp.wander(rng, seconds, 25)))
    pulses = np.diff(slips // (2 * np.pi), prepend=0) * (1 + 0.3 * dsp.wander(rng, seconds, 18))
    return unit(signal.fftconvolve(fade(pulses, 0.05, seconds / 3), ring(WOOD, hertz, 0.006)))


def latch(rng, hertz=1500):
    return mix(
        (0, 0.6 * ring(METAL, hertz, 0.008)),
        (0, 0.4 * burst(rng, 1500, 6000, 0.004)),
        (0.055, ring(METAL, hertz * 0.8, 0.012)),
    )


def scatter(rng, seconds, count, grain):
    """`count` calls of `grain`, spread unevenly over `seconds` with no long gap."""
    starts = (np.arange(count) + rng.uniform(0, 0.95, count)) * seconds / count
    return unit(mix(*[(start, rng.uniform(0.3, 1) * grain()) for start in starts]))


def bubbles(rng, seconds, count, low, high):
    def grain():
        return bubble(low * (high / low) ** rng.random(), rng.uniform(0.3, 0.9))

    return scatter(rng, seconds, count, grain)


def crackle(rng, seconds, count, low, high):
    def grain():
        centre = rng.uniform(low, high)
        return rng.random() * burst(rng, centre * 0.7, centre * 1.4, rng.uniform(0.001, 0.005))

    return scatter(rng, seconds, count, grain)


def twinkle(rng, seconds, count, notes):
    return scatter(rng, seconds, count, lambda: ring(BELL, rng.choice(notes), 0.09))


def smack(rng, hertz):
    """Wet lips parting."""
    return unit(mix((0, burst(rng, hertz, hertz * 3, 0.006)), (0.003, 0.7 * bubble(hertz))))
