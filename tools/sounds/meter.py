"""Loudness and true peak after ITU-R BS.1770, and the smoothness of a loop."""

import numpy as np
from scipy import signal

from dsp import decibels, gain, samples

# The K-weighting shelf and high-pass, worked out for 44.1 kHz.
K_WEIGHTING = np.array(
    [
        [1.53084123, -2.65097999, 1.16907908, 1, -1.66365511, 0.71259543],
        [1, -2, 1, 1, -1.98916967, 0.98919904],
    ]
)


def loudness(sound):
    """Gated loudness in LUFS. A sound shorter than one block is padded with silence."""
    power = signal.sosfilt(K_WEIGHTING, sound.reshape(len(sound), -1), axis=0) ** 2
    block = samples(0.4)
    power = np.pad(power.sum(axis=1), (1, max(0, block - len(power))))
    energy = np.cumsum(power)
    blocks = (energy[block:] - energy[:-block])[:: block // 4] / block
    blocks = blocks[blocks > 10 ** (-6.93)]
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def true_peak(sound):
    return decibels(np.abs(signal.resample_poly(sound, 4, 1, axis=0)).max())


def seam(sound):
    """The kink where a loop joins, against the sharpest one in the 20 ms round it."""
    reach = samples(0.01)
    kinks = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2, axis=0))
    join = [reach - 2, reach - 1]
    inaudible = np.abs(sound).max() * gain(-54)
    return kinks[join].max() / max(np.delete(kinks, join, axis=0).max(), inaudible)
