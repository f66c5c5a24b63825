"""Remakes the named sounds, or all of them."""

import argparse
import importlib
import multiprocessing
import zlib

import numpy as np

from catalogue import CATALOGUE, RECIPES, SOUNDS_DIR
from master import master, write

# Importing these registers their recipes.
for module in ("music", "lines", "cries", "effects", "jingles"):
    importlib.import_module(module)


def make(name):
    # Seeded by name, so that changing one sound changes no other.
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    entry = CATALOGUE[name]
    write(entry, master(entry, RECIPES[name](rng)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", default=list(CATALOGUE))
    parser.add_argument("--jobs", type=int, default=3)
    arguments = parser.parse_args()
    if unknown := [name for name in arguments.names if name not in RECIPES]:
        parser.error(f"no recipe for {', '.join(unknown)}")
    SOUNDS_DIR.mkdir(parents=True, exist_ok=True)
    with multiprocessing.Pool(arguments.jobs) as pool:
        pool.map(make, arguments.names, chunksize=1)
    print(f"made {len(arguments.names)} sounds in {SOUNDS_DIR}")


if __name__ == "__main__":
    main()
