"""Turns a written tune into stereo samples.

Everything is written on a grid of eighth notes, with "|" between bars: "." holds a note and "-" is a rest.

    melody   "E5 . G5 . A5 G5 E5 - | ..."   note names
    chords   "C | Am | F G7"                two chords share their bar evenly
    figure   "1 . 5 . 8 . x ."              one bar of accompaniment on whatever chord stands: 1, 3 and 5 are its
                                            notes, 8, 10 and 12 the same an octave up, x the whole chord
    beat     "X - x - X - x x"              one bar of a drum; X is accented

A part's `level` is its loudness in decibels against the melody, whichever instrument plays it.
"""

import functools
import re
from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import signal

from mastering import loudness
from synth import Sound, frames, key_hertz, key_number, pitch_class, room_response, uniform

CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "sus": (0, 5, 7)}
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 12), "10": (1, 12), "12": (2, 12)}
RING_OUT = 3.5  # seconds that the last notes and their echo are given


def held_tokens(tokens):
    """Each sounding token as (step, steps held, token)."""
    for step, token in enumerate(tokens):
        if token not in (".", "-"):
            end = next((later for later in range(step + 1, len(tokens)) if tokens[later] != "."), len(tokens))
            yield step, end - step, token


@dataclass
class Phrase:
    chords: str
    melody: str

    def __post_init__(self):
        self.chord_bars = [bar.split() for bar in self.chords.split("|")]
        self.melody_bars = [bar.split() for bar in self.melody.split("|")]
        self.bar_steps = len(self.melody_bars[0])
        self.steps = self.bar_steps * len(self.melody_bars)
        assert len(self.chord_bars) == len(self.melody_bars), f"chords and melody differ in length: {self.chords}"
        for bar in self.melody_bars:
            assert len(bar) == self.bar_steps, f"a bar of the wrong length: {' '.join(bar)}"

    def chord_at(self, step):
        """The chord that stands at a step, as (root, intervals)."""
        bar = self.chord_bars[step // self.bar_steps]
        root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", bar[step % self.bar_steps * len(bar) // self.bar_steps]).groups()
        return pitch_class(root), CHORDS[kind]

    def each_bar(self, pattern):
        assert len(pattern.split()) == self.bar_steps, f"a pattern of the wrong length: {pattern}"
        return held_tokens(pattern.split() * len(self.melody_bars))


@functools.lru_cache(maxsize=None)
def note(instrument, key, held):
    return instrument(key_hertz(key), held)


@dataclass
class Lead:
    """Plays the phrase's melody."""

    instrument: Callable
    octave: int = 0
    level: float = 0
    pan: float = 0.1

    def notes(self, phrase, step_time):
        for step, held, name in held_tokens(sum(phrase.melody_bars, [])):
            yield step, note(self.instrument, key_number(name) + 12 * self.octave, held * step_time * 0.9)


@dataclass
class Figure:
    """Plays a pattern on the phrase's chords, no lower than `lowest`."""

    instrument: Callable
    pattern: str
    lowest: str
    level: float
    pan: float = 0

    def notes(self, phrase, step_time):
        floor = key_number(self.lowest)
        for step, held, degree in phrase.each_bar(self.pattern):
            root, intervals = phrase.chord_at(step)
            if degree == "x":
                # Folding the chord into one octave keeps its voices close from chord to chord.
                keys = [floor + (root + interval - floor) % 12 for interval in intervals]
            else:
                index, lift = DEGREES[degree]
                keys = [floor + (root - floor) % 12 + intervals[index] + lift]
            for finger, key in enumerate(sorted(keys)):
                yield step, note(self.instrument, key, held * step_time * 0.9).at(finger * 0.009)


@dataclass
class Beat:
    drum: Callable
    pattern: str
    level: float
    pan: float = 0

    def notes(self, phrase, _step_time):
        for step, _, stroke in phrase.each_bar(self.pattern):
            yield step, self.drum() * (1 if stroke == "X" else 0.55)


@dataclass
class Tune:
    """`form` lists (phrase, parts) in playing order. `pace` is in eighth notes a minute, `level` in LUFS."""

    pace: float
    form: list
    level: float = -14
    swing: float = 0
    echo: float = 1.5
    wet: float = 0.25

    def render(self):
        step_time = 60 / self.pace
        length = frames(sum(phrase.steps for phrase, _ in self.form) * step_time)
        stereo = np.zeros((length + frames(RING_OUT), 2))
        steps_done = 0
        for phrase, parts in self.form:
            start = frames(steps_done * step_time)
            for part in parts:
                stem = self._play(part, phrase, step_time)[: len(stereo) - start]
                angle = (part.pan + 1) * np.pi / 4
                stereo[start : start + len(stem)] += np.outer(stem, (np.cos(angle), np.sin(angle)))
            steps_done += phrase.steps
        for side in stereo.T:
            side += signal.oaconvolve(side, room_response(self.echo))[: len(side)] * self.wet
            side[:] = Sound(side).highpass(35).samples
        # What rings on past the last bar sounds under the first, so the loop has no seam.
        stereo[: frames(RING_OUT)] += stereo[length:]
        return stereo[:length]

    def _play(self, part, phrase, step_time):
        stem = np.zeros(frames(phrase.steps * step_time + RING_OUT))
        for step, sound in part.notes(phrase, step_time):
            start = frames((step + self.swing * (step % 2)) * step_time + uniform(0, 0.007))
            touch = uniform(0.85, 1) * (1 if step % phrase.bar_steps == 0 else 0.88)
            samples = sound.samples[: len(stem) - start]
            stem[start : start + len(samples)] += samples * touch
        return stem * 10 ** ((part.level - loudness(stem)) / 20)
