"""Everything that is said in words."""

from collections import namedtuple
from dataclasses import replace

import dsp
from cast import AKITO, BALLOON_MAN, DOOR_MAN, JAKE, JASMINE, LIAM, PIMSY, TEACHER, WITCH
from catalogue import recipe
from speech import say

Line = namedtuple("Line", "voices text melody hold", defaults=[1.0])

LINES = {
    "HelloSound": Line([PIMSY], "Hello!", "1 / 4 3 -1", 1.2),
    "ThankSound": Line([PIMSY], "Thanks!", "1 4 -1", 1.2),
    "PimsyOk": Line([PIMSY], "Okay!", "-3 / 1 2 -3", 1.1),
    "SorrySound": Line([PIMSY], "Sorry.", "1 2 0 / -2 -3", 1.3),
    "PimsyWow": Line([PIMSY], "Wow, nice!", "-2 3 -2 / 2 -3", 1.1),
    "PimsyWelcome": Line([PIMSY], "You are welcome!", "-1 / -2 / 0 3 / -1 -3", 0.8),
    "PimsyIWill": Line([PIMSY], "I will!", "1 4 / 1 -2"),
    "YesSound": Line([PIMSY], "Yes!", "1 4 0", 1.2),
    "YummySound": Line([PIMSY], "Yummy!", "-1 2 / 0 -3", 1.1),
    "HurraySound": Line([PIMSY], "Hooray!", "-3 / 0 3 2 -2", 1.1),
    "NoOneSound": Line([PIMSY], "Nobody here?", "0 2 / 0 / -1 / -2 -1 4"),
    "HelloSound2": Line([JASMINE], "Hello!", "3 / 2 0 -2", 1.2),
    "JasOk": Line([JASMINE], "Okay!", "2 / 0 -1 3", 1.1),
    "JasNice": Line([JASMINE], "Very nice!", "1 3 / 2 / 2 4 -2"),
    "JasNo": Line([JASMINE], "No, thanks!", "0 2 / 1 -3"),
    "JasIWill": Line([JASMINE], "I will!", "0 1 / 4 -1"),
    "JasHurray": Line([JASMINE], "Hooray!", "-3 / 0 3 -1"),
    "HelloSound1": Line([AKITO], "Hello!", "0 / 3 1 -3", 1.4),
    "ThanksSound1": Line([LIAM], "Thanks!", "2 4 -2", 1.3),
    "LiamOk": Line([LIAM], "Okay!", "1 / 4 1 -2", 1.2),
    "LiamNice": Line([LIAM], "Nice!", "0 5 -2", 1.3),
    "LiamNo": Line([LIAM], "No!", "0 2 -3", 1.3),
    "LiamSorry": Line([LIAM], "Sorry.", "2 3 1 / -2 -3", 1.3),
    "MyBadluck": Line([LIAM], "Bad luck.", "3 2 / 1 -3"),
    "ThanksSound2": Line([JAKE], "Thanks!", "3 3 -1", 1.15),
    "JakeAmazing": Line([JAKE], "Amazing!", "0 / 2 6 / 0 -2"),
    "JakeBeautiful": Line([JAKE], "Beautiful!", "3 6 / 2 / -1 -2"),
    "JakeSorry": Line([JAKE], "Sorry.", "3 2 / -1 -2", 1.2),
    "JakeHurray": Line([JAKE], "Hooray!", "-1 / 3 5 4 0", 1.2),
    "NoSoundT": Line([TEACHER], "No no!", "2 0 / 1 -3", 1.1),
    "WitchAwesome": Line([WITCH], "Awesome!", "1 5 / 0 -3"),
    "HiSound": Line([DOOR_MAN], "Hi there!", "2 6 / 2 -1"),
    "ManNoSound": Line([DOOR_MAN], "No!", "4 5 -2", 1.2),
    "NiceKids": Line([BALLOON_MAN], "Nice kids!", "1 5 / 3 -2"),
    "LuckyChild": Line([BALLOON_MAN], "Lucky child!", "2 5 / 3 / 3 1 -2"),
    "Congrates": Line([BALLOON_MAN], "Congratulations!", "0 / 2 4 / 2 / 3 6 / 0 -2"),
    "AllWow": Line([JASMINE, LIAM, PIMSY, AKITO], "Wow, great!", "-2 3 -2 / 3 -3", 1.2),
    "HalloweenSound": Line(
        [JASMINE, LIAM, PIMSY, AKITO], "Happy Halloween!", "2 4 / 3 / 1 / 0 / 3 5 0", 1.4
    ),
}


def perform(line):
    """The first voice leads. The others follow more softly, or the words would blur."""
    together = [replace(voice, pace=line.voices[0].pace) for voice in line.voices]
    leader, *others = (say(voice, line.text, line.melody, line.hold) for voice in together)
    layers = [(0, leader)]
    for place, follower in enumerate(others, 1):
        layers.append((0.011 * place, 0.3 * follower))
    return dsp.reverb(dsp.mix(*layers), 0.2, 0.05)


for _name, _line in LINES.items():
    recipe(_name)(lambda rng, line=_line: perform(line))


@recipe("TalkSound")
def babble(rng):
    """Stands for any sentence, so it has the tune of speech but no words."""
    return dsp.chain(
        say(PIMSY, "bah dee mah doo", "0 / 3 / 1 / -1 2"),
        0.07,
        say(PIMSY, "nah bee dah lee bow", "2 / 4 / 0 / 1 / 0 -3"),
        0.1,
        say(PIMSY, "dee mah boo nah", "1 / -1 / 3 / 0 -2"),
        0.12,
    )
