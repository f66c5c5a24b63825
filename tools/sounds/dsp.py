"""Small signal-processing blocks. A signal is a float array, samples along its first axis."""

import numpy as np
from scipy import interpolate, ndimage, signal

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(ratio):
    return 20 * np.log10(np.maximum(ratio, 1e-9))


def rms(sound):
    return np.sqrt(np.mean(sound**2))


def unit(sound):
    """Scales to a peak of 1, so that the weights of layers mean what they say."""
    return sound / np.abs(sound).max()


def curve(points, seconds):
    """A smooth line through evenly spaced points, which never overshoots them."""
    points = np.atleast_1d(points).astype(float)
    if len(points) == 1:
        return np.full(samples(seconds), points[0])
    line = interpolate.PchipInterpolator(np.linspace(0, 1, len(points)), points)
    return line(np.linspace(0, 1, samples(seconds)))


def wander(rng, seconds, hertz):
    """A slow random line, mostly within -1 to 1."""
    return curve(rng.normal(0, 0.6, int(seconds * hertz) + 2), seconds)


def phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def fade(sound, attack=0.002, release=0.02):
    shape = np.ones(len(sound))
    rise, fall = (min(samples(edge), len(sound)) for edge in (attack, release))
    shape[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    shape[len(sound) - fall :] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return sound * shape


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "band", fs=RATE, output="sos"), sound)


def shape_spectrum(sound, response):
    """Filters by `response(hertz)` round the circle, so that a loop stays a loop."""
    weights = response(np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3))
    return np.fft.irfft((np.fft.rfft(sound, axis=0).T * weights).T, len(sound), axis=0)


def noise(rng, seconds, low, high):
    """A band of noise that loops by itself."""
    white = rng.normal(size=samples(seconds))
    return unit(shape_spectrum(white, lambda f: 1 / np.hypot(1, (low / f) ** 2 + (f / high) ** 2)))


def swept_noise(rng, seconds, centres, octaves=0.6):
    """Noise in a band whose centre glides through `centres`."""
    white = rng.normal(size=samples(seconds))
    hertz, moments, frames = signal.stft(white, RATE, nperseg=512, noverlap=384)
    centre = np.interp(moments, times(seconds), curve(np.log2(centres), seconds))
    distance = (np.log2(hertz + 1)[:, None] - centre) / octaves
    frames *= np.exp(-0.5 * distance**2)
    return unit(signal.istft(frames, RATE, nperseg=512, noverlap=384)[1][: len(white)])


def mix(*layers):
    """Adds up (start in seconds, sound) pairs."""
    length = max(samples(start) + len(sound) for start, sound in layers)
    total = np.zeros((length, *layers[0][1].shape[1:]))
    for start, sound in layers:
        total[samples(start) : samples(start) + len(sound)] += sound
    return total


def chain(*parts):
    """Joins sounds end to end; a number is a rest of that many seconds."""
    return np.concatenate([np.zeros(samples(p)) if np.isscalar(p) else p for p in parts])


def loop(sound, seconds):
    """Folds what rings past the end back onto the start, which leaves no seam."""
    folded = np.zeros((samples(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(folded)):
        lap = sound[start : start + len(folded)]
        folded[: len(lap)] += lap
    return folded


def reverb(sound, seconds=0.3, wet=0.12, seed=0):
    """Adds a soft room that dies away in `seconds`, its highs first."""
    rng = np.random.default_rng(seed)
    fall = gain(-60 * times(seconds) / seconds)
    room = noise(rng, seconds, 220, 2200) * fall + noise(rng, seconds, 2200, 6500) * fall**2
    room = fade(room, 0.01, 0.01)
    echoes = signal.fftconvolve(sound, room / np.linalg.norm(room))
    return mix((0, sound), (0.012, wet * echoes))


def disperse(sound):
    """Spreads each pulse of a synthetic voice over a few milliseconds: less buzz, lower peaks."""

    def spread(lowest, sharpness):
        result = sound
        for hertz in lowest * 1.45 ** np.arange(6):
            _, poles = signal.iirpeak(hertz, sharpness, fs=RATE)
            result = signal.lfilter(poles[::-1], poles, result)
        return result

    # Which spread suits a voice depends on its pitch.
    tries = (spread(lowest, q) for lowest in (330, 400, 500, 650) for q in (0.6, 1, 1.6, 2.4))
    return min(tries, key=lambda result: np.mean(result**8))


def limit(sound, ceiling, loops=False):
    """A look-ahead limiter: the gain is already down when the peak comes."""
    mode = "wrap" if loops else "nearest"
    width = samples(0.012) | 1
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    gains = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), 2 * width + 1, mode=mode)
    for _ in range(2):
        gains = ndimage.uniform_filter1d(gains, width, mode=mode)
    return (sound.T * gains).T


def trim(sound, floor=-50):
    """Cuts the silence from both ends."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(floor))
    return sound[heard[0] : heard[-1] + 1]


def resample(sound, source, target=RATE):
    return signal.resample_poly(sound, target, source, axis=0)
