"""A small synthesiser. A sound is a list of samples; times are seconds and pitches are hertz."""

import math
import random
import struct
import wave

RATE = 32000
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# A timbre is its partials: (multiple of the pitch, level, how much faster than the note it dies away).
PURE = [(1, 1, 1)]
MARIMBA = [(1, 1, 1), (4, 0.25, 3), (9.2, 0.05, 6)]
BELL = [(1, 1, 1), (2, 0.35, 1.5), (3, 0.14, 2.2), (4.2, 0.06, 3.5)]
PLUCK = [(1, 1, 1), (2, 0.5, 1.4), (3, 0.25, 2), (4, 0.1, 3)]
HORN = [(1, 1, 1), (2, 0.6, 1), (3, 0.4, 1.2), (4, 0.22, 1.5), (5, 0.12, 2), (6, 0.06, 2.5)]


def count(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note such as "C5" or "Eb4"."""
    semitone = SEMITONES[note[0]] - note.count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitone / 12)


def shaped(samples, attack):
    """Eases both ends to silence, because a sudden edge is heard as a click."""
    rise, fall = count(attack), len(samples) / 4
    return [s * min(1, i / rise, (len(samples) - 1 - i) / fall) for i, s in enumerate(samples)]


def tone(start, length, timbre=PURE, end=None, decay=5, attack=0.003):
    """A note that glides from `start` to `end` and falls to e ** -decay of its level."""
    total = count(length)
    end = end or start
    samples = [0.0] * total
    glide = (end / start) ** (1 / total)
    for multiple, level, damping in timbre:
        if max(start, end) * multiple > RATE / 2:
            continue
        phase, step, fade = 0.0, math.tau * start * multiple / RATE, math.exp(-decay * damping / total)
        for i in range(total):
            samples[i] += level * math.sin(phase)
            phase += step
            step *= glide
            level *= fade
    return shaped(samples, attack)


def noise(start, length, end=None, decay=5, attack=0.002):
    """A band of noise whose centre glides from `start` to `end`, the same on every run."""
    total = count(length)
    chance = random.Random(total)
    low = band = smooth = 0.0
    samples = []
    for i in range(total):
        tuning = 2 * math.sin(math.pi * start * ((end or start) / start) ** (i / total) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.7 * band)
        smooth += min(1, tuning) * (band - smooth)
        samples.append(smooth * math.exp(-decay * i / total))
    return shaped(scaled(samples, 1), attack)


def scaled(samples, peak):
    gain = peak / max(map(abs, samples))
    return [s * gain for s in samples]


def mix(*parts):
    """Adds up parts given as (start time, level, sound)."""
    samples = [0.0] * max(count(at) + len(sound) for at, _, sound in parts)
    for at, level, sound in parts:
        for i, s in enumerate(sound, count(at)):
            samples[i] += level * s
    return samples


def melody(notes, step, length, timbre, **envelope):
    """Notes a `step` apart, "-" being a rest. A step of 0 makes a chord."""
    notes = notes.split()
    sounds = {note: tone(pitch(note), length, timbre, **envelope) for note in notes if note != "-"}
    return mix(*[(i * step, 1, sounds[note]) for i, note in enumerate(notes) if note != "-"])


def echoed(sound, delay=0.11):
    return mix((0, 1, sound), (delay, 0.22, sound), (2 * delay, 0.07, sound))


def looped(sound, length):
    """Folds what rings on after `length` into the beginning, so that the loop has no seam."""
    total = count(length)
    return [sum(sound[i::total]) for i in range(total)]


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * 32767) for s in samples)))
