#!/usr/bin/env python3
"""Writes the game's own sounds into assets/sound/: short synthesized effects and a looped tune.

The names are the ones the game asks for (the loading screen's music and effect lists, and
every "sound/..." file the game's sources play), so each request finds its file. The
content is 16-bit mono PCM in a RIFF WAVE, whatever the name's ending: the window's player
(SDL_mixer) tells a file's form from its first bytes, and WAVE is what the standard library
can write. Everything is made from sines, a few envelopes and seeded noise, so a rerun
writes the same bytes. Needs nothing beyond Python's standard library:

    python3 tools/make_sound.py

The build only reads the committed files.
"""

import glob
import math
import os
import random
import re
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
GAME_SOURCES = ("app", "battle", "core", "items", "online", "screens", "views")
RATE = 22050
PEAK = 0.8


# --- building blocks: a sound is a list of floats in [-1, 1] at RATE

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, attack=0.005, decay=None, shape="sine", glide_to=None):
    """One note: a sine (or square) whose pitch may glide, with a short attack and an
    exponential decay (`decay` seconds to fall to a third; None holds, then fades at the end)."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for n in range(count):
        t = n / RATE
        f = freq if glide_to is None else freq + (glide_to - freq) * n / max(1, count - 1)
        phase += 2 * math.pi * f / RATE
        wave_value = math.sin(phase)
        if shape == "square":
            wave_value = 0.6 if wave_value >= 0 else -0.6
        envelope = min(1.0, t / attack) if attack > 0 else 1.0
        envelope *= math.exp(-t / decay) if decay else min(1.0, (seconds - t) / 0.02)
        out.append(wave_value * envelope)
    return out


def noise(seconds, decay, seed, smooth=0.0):
    """Seeded noise under an exponential decay; `smooth` (0..1) dulls it toward a thud."""
    rng = random.Random(seed)
    out = []
    last = 0.0
    for n in range(int(seconds * RATE)):
        last = last * smooth + rng.uniform(-1.0, 1.0) * (1.0 - smooth)
        out.append(last * math.exp(-(n / RATE) / decay))
    return out


def mix(*parts):
    """Parts as (start seconds, samples, gain), summed."""
    length = max(int(start * RATE) + len(samples) for start, samples, _ in parts)
    out = [0.0] * length
    for start, samples, gain in parts:
        offset = int(start * RATE)
        for i, value in enumerate(samples):
            out[offset + i] += value * gain
    return out


def sequence(notes, step, **tone_options):
    """Notes (Hz, or None for a rest) one `step` apart, each ringing for two steps."""
    return mix(*[(k * step, tone(f, step * 2, **tone_options), 1.0) for k, f in enumerate(notes) if f])


def normalised(samples):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * PEAK / top for v in samples]


# --- the game's sounds, by file name without folder or ending

def note(name):
    """A note name ("A4", "C#5") as its frequency."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    match = re.fullmatch(r"([A-G])(#?)(\d)", name)
    semitone = steps[match.group(1)] + (1 if match.group(2) else 0) + 12 * (int(match.group(3)) - 4)
    return 440.0 * 2 ** (semitone / 12)


def notes(text):
    return [None if n == "-" else note(n) for n in text.split()]


def music_loop():
    """Eight seconds that repeat without a seam: a pentatonic air over a drone, plucked."""
    beat = 0.25
    melody = notes("A4 - C5 D5 E5 - D5 C5 A4 - G4 A4 C5 - - - "
                   "D5 - E5 G5 E5 - D5 C5 D5 - C5 A4 G4 - - - ")
    bass = notes("A2 - - - - - - - F2 - - - - - - - G2 - - - - - - - E2 - - - - - - -")
    length = int(len(melody) * beat * RATE)
    air = mix(*[(k * beat, tone(f, beat * 3, attack=0.01, decay=0.35), 1.0) for k, f in enumerate(melody) if f])
    drone = mix(*[(k * beat, tone(f, beat * 8, attack=0.05, decay=1.2), 1.0) for k, f in enumerate(bass) if f])
    whole = mix((0, air, 0.6), (0, drone, 0.5))
    # What rings past the end belongs to the loop's start.
    out = whole[:length]
    for i, value in enumerate(whole[length:]):
        out[i % length] += value
    return out


SOUNDS = {
    "click": lambda: mix((0, tone(1800, 0.04, attack=0.001, decay=0.008), 1.0), (0, noise(0.02, 0.004, 1), 0.3)),
    "attack": lambda: mix((0, noise(0.22, 0.05, 2, smooth=0.55), 1.0),
                          (0.03, tone(140, 0.18, attack=0.002, decay=0.05, glide_to=70), 0.9)),
    "attackbua": lambda: mix((0, tone(90, 0.35, attack=0.002, decay=0.09, glide_to=50), 1.0),
                             (0, noise(0.3, 0.06, 3, smooth=0.8), 0.7), (0.01, tone(620, 0.3, decay=0.08), 0.25)),
    "die": lambda: mix((0, tone(520, 0.7, attack=0.01, decay=0.3, glide_to=110), 1.0),
                       (0, noise(0.4, 0.12, 4, smooth=0.9), 0.4)),
    "visible": lambda: sequence(notes("E5 A5 C#6 E6"), 0.06, attack=0.003, decay=0.08),
    "end": lambda: mix((0, tone(196, 1.0, decay=0.45), 1.0), (0, tone(392, 1.0, decay=0.3), 0.5),
                       (0, tone(587, 1.0, decay=0.2), 0.3)),
    "powerup": lambda: sequence(notes("C5 E5 G5 C6 E6"), 0.08, attack=0.004, decay=0.12),
    "sos": lambda: sequence(notes("A5 E5 A5 E5"), 0.14, attack=0.004, shape="square"),
    "mount": lambda: mix((0, noise(0.12, 0.03, 5, smooth=0.85), 1.0), (0.16, noise(0.12, 0.03, 6, smooth=0.85), 0.9),
                         (0.02, tone(180, 0.3, decay=0.08, glide_to=260), 0.4)),
    "notmana": lambda: mix((0, tone(110, 0.25, attack=0.003, shape="square"), 1.0),
                           (0.12, tone(98, 0.2, attack=0.003, shape="square"), 0.8)),
    "itemsell": lambda: mix((0, tone(1320, 0.4, attack=0.001, decay=0.1), 1.0), (0.07, tone(1760, 0.4, decay=0.12), 0.9),
                            (0.07, tone(3520, 0.2, decay=0.05), 0.3)),
    "endwin": lambda: sequence(notes("C5 E5 G5 - C6 - G5 C6"), 0.12, attack=0.005, decay=0.3),
    "endlost": lambda: sequence(notes("A4 - G4 - E4 - D4 A3"), 0.14, attack=0.01, decay=0.4),
    "bg": music_loop,
}


def sound_names():
    """Every sound file the game names: its loading list and the files its sources play."""
    names = set()
    for folder in GAME_SOURCES:
        for source in glob.glob(os.path.join(ROOT, folder, "**", "*.[ch]*"), recursive=True):
            with open(source, encoding="utf-8") as text:
                names.update(re.findall(r'"(sound/[\w]+\.(?:ogg|mp3))"', text.read()))
    return sorted(names)


def write_wave(path, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in normalised(samples))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    names = sound_names()
    missing = [n for n in names if os.path.splitext(os.path.basename(n))[0] not in SOUNDS]
    if missing:
        raise SystemExit("no sound is made for %s: add it to SOUNDS in tools/make_sound.py" % ", ".join(missing))
    for name in names:
        write_wave(os.path.join(ASSETS, name), SOUNDS[os.path.splitext(os.path.basename(name))[0]]())
    print("%d sounds written to %s" % (len(names), os.path.join(ASSETS, "sound")))


if __name__ == "__main__":
    main()
