"""Gives a clip its loudness, keeps its peaks from clipping and writes it as Ogg Vorbis."""

import subprocess
import zlib
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from synth import RATE

CONTENT = Path(__file__).resolve().parents[2] / "content"
CEILING = 0.79  # -2 dB, which leaves room for the encoder to overshoot


def _heard_power(samples, rate):
    """Power as the ear weighs it (close to K-weighting): without rumble, and with 4 dB more treble."""
    channels = samples.reshape(len(samples), -1)
    body = signal.sosfilt(signal.butter(2, 60, "highpass", fs=rate, output="sos"), channels, axis=0)
    treble = signal.sosfilt(signal.butter(1, 1700, "highpass", fs=rate, output="sos"), body, axis=0)
    return np.sum((body + 0.58 * treble) ** 2, axis=1)


def loudness(samples, rate=RATE):
    """The loudness of the whole, in LUFS."""
    return 10 * np.log10(_heard_power(samples, rate).mean()) - 0.7


def peak_loudness(samples):
    """The loudness of the loudest fifth of a second, which is what one hears of a short sound."""
    return 10 * np.log10(ndimage.uniform_filter1d(_heard_power(samples, RATE), RATE // 5, mode="constant").max()) - 0.7


def limited(samples, decibels, rate=RATE):
    """Changes the level, easing it down around any peak that would pass the ceiling."""
    channels = samples.reshape(len(samples), -1) * 10 ** (decibels / 20)
    allowed = CEILING / np.maximum(CEILING, np.abs(channels).max(axis=1))
    window = rate // 50 | 1
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, window, mode="wrap"), window, mode="wrap")
    return channels * gain[:, None]


def trimmed(samples):
    """Without the tail that nobody hears."""
    end = np.flatnonzero(np.abs(samples) > np.abs(samples).max() / 400)[-1]
    return samples[:end] * np.minimum(1, np.arange(end)[::-1] / 200)


def write(path, channels, quality, rate=RATE, comment=None):
    """The same samples always give the same bytes, so an unchanged clip never shows up as a change."""
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={channels.shape[1]}", f"--raw-rate={rate}", f"--quality={quality}"]
    command += [f"--serial={zlib.crc32(path.stem.encode()) >> 1}", f"--output={path}"]
    command += [f"--comment={comment}"] if comment else []
    subprocess.run(command + ["-"], input=np.round(channels * 32767).astype("<i2").tobytes(), check=True)
