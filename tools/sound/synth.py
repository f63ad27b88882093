"""The building blocks of every recipe: a `Sound`, the sources that make one and the ways to shape it.

`a + b` mixes two sounds, `a * 0.5` turns one down and `a.at(0.2)` starts it later. Times are in seconds.
A pitch is a note name ("F#4"), a frequency in hertz, or a list of either, which glides through them.
"""

import re
import zlib

import numpy as np
from scipy import signal

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
VOWELS = {"a": (850, 1350, 2900), "e": (600, 2100, 2900), "o": (520, 950, 2700), "u": (380, 900, 2500)}

_random = np.random.default_rng(0)


def seed(name):
    """Makes all that follows depend on `name` alone, so that a clip comes out the same every time."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def pitch_class(name):
    return SEMITONES[name[0]] + name.count("#") - name[1:].count("b")


def key_number(note):
    """The MIDI number of a note name: "C4" is 60."""
    name, octave = re.fullmatch(r"([A-G][#b]?)(\d)", note).groups()
    return pitch_class(name) + 12 * (int(octave) + 1)


def key_hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def hertz(pitch):
    return key_hertz(key_number(pitch)) if isinstance(pitch, str) else pitch


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def glide(pitch, count):
    points = np.log([hertz(point) for point in (pitch if isinstance(pitch, list) else [pitch])])
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points))


def room_response(seconds):
    """An echo whose high notes die first, as they do among wood and stone."""
    echo = noise(seconds).lowpass(1400).decay(seconds) + noise(seconds).lowpass(5000).decay(seconds / 2.5) * 0.5
    samples = echo.highpass(180).at(0.018).samples
    return samples / np.sqrt(np.sum(samples**2))


class Sound:
    """Mono samples. Every operation gives a new sound."""

    def __init__(self, samples):
        self.samples = np.asarray(samples, dtype=float)

    @property
    def time(self):
        return np.arange(len(self.samples)) / RATE

    def __add__(self, other):
        shorter, longer = sorted((self.samples, other.samples), key=len)
        mixed = longer.copy()
        mixed[: len(shorter)] += shorter
        return Sound(mixed)

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def at(self, seconds):
        return Sound(np.pad(self.samples, (frames(seconds), 0)))

    def fade(self, rise=0.002, fall=0.01):
        time = self.time
        ramps = np.minimum(1, time / rise) * np.minimum(1, time[::-1] / fall)
        return self * np.sin(ramps * np.pi / 2) ** 2

    def decay(self, seconds):
        """Falls by 60 dB in the given time."""
        return self * np.exp(-6.9 * self.time / seconds)

    def struck(self):
        """Starts at once and dies away over its own length."""
        return self.decay(self.time[-1] * 1.4).fade()

    def swell(self, peak=0.5):
        """Rises until the given fraction of its length, then falls."""
        return self.fade(self.time[-1] * peak, self.time[-1] * (1 - peak))

    def tremolo(self, rate, depth=0.5):
        return self * (1 - depth * (0.5 - 0.5 * np.cos(2 * np.pi * rate * self.time)))

    def _filtered(self, kind, edges):
        return Sound(signal.sosfilt(signal.butter(2, edges, kind, fs=RATE, output="sos"), self.samples))

    def lowpass(self, edge):
        return self._filtered("lowpass", edge)

    def highpass(self, edge):
        return self._filtered("highpass", edge)

    def band(self, low, high):
        return self._filtered("bandpass", (low, high))

    def unit(self):
        """Scaled so that its peak is 1."""
        return self * (1 / np.abs(self.samples).max())

    def room(self, seconds=0.6, wet=0.2):
        return self + Sound(signal.fftconvolve(self.samples, room_response(seconds))) * wet

    def looped(self, seconds):
        """Fades what lies beyond `seconds` into the beginning, so that the end runs into the start."""
        body, overhang = self.samples[: frames(seconds)].copy(), self.samples[frames(seconds) :]
        blend = np.linspace(0, 1, len(overhang))
        body[: len(overhang)] = body[: len(overhang)] * blend + overhang * (1 - blend)
        return Sound(body)


def mix(sounds):
    return sum(sounds, Sound([]))


def tone(pitch, seconds, harmonics=(1,), vibrato=0.0, vibrato_rate=5.5):
    """A steady or gliding tone; `harmonics` are the strengths of its overtones."""
    time = clock(seconds)
    wobble = 1 + vibrato * np.minimum(1, time / 0.3) * np.sin(2 * np.pi * vibrato_rate * time)
    frequency = glide(pitch, len(time)) * wobble
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    audible = harmonics[: int(RATE * 0.4 / frequency.max())]
    return Sound(sum(strength * np.sin(phase * number) for number, strength in enumerate(audible, 1)))


def buzz(pitch, seconds, **options):
    """A tone with all its overtones, like a motor or a bowed string."""
    return tone(pitch, seconds, [0.6 / number for number in range(1, 21)], **options)


def noise(seconds):
    return Sound(_random.uniform(-1, 1, frames(seconds)))


def wind(pitch, seconds, width=0.3):
    """Noise in a band that follows the pitch; `width` is the band's share of its centre."""
    centre = glide(pitch, frames(seconds))
    return (noise(seconds).lowpass(centre.mean() * width) * np.sin(2 * np.pi * np.cumsum(centre) / RATE)).unit()


def modes(pitch, seconds, partials):
    """A struck body. Each partial is (ratio to the pitch, strength, share of the time that it rings)."""
    time, base = clock(seconds), hertz(pitch)
    ringing = (
        strength * np.sin(2 * np.pi * base * ratio * time) * np.exp(-6 * time / (seconds * share))
        for ratio, strength, share in partials
        if base * ratio < RATE * 0.4
    )
    return Sound(sum(ringing)).fade(0.002, seconds / 10)


def run(instrument, notes, step, length=None):
    """Plays the notes, which are separated by spaces, one every `step`."""
    return mix(instrument(note, length or step).at(index * step) for index, note in enumerate(notes.split()))


def repeat(make, count, step):
    return mix(make().at(index * step) for index in range(count))


def scatter(make, count, seconds):
    """`count` sounds at uneven times, each softer than the one before."""
    times = [(index + uniform(0, 0.8)) * seconds / count for index in range(count)]
    return mix(make().at(time - times[0]) * (1 - 0.8 * time / seconds) for time in times)


def vowel(letter, pitch, seconds):
    """A sung vowel with some breath in it, for grunts."""
    throat = tone(pitch, seconds, [number**-0.9 for number in range(1, 28)], vibrato=0.02) + noise(seconds) * 0.25
    mouth = (throat.band(centre * 0.86, centre * 1.16) * gain for centre, gain in zip(VOWELS[letter], (1, 0.7, 0.3)))
    return (mix(mouth) + throat.lowpass(400) * 0.25).fade(0.02, seconds * 0.6).unit()
