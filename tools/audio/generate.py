#!/usr/bin/env python3
"""Composes the sample library's music, ringtone and spoken call. Needs sox (with Ogg Vorbis) and espeak-ng."""

import array
import functools
import math
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
SERIES = ROOT / "content/series"
RATE = 32000
RAW = ["-t", "f32", "-r", str(RATE), "-c", "2"]

# An instrument is its attack in seconds and its partials: (frequency ratio, level, decay per second).
PIANO = (0.006, ((1, 1, 1.3), (2.001, 0.38, 2.0), (3.003, 0.14, 3.0), (4.006, 0.06, 4.5), (5.01, 0.02, 6)))
MUSIC_BOX = (0.002, ((1, 1, 2.2), (2, 0.16, 4), (4.02, 0.12, 8), (6.3, 0.03, 16)))
HARP = (0.004, ((1, 1, 2.2), (2, 0.3, 3.6), (3, 0.12, 5.5)))
STRINGS = (0.7, ((0.998, 0.5, 0.1), (1.002, 0.5, 0.1), (2.003, 0.2, 0.2), (2.997, 0.08, 0.3)))

# Root and fifth in the bass, then three notes above them.
CHORDS = {
    "Am": "A2 E3 A3 C4 E4", "F": "F2 C3 A3 C4 F4", "C": "C3 G3 G3 C4 E4", "G": "G2 D3 G3 B3 D4",
    "Dm": "D3 A3 A3 D4 F4", "E": "E2 B2 G#3 B3 E4", "Em": "E2 B2 G3 B3 E4", "D": "D3 A3 A3 D4 F#4",
    "Bm": "B2 F#3 B3 D4 F#4", "A": "A2 E3 A3 C#4 E4", "F#m": "F#2 C#3 A3 C#4 F#4",
}

# A bar is its chord and its melody, as note:beats (one beat when no length is given).
NOCTURNE = """
    Am E5:2 A5 B5 | F C6:3 A5 | C G5:1.5 E5:.5 G5 C6 | G B5:3 G5 | Dm A5:2 F5 D5 | Am E5:2 C5 E5 | F D5 C5 A4 C5 | E B4:4 |
    Am E5:2 A5 B5 | F C6:2 E6 D6 | C C6:1.5 B5:.5 G5 E5 | G D5:2 G5:2 | F A5:2 C6 A5 | Dm F5:2 E5 D5 | E E5:2 G#5 B5 | Am A5:4
"""
WALTZ = """
    D F#5:2 A5 | D D6:2 C#6 | G B5 G5 B5 | D A5:3 | Em G5:2 B5 | A A5 E5 G5 | D F#5:1.5 E5:.5 D5 | A E5:3 |
    D F#5:2 A5 | D D6:2 E6 | Bm F#6 D6 B5 | G G5:2 B5 | D A5 F#5 D5 | A E5 G5 C#5 | D D5:3 | D A4 D5 F#5 |
    Bm B5:2 F#5 | F#m A5:2 F#5 | G G5 B5 D6 | D A5:3 | Em B5:2 G5 | Bm F#5:2 D5 | Em E5 F#5 G5 | A A5:2 G5 |
    D F#5:2 A5 | D D6:2 E6 | Bm F#6 D6 B5 | G G5:2 B5 | D A5 F#5 D5 | A E5 G5 C#5 | D D5:3 | A A4 C#5 E5
"""
TIDE = """
    Em B4:2 E5 | G G5:2 F#5 | D F#5 E5 D5 | Em E5:3 | C G5:2 E5 | G D5:2 B4 | Am C5 B4 A4 | Bm B4:3 |
    Em B4:2 E5 | G G5:2 A5 | C B5 G5 E5 | D A5:3 | C G5:2 E5 | G D5 G5 B4 | D A4 D5 F#5 | Em E5:3
"""
RINGTONE = "Am E5 A5 C6 E6 C6 A5 | Am B5 E6:5 | Am E5 A5 C6 E6 C6 B5 | Am A5:6"

# An accompaniment is a list of (beat in the bar, note of the chord, level).
RIPPLE = [(i / 2, note, 0.3 if i == 0 else 0.17) for i, note in enumerate((0, 1, 2, 3, 4, 3, 2, 1))]
SWAY = [(i / 2, note, 0.3 if i == 0 else 0.17) for i, note in enumerate((0, 1, 3, 4, 3, 2))]
OOM_PAH = [(0, 0, 0.4)] + [(beat, note, 0.11) for beat in (1, 2) for note in (2, 3, 4)]

# The captions in hs/book1/<language>/2/elias_call.json are timed to this recording: retime them after a change.
CALL = """
    Hello? It's Elias. I know. I sound like a kettle. <break time="500ms"/>
    Listen. I found a thumb print in the plaster, and there is violet ink in it. Your aunt made the copy herself.
    <break time="600ms"/> So whatever Thorne is, he may not be a thief. Try the garden. <break time="700ms"/>
    And, one more thing. The house is very quiet without you. I never minded that before.
    <break time="600ms"/> Come back safely.
"""


def frequency(note):
    semitone = "C D EF G A B".index(note[0]) + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


@functools.cache
def tone(instrument, note, seconds):
    attack, partials = instrument
    release = 0.6
    pitch = 2 * math.pi * frequency(note)
    samples = []
    for i in range(int((seconds + release) * RATE)):
        t = i / RATE
        envelope = min(1, t / attack) * min(1, (seconds + release - t) / release) ** 2
        samples.append(envelope * sum(a * math.exp(-d * t) * math.sin(pitch * r * t) for r, a, d in partials))
    return samples


class Loop:
    """Stereo sound in which a note that outlasts the end rings on at the beginning."""

    def __init__(self, seconds):
        self.frames = int(seconds * RATE)
        self.samples = array.array("f", bytes(8 * self.frames))

    def play(self, instrument, note, start, seconds, level, pan):
        left, right = level * (1 - pan) / 4, level * (1 + pan) / 4
        for frame, sample in enumerate(tone(instrument, note, seconds), int(start * RATE)):
            i = 2 * (frame % self.frames)
            self.samples[i] += sample * left
            self.samples[i + 1] += sample * right

    def save(self, path):
        # The second of two rounds is kept, so that it begins with the reverberation of its own end.
        effects = ["reverb", "65", "55", "90", "trim", f"{self.frames}s", f"{self.frames}s", "gain", "-n", "-6"]
        encode([*RAW, "-"], path, effects, self.samples.tobytes() * 2)


def encode(source, path, effects, data=None):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", *source, "-C", "1", "--comment", "", path, *effects], input=data, check=True)
    print(path.relative_to(ROOT))


def compose(score, beats_per_bar, tempo, lead, backing=None, pattern=()):
    beat = 60 / tempo
    bars = [bar.split() for bar in score.split("|")]
    loop = Loop(len(bars) * beats_per_bar * beat)
    for number, (chord, *melody) in enumerate(bars):
        time = number * beats_per_bar * beat
        notes = CHORDS[chord].split()
        for offset, index, level in pattern:
            loop.play(backing, notes[index], time + offset * beat, 1.5 * beat, level, -0.3 + 0.1 * index)
        if backing:
            for note, pan in zip(notes[2:], (-0.6, 0, 0.6)):
                loop.play(STRINGS, note, time, beats_per_bar * beat, 0.05, pan)
        for word in melody:
            note, _, beats = word.partition(":")
            seconds = float(beats or 1) * beat
            loop.play(lead, note, time, seconds + 0.2, 0.36, 0.2)
            time += seconds
    return loop


def speak(text, path):
    with tempfile.TemporaryDirectory() as folder:
        speech = f"{folder}/speech.wav"
        subprocess.run(["espeak-ng", "-m", "-v", "en-gb-x-rp", "-s", "148", "-p", "38", "-w", speech, text], check=True)
        telephone = ["gain", "-6", "highpass", "220", "lowpass", "3400", "pad", "0.5", "0.8", "reverb", "18"]
        encode([speech], path, [*telephone, "gain", "-n", "-4"])


if __name__ == "__main__":
    compose(NOCTURNE, 4, 76, PIANO, PIANO, RIPPLE).save(SERIES / "hs/music/nocturne.ogg")
    compose(WALTZ, 3, 138, MUSIC_BOX, HARP, OOM_PAH).save(SERIES / "hs/music/waltz.ogg")
    compose(TIDE, 3, 72, PIANO, HARP, SWAY).save(SERIES / "ll/music/tide.ogg")
    compose(RINGTONE, 6, 330, MUSIC_BOX).save(ROOT / "content/sounds/ringtone.ogg")
    speak(CALL, SERIES / "hs/book1/en/2/elias_call.ogg")
