"""Writes every sound of the game: sounds.py <assets> <generated assets>.

The tunes are all in C major, so that sounds which overlap agree with each other.
"""

import sys
from pathlib import Path

from synth import BELL, HORN, MARIMBA, PLUCK, echoed, looped, melody, mix, noise, pitch, scaled, tone, write


def thump(length=0.2):
    return tone(190, length, PLUCK, end=60)


def glitter():
    return echoed(melody("C6 E6 G6 A6 C7 E7", 0.05, 0.35, BELL))


def bounce():
    return mix((0, 1, tone(260, 0.13, PLUCK, end=520)), (0, 0.5, thump(0.07)))


def shatter():
    crumbs = [(at, level, tone(pitch(note), 0.05, MARIMBA))
              for at, level, note in [(0.012, 0.3, "E6"), (0.034, 0.2, "A5"), (0.06, 0.12, "G6")]]
    return mix((0, 1, tone(560, 0.1, PLUCK, end=240)), (0, 0.8, noise(2200, 0.14, end=800)), *crumbs)


def fail():
    return mix((0, 1.6, thump(0.3)), (0, 1, noise(1400, 0.3, end=200)),
               (0.14, 0.45, melody("G4 E4 Eb4", 0.16, 0.22, HORN, decay=2, attack=0.015)),
               (0.62, 0.5, tone(pitch("D4"), 0.6, HORN, end=pitch("B3"), decay=2.5, attack=0.015)))


def open_chest():
    latch = mix((0, 1, tone(330, 0.07, MARIMBA)), (0, 0.5, noise(1800, 0.04)))
    return mix((0, 1, latch), (0.1, 0.8, latch), (0.15, 0.4, noise(400, 0.45, end=3000, decay=1, attack=0.25)),
               (0.42, 0.45, glitter()), (0.42, 0.25, melody("C4 G4 E5", 0, 0.8, PLUCK)))


def coin():
    return melody("E6 A6 C7", 0.028, 0.22, BELL)


def catch_fire():
    return mix((0, 1.3, noise(250, 0.75, end=2800, decay=2, attack=0.15)),
               (0, 0.4, tone(pitch("C3"), 0.5, HORN, end=pitch("C5"), decay=1, attack=0.06)),
               (0.3, 0.3, echoed(melody("C5 G5 C6", 0.06, 0.4, BELL))))


def fanfare(lead_in, chord):
    step = 0.11
    climax = step * len(lead_in.split())
    return echoed(mix((0, 0.7, melody(lead_in, step, 0.16, HORN, decay=2, attack=0.01)),
                      (climax, 0.4, melody(chord, 0, 0.9, HORN, decay=3, attack=0.015)),
                      (climax, 0.7, thump()), (climax + 0.1, 0.25, glitter())))


def win():
    return fanfare("E4 G4 C5 D5", "C4 G4 C5 E5")


def win_award_level():
    return fanfare("C5 A4 C5 F5 - D5 G5 -", "C4 E5 G5 C6")


def tick():
    return tone(pitch("C6"), 0.035, MARIMBA)


def reward():
    return echoed(mix((0, 0.8, melody("G4 C5 E5 G5 A5", 0.06, 0.35, MARIMBA)),
                      (0.32, 0.5, melody("E5 G5 C6", 0.012, 0.8, BELL))))


def countdown():
    return mix((0, 1, tone(pitch("A5"), 0.22, MARIMBA)), (0, 0.4, tone(pitch("A4"), 0.12)))


def reel_start():
    return mix((0, 1, thump(0.12)), (0, 0.6, noise(1500, 0.06)),
               (0.06, 0.5, melody("C5 E5 G5 E5 D5 G5 A5 G5 E5 A5 C6 A5 G5 C6 D6 E6", 0.065, 0.14, MARIMBA)))


def reel_stop():
    return mix((0, 1, thump(0.12)), (0, 0.5, noise(1800, 0.04)),
               (0.03, 0.55, echoed(melody("G5 C6 E6", 0.07, 0.55, BELL))))


def stamp():
    return mix((0, 1, thump(0.32)), (0, 0.8, noise(1300, 0.16, end=300)), (0, 0.4, tone(260, 0.09, MARIMBA)))


def card_turn():
    return mix((0, 0.9, noise(900, 0.14, end=3500, decay=1, attack=0.07)),
               (0.1, 0.6, echoed(melody("A5 E6", 0.05, 0.3, BELL))))


def music():
    eighth = 0.27
    bars = [  # tune, chord, bass
        ("E5 - G5 E5 - D5 C5 -", "E4 G4 C5", "C3 G3"),
        ("C5 - E5 A5 - G5 E5 -", "E4 A4 C5", "A2 E3"),
        ("A4 C5 F5 - E5 - C5 A4", "F4 A4 C5", "F2 C3"),
        ("D5 - - G4 B4 D5 - -", "D4 G4 B4", "G2 D3"),
        ("E5 - G5 C6 - G5 E5 -", "E4 G4 C5", "C3 G3"),
        ("A5 - G5 E5 - C5 E5 -", "E4 A4 C5", "A2 E3"),
        ("F5 - A5 F5 D5 - G5 D5", "D4 F4 G4", "D3 G2"),
        ("E5 - C5 - - - G4 D5", "E4 G4 C5", "C3 G2"),
    ]
    shaker = noise(4000, 0.06, attack=0.01)
    parts = []
    for number, (tune, chord, bass) in enumerate(bars):
        at = number * 8 * eighth
        strum = melody(chord, 0.012, 0.3, PLUCK)
        parts += [(at, 0.8, echoed(melody(tune, eighth, 0.5, MARIMBA), eighth)),
                  (at, 0.6, melody(bass, 4 * eighth, 0.9, PLUCK, decay=3, attack=0.01))]
        parts += [(at + beat * eighth, 0.16, strum) for beat in (2, 5, 6)]
        parts += [(at + beat * eighth, 0.1, shaker) for beat in (1, 3, 5, 7)]
    return looped(mix(*parts), len(bars) * 8 * eighth)


# Each sound with its peak level. Those that come in quick runs are quiet, to leave room for their own overlap.
SOUNDS = {
    "003_jump": (bounce, 0.35),
    "004_broken": (shatter, 0.4),
    "005_fail": (fail, 0.65),
    "006_open_box": (open_chest, 0.6),
    "007_get_coin": (coin, 0.25),
    "008_buff": (catch_fire, 0.55),
    "009_win": (win, 0.7),
    "010_number": (tick, 0.16),
    "011_wheel_e": (reward, 0.55),
    "014_Countdown": (countdown, 0.4),
    "015_mul_start": (reel_start, 0.5),
    "016_mul_stop": (reel_stop, 0.55),
    "017_mul_gaizhang": (stamp, 0.7),
    "018_pss": (win_award_level, 0.7),
    "card_turn": (card_turn, 0.4),
    "BGM": (music, 0.35),
}

if __name__ == "__main__":
    for name, (make, peak) in SOUNDS.items():
        write(Path(sys.argv[2]) / "Audio" / f"{name}.wav", scaled(make(), peak))
