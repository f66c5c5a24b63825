"""PocketSphinx as a stand-in for a child's ears."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
MODEL_RATE = 16000


def words(text):
    return re.sub(r"[^a-z ]", "", text.lower()).replace("okay", "ok").replace("hurray", "hooray")


def _write_clip(path, sound):
    padded = dsp.resample(dsp.chain(0.3, 0.5 * dsp.unit(sound), 0.3), dsp.RATE, MODEL_RATE)
    # The model was trained on rooms, and digital silence upsets it.
    hiss = np.random.default_rng(0).normal(0, 0.0003, len(padded))
    path.write_bytes(((padded + hiss) * 32767).astype("<i2").tobytes())


def transcribe(sounds, choices=None):
    """What is heard in each named sound: any English at all, or one of `choices`."""
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        for name, sound in sounds.items():
            _write_clip(folder / f"{name}.raw", sound)
        (folder / "list").write_text("\n".join(sounds) + "\n")
        language = ["-lm", MODEL / "en-us.lm.bin"]
        if choices:
            rule = " | ".join(sorted(choices))
            (folder / "grammar").write_text(f"#JSGF V1.0; grammar g; public <line> = {rule};\n")
            language = ["-jsgf", folder / "grammar"]
        command = ["pocketsphinx_batch", "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw"]
        command += ["-hmm", MODEL / "en-us", "-dict", MODEL / "cmudict-en-us.dict", *language]
        command += ["-ctl", folder / "list", "-hyp", folder / "heard", "-remove_silence", "no"]
        subprocess.run(command, check=True, capture_output=True)
        heard = re.findall(r"^(.*?) ?\((\w+) ", (folder / "heard").read_text(), re.MULTILINE)
    return {name: words(text) for text, name in heard}
