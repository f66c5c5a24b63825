"""Measures the finished files, and fails if one falls short."""

import argparse
import itertools
import sys

import numpy as np
import soundfile
from scipy import fft

import dsp
from catalogue import CATALOGUE, LATE, ROLES, SOUNDS_DIR, VOLUME
from lines import LINES
from listener import transcribe, words
from meter import loudness, seam, true_peak

MOST_BYTES = 9 * 2**20
SHORTEST_TUNE = 25
PEAK_LIMIT = -1
MOST_ALIKE = 0.9
MOST_SEAM = 1.5

# The thickest moments of the game: each set starts on the same tick.
PILE_UPS = [
    "LaughSound LaughLiam LaughJas LaughAkito TeacherLaugh",
    "LaughSound LaughLiam LaughJake UnkleLaugh",
    "LaughSound LaughLiam LaughJas WitchLaugh",
    "ClapSound LaughJake LaughLiam ClickSound",
    "HelloSound HelloSound1 HelloSound2",
    "ThankSound ThanksSound1 ThanksSound2",
    "PimsyOk LiamOk JasOk FireSound BoilSound",
    "BoyScaredOneLiam ShockSoundJake PimsyScare AfraidSound mummySound",
    "HalloweenSound TitleSound SparkleSound",
    "HurraySound ClapSound",
]


def check_files(sounds):
    size = sum(entry.path.stat().st_size for entry in CATALOGUE.values())
    print(f"files: {len(sounds)}, {size / 2**20:.2f} MiB")
    if size > MOST_BYTES:
        yield "the files are too large together"
    for path in SOUNDS_DIR.glob("*.ogg"):
        if path.stem not in CATALOGUE:
            yield f"{path.name} is not in the catalogue"
    for name, sound in sounds.items():
        if (sound.ndim == 2) != CATALOGUE[name].is_tune:
            yield f"{name}: tunes are stereo and all else is mono"
        if CATALOGUE[name].is_tune and len(sound) < dsp.samples(SHORTEST_TUNE):
            yield f"{name} is too short"


def check_levels(sounds):
    for role, (target, _) in ROLES.items():
        played = {
            name: entry.in_play(sounds[name][dsp.samples(LATE.get(name, 0)) :])
            for name, entry in CATALOGUE.items()
            if entry.role == role
        }
        levels = {name: loudness(sound) for name, sound in played.items()}
        peak = max(map(true_peak, played.values()))
        low, high = min(levels.values()), max(levels.values())
        print(f"{role}: {low:.1f} to {high:.1f} LUFS in play, true peak {peak:.1f} dB")
        for name, level in levels.items():
            if abs(level - target) > {"tune": 0.5, "tap": 4}.get(role, 1.5):
                yield f"{name} plays at {level:.1f} LUFS instead of {target}"
    peaks = {name: true_peak(sound) for name, sound in sounds.items()}
    print(f"highest true peak in a file: {max(peaks.values()):.1f} dB")
    yield from (f"{name} peaks at {p:.1f} dB" for name, p in peaks.items() if p > PEAK_LIMIT)


def check_ends(sounds):
    seams = {name: seam(sound) for name, sound in sounds.items() if CATALOGUE[name].loops}
    worst = max(seams, key=seams.get)
    print(f"loops: {len(seams)}, worst seam {seams[worst]:.2f} times its surroundings ({worst})")
    yield from (
        f"{name} clicks as it loops ({s:.1f})" for name, s in seams.items() if s > MOST_SEAM
    )
    for name, sound in sounds.items():
        entry = CATALOGUE[name]
        if entry.is_tune and dsp.rms(sound[-dsp.samples(0.2) :]) < dsp.rms(sound) * dsp.gain(-20):
            yield f"{name} has a gap before it loops"
        if not entry.loops and np.abs(sound[[0, -1]]).max() > 0.05 * np.abs(sound).max():
            yield f"{name} starts or ends with a step"


def check_uniqueness(sounds):
    """Correlates the first two seconds of every pair, at every offset."""
    names = list(sounds)
    heads = [sounds[name].reshape(len(sounds[name]), -1)[: 2 * dsp.RATE, 0] for name in names]
    heads = [dsp.resample(head, dsp.RATE, 8000).astype(np.float32) for head in heads]
    spectra = np.array([fft.rfft(head / np.linalg.norm(head), 2**15) for head in heads])
    pairs = []
    for index, name in enumerate(names[1:], 1):
        likeness = np.abs(fft.irfft(spectra[:index] * spectra[index].conj())).max(axis=1)
        pairs.append((likeness.max(), name, names[likeness.argmax()]))
    print("most alike: {1} and {2}, correlation {0:.2f}".format(*max(pairs)))
    yield from (f"{a} is too like {b}" for likeness, a, b in pairs if likeness > MOST_ALIKE)


def _over_music(sounds):
    """Each line at its level in play, over a stretch of one of the tunes."""
    tunes = [entry for entry in CATALOGUE.values() if entry.is_tune]
    mixed = {}
    for name, tune in zip(LINES, itertools.cycle(tunes)):
        line = CATALOGUE[name].in_play(sounds[name])
        mixed[name] = (line + tune.in_play(sounds[tune.name][dsp.RATE :][: len(line)])).mean(axis=1)
    return mixed


def check_speech(sounds):
    spoken = {name: sounds[name] for name in LINES}
    said = {name: words(line.text) for name, line in LINES.items()}
    free = transcribe(spoken)
    chosen = transcribe(spoken, set(said.values()))
    over_music = transcribe(_over_music(sounds), set(said.values()))
    trials = {
        "any English": free,
        "the game's phrases": chosen,
        "the game's phrases, over music": over_music,
    }
    for label, heard in trials.items():
        missed = [name for name in said if heard[name] != said[name]]
        print(f"understood among {label}: {len(said) - len(missed)} of {len(said)}")
        for name in missed:
            print(f"  {name}: '{said[name]}' was heard as '{heard[name]}'")
    yield from (f"{name} is not understood" for name in said if chosen[name] != said[name])


def check_mix(sounds):
    """A made-up game: over each tune, an effect every two seconds and a pile-up every ten."""
    rng = np.random.default_rng(0)
    played = {name: entry.in_play(sounds[name]) for name, entry in CATALOGUE.items()}
    effects = [name for name, entry in CATALOGUE.items() if not entry.is_tune]
    scenes, full = [], -np.inf
    for tune in (played[name] for name in played if name not in effects):
        layers = [(0, tune)]
        for beat, start in enumerate(np.arange(0, len(tune) / dsp.RATE - 2, 2)):
            names = [rng.choice(effects)] if beat % 5 else rng.choice(PILE_UPS).split()
            layers += [(start, played[name][: dsp.samples(2)]) for name in names]
        scenes.append(dsp.mix(*layers))
        louder = [(start, sound / VOLUME) for start, sound in layers[1:]]
        full = max(full, true_peak(dsp.mix(layers[0], *louder)))
    level, peak = loudness(np.concatenate(scenes)), max(map(true_peak, scenes))
    print(f"mix: {level:.1f} LUFS, true peak {peak:.1f} dB ({full:.1f} dB with effects at full)")
    if abs(level + 18) > 2 or peak > PEAK_LIMIT:
        yield "the mix is out of bounds"


def print_table(sounds):
    for name, entry in CATALOGUE.items():
        played = entry.in_play(sounds[name])
        figures = f"{len(played) / dsp.RATE:6.2f} s {loudness(played):6.1f} LUFS"
        print(f"{name:28}{figures} {true_peak(played):6.1f} dB{'  loop' * entry.loops}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--table", action="store_true", help="list each sound's length and level")
    arguments = parser.parse_args()
    sounds = {name: soundfile.read(entry.path)[0] for name, entry in CATALOGUE.items()}
    if arguments.table:
        print_table(sounds)
    checks = (check_files, check_levels, check_ends, check_uniqueness, check_speech, check_mix)
    faults = [fault for check in checks for fault in check(sounds)]
    for fault in faults:
        print(f"FAULT: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
