"""The band and the box of noises. An instrument takes a pitch and the time for which the note is held."""

import numpy as np

from synth import buzz, hertz, mix, modes, noise, scatter, tone, uniform, wind

# Struck and plucked: these ring for their own time.


def marimba(pitch, _held=0):
    return modes(pitch, 0.8, [(1, 1, 1), (3.99, 0.3, 0.25), (9.9, 0.06, 0.08)])


def music_box(pitch, _held=0):
    return modes(pitch, 1.6, [(1, 1, 1), (2.003, 0.25, 0.6), (3, 0.08, 0.3), (5.4, 0.08, 0.1)])


def chime(pitch, _held=0):
    return modes(pitch, 0.7, [(1, 1, 1), (2.01, 0.3, 0.6), (2.76, 0.15, 0.3), (5.4, 0.05, 0.15)])


def bell(pitch, _held=0):
    return modes(pitch, 2.8, [(0.5, 0.25, 1), (1, 1, 0.9), (1.003, 0.4, 1), (2, 0.35, 0.5), (3, 0.2, 0.3), (4.2, 0.08, 0.15)])


def _string(pitch, seconds, plucked_at, damping):
    overtones = [(n, np.sin(np.pi * n * plucked_at) / n**1.4, 1 / (1 + damping * (n - 1))) for n in range(1, 15)]
    return modes(pitch, seconds, overtones).unit()


def harp(pitch, _held=0):
    return _string(pitch, 2.2, 0.38, 0.7)


def guitar(pitch, held):
    return _string(pitch, 0.9 + held, 0.17, 0.35).lowpass(3200)


def pizzicato(pitch, _held=0):
    return _string(pitch, 0.5, 0.25, 0.6)


def bass(pitch, held):
    return tone(pitch, held + 0.06, (1, 0.6, 0.3, 0.14, 0.06)).decay(2.6).fade(0.008, 0.08) + pizzicato(pitch) * 0.4


# Blown and bowed: these sound for as long as they are held.


def flute(pitch, held):
    seconds = held + 0.07
    breath = wind(hertz(pitch) * 2, seconds).decay(0.5) * 0.12
    return (tone(pitch, seconds, (1, 0.32, 0.13, 0.04), vibrato=0.005) + breath).decay(12).fade(0.04, 0.1)


def clarinet(pitch, held):
    return tone(pitch, held + 0.05, (1, 0.06, 0.5, 0.08, 0.22, 0.04, 0.08), vibrato=0.002).decay(10).fade(0.03, 0.09)


def accordion(pitch, held):
    reed = (1, 0.5, 0.55, 0.25, 0.25, 0.12, 0.1, 0.05)
    reeds = (tone(hertz(pitch) * tuning, held + 0.03, reed) * gain for tuning, gain in ((1, 0.5), (1.004, 0.2), (0.997, 0.2)))
    return mix(reeds).lowpass(2800).fade(0.025, 0.07)


def horn(pitch, held):
    lips = buzz(pitch, held + 0.05, vibrato=0.003)
    return (lips.lowpass(hertz(pitch) * 1.6).fade(0.02, 0.08) + lips.lowpass(hertz(pitch) * 4).decay(3).fade(0.06, 0.1) * 0.6)


def strings(pitch, held):
    players = (buzz(hertz(pitch) * tuning, held + 0.35, vibrato=0.004, vibrato_rate=uniform(4.5, 6)) for tuning in (0.997, 1, 1.0035))
    return mix(players).lowpass(1700).fade(0.25, 0.45) * 0.4


# Drums


def kick():
    return tone([130, 62, 52, 48], 0.22, (1, 0.2)).struck()


def tom(pitch=110):
    return tone([pitch * 1.35, pitch, pitch * 0.92], 0.35, (1, 0.25)).struck() + noise(0.05).band(300, 1500).struck() * 0.5


def brush():
    return noise(0.18).band(900, 5000).struck() + tone([220, 170], 0.09).struck() * 0.4


def shaker():
    return noise(0.07).band(4000, 8500).swell(0.2)


def knock(pitch=700):
    return modes(pitch, 0.11, [(1, 1, 1), (1.58, 0.5, 0.6), (2.7, 0.25, 0.35)]) + noise(0.012).band(900, 4000).struck() * 0.5


# Noises


def pop(pitch=500):
    return tone([pitch * 0.6, pitch * 1.3, pitch * 1.8], 0.08, (1, 0.15)).struck()


def thud(pitch=110, seconds=0.22):
    return tone([pitch * 2, pitch, pitch * 0.7], seconds, (1, 0.4, 0.15)).struck() + wind(pitch * 4, seconds / 2, 0.8).struck() * 0.6


def clank(pitch=420, seconds=0.35):
    partials = [(1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.5, 0.6), (2.56, 0.4, 0.5), (3.9, 0.25, 0.3), (5.2, 0.15, 0.2)]
    return modes(pitch, seconds, partials).unit() + knock(pitch * 2) * 0.3


def whoosh(pitch, seconds, peak=0.4):
    return wind(pitch, seconds).swell(peak)


def zap(pitch, seconds):
    return tone(pitch, seconds, (1, 0.2, 0.3, 0.05, 0.1)).struck()


def boom(seconds):
    return thud(70, seconds * 0.6) + wind([700, 220, 110], seconds, 0.9).struck() * 1.3 + noise(seconds / 3).band(500, 2500).struck() * 0.6


def creak(pitch, seconds):
    hinge = tone(pitch, seconds, [1] * 40, vibrato=0.08, vibrato_rate=11)
    return (hinge.band(480, 620) + hinge.band(1050, 1300) * 0.6).unit().swell(0.3)


def crackle(count, seconds):
    return scatter(lambda: noise(0.012).band(1200, 5000).struck() * uniform(0.5, 1.5), count, seconds)


def ratchet(count, step, pitch=1300):
    return mix(knock(pitch * (1.15 if index % 2 else 1)).at(index * step) for index in range(count)) * 0.5


def bubbles(count, seconds, pitch=450):
    return scatter(lambda: pop(pitch * uniform(0.6, 1.6)), count, seconds)


def coins(count, seconds):
    return scatter(lambda: clank(uniform(1900, 2800), 0.25), count, seconds) * 0.6


def rubble(count, seconds):
    return scatter(lambda: knock(uniform(220, 750)), count, seconds) * 0.7


def scrap(count, seconds):
    return scatter(lambda: clank(uniform(350, 1200), 0.25), count, seconds) * 0.6


def sparkle(count=6, seconds=0.4):
    notes = ["C6", "D6", "E6", "G6", "A6", "C7"]
    return scatter(lambda: chime(notes[int(uniform(0, len(notes)))]), count, seconds) * 0.3


def spring(pitch=200, seconds=0.45):
    return tone([pitch, pitch * 1.7, pitch * 1.9], seconds, (1, 0.4, 0.2), vibrato=0.3, vibrato_rate=19).struck()


def motor(pitch, seconds, flutter=24):
    return buzz(pitch, seconds).lowpass(900).tremolo(flutter)
