"""Wordless voice: vowels taken from the speaking voice, sung at any pitch with any breath."""

import functools

import numpy as np
from scipy import ndimage, signal

import dsp
from speech import festival

# sound: (a word that holds it, its phone there)
SOURCES = {
    "ah": ("spa", "aa"),
    "a": ("bad", "ae"),
    "eh": ("bed", "eh"),
    "ee": ("bead", "iy"),
    "ih": ("bid", "ih"),
    "oh": ("law", "ao"),
    "oo": ("pool", "uw"),
    "uh": ("bud", "ah"),
    "m": ("hum", "m"),
}
FFT_SIZE = 4096
HERTZ = np.fft.rfftfreq(FFT_SIZE, 1 / dsp.RATE)
HIGHEST_HARMONIC = 7000


@functools.cache
def _tract(vowel):
    """The vowel's filter as a complex log spectrum, which blends smoothly into another's."""
    word, name = SOURCES[vowel]
    sound, phones = festival(word)
    phone = next(phone for phone in phones if phone.name == name)
    edge = (phone.end - phone.start) * 0.2
    steady = sound[dsp.samples(phone.start + edge) : dsp.samples(phone.end - edge)]
    power = signal.welch(steady, nperseg=1024, nfft=FFT_SIZE)[1]
    # Smoothing over one harmonic's width leaves the throat and loses the speaker's pitch.
    power = ndimage.gaussian_filter1d(ndimage.uniform_filter1d(power, 17), 3)
    power = power / power.sum() * (1 + (HERTZ / 1500) ** 2) ** 0.6
    # A hum is nearly all fundamental, which a phone's speaker cannot play.
    power *= 0.12 + 0.88 / (1 + (520 / np.maximum(HERTZ, 1)) ** 4)
    cepstrum = np.fft.irfft(0.5 * np.log(power + 1e-10))
    cepstrum[1 : FFT_SIZE // 2] *= 2
    cepstrum[FFT_SIZE // 2 + 1 :] = 0
    return np.fft.rfft(cepstrum)


def _blend(vowels, seconds):
    """Each vowel's filter, and its share at every sample."""
    names = vowels.split()
    return [(_tract(n), dsp.curve(row, seconds)) for n, row in zip(names, np.eye(len(names)))]


def _air(rng, voice, vowels, seconds):
    total = 0
    for tract, share in _blend(vowels, seconds):

        def response(hertz, tract=tract):
            level = np.exp(np.interp(hertz / voice.formants, HERTZ, tract.real))
            return level / (1 + (900 / hertz) ** 2)

        air = dsp.shape_spectrum(rng.normal(size=len(share)), response)
        total = total + share * air / dsp.rms(air)
    return total


def breath(rng, voice, vowels, seconds, swell=(0.3, 1, 0.5)):
    """Air through the open mouth: an h, a gasp or a sigh."""
    air = _air(rng, voice, vowels, seconds) * dsp.curve(swell, seconds)
    return dsp.fade(air, seconds / 4, seconds / 4)


def vowel(rng, voice, vowels, seconds, melody, swell=(1, 1, 0.6), shake=0, growl=0):
    """Glides through `vowels` and through the semitones of `melody`.

    `shake` is a tremble in semitones; `growl` from 0 to 1 roughens the tone.
    """
    tremble = np.sin(dsp.phase(6.5 + dsp.wander(rng, seconds, 4)))
    semitones = dsp.curve(melody, seconds) + (shake + voice.quaver) * tremble
    semitones += 0.15 * dsp.wander(rng, seconds, 14) + 0.12 * dsp.wander(rng, seconds, 120)
    pitch = voice.hertz * 2 ** (semitones / 12)
    cycle = dsp.phase(pitch)
    blend = _blend(vowels, seconds)
    tone = np.zeros(len(pitch))
    for harmonic in range(1, int(HIGHEST_HARMONIC / pitch.min())):
        hertz = harmonic * pitch
        level = sum(share * np.interp(hertz / voice.formants, HERTZ, t) for t, share in blend)
        tone += np.exp(level + 1j * harmonic * cycle).real / (1 + (hertz / 6000) ** 8)
    # A harmonic that crosses a formant jumps out; a real throat evens that away.
    tone /= np.sqrt(ndimage.gaussian_filter1d(tone**2, dsp.samples(0.008)))
    tone = dsp.disperse(tone)
    tone *= 1 + growl * np.sin(cycle / 3) + 0.06 * dsp.wander(rng, seconds, 60)
    air = _air(rng, voice, vowels, seconds) * (1 + 0.6 * np.cos(cycle))
    tone += 0.6 * voice.breath * air
    tone *= dsp.curve(swell, seconds) * (1 + 0.2 * min(shake, 1) * tremble)
    return dsp.fade(tone, 0.016, min(0.07, seconds / 2))


def puff(rng, voice, vowels, seconds, melody, **manner):
    """A vowel that starts with an h, the unit of every laugh and sob."""
    air = breath(rng, voice, vowels.split()[0], 0.06 + seconds * 0.8, (0.7, 1, 0.4, 0.4))
    return dsp.mix((0, 0.2 * air), (0.04, vowel(rng, voice, vowels, seconds, melody, **manner)))


def laugh(rng, voice, vowels, steps, rate):
    """One breath of laughter: a puff on each semitone of `steps`, slowing as the air runs out."""
    puffs, start = [], 0
    for index, step in enumerate(steps):
        spent = index / len(steps)
        gap = (0.92 + 0.2 * spent + rng.uniform(-0.04, 0.04)) / rate
        seconds = gap * (1.05 if index == len(steps) - 1 else 0.62)
        arch = [step, step + 1, step - 0.5, step - 2.5]
        sound = puff(rng, voice, vowels, seconds, arch, swell=(0.8, 1, 0.6, 0.3))
        puffs.append((start, sound * (1 - 0.35 * spent) * rng.uniform(0.88, 1)))
        start += gap
    return dsp.mix(*puffs)
