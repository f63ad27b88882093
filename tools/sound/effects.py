"""Every sound effect, one to a line. Add a line, then run `tools/sound/make NAME`.

A recipe only shapes a sound. Its loudness is set afterwards, to the level named on its line.
"""

from dataclasses import dataclass
from typing import Callable

from instruments import *
from synth import *

# Loudness of a clip's loudest moment, in LUFS.
FAINT = -28  # heard many times a second, or all the time
SOFT = -24
PLAIN = -20
LOUD = -16  # big moments, and clips that the game plays at half volume
FULL = -9  # clips that the game plays at a tenth of their volume


@dataclass
class Effect:
    make: Callable[[], Sound]
    level: float
    loops: bool


EFFECTS = {}


def effect(name, make, level=PLAIN, loops=False):
    assert name not in EFFECTS, f"two effects are called {name}"
    EFFECTS[name] = Effect(make, level, loops)


def fanfare(notes, step, chord, held):
    """Horns run up to a chord, which bells double."""
    end = len(notes.split()) * step
    return (run(horn, notes, step, step * 0.8) + (run(horn, chord, 0, held) * 0.6 + run(music_box, chord, 0.05) * 0.4).at(end)).room(1.1, 0.25)


# Interface
effect("sfx-ui-buttonclick", lambda: knock(880) * 0.6 + marimba("G5").decay(0.2), SOFT)
effect("sfx-ui-buttonconf", lambda: run(marimba, "G5 C6", 0.07).room(0.4, 0.1))
effect("sfx-ui-buttondisabled", lambda: run(marimba, "E4 C4", 0.09).decay(0.7), SOFT)
effect("sfx-ui-open", lambda: whoosh([700, 1800], 0.18) * 0.5 + run(harp, "C5 G5", 0.06).decay(0.7), SOFT)
effect("sfx-ui-close", lambda: whoosh([1800, 700], 0.18) * 0.5 + run(harp, "G5 C5", 0.06).decay(0.7), SOFT)
effect("sfx-ui-notification", lambda: run(chime, "E5 A5", 0.11).room())
effect("sfx-ui-purchase", lambda: ratchet(3, 0.04) + coins(5, 0.25).at(0.1) + run(chime, "G5 C6 E6", 0.07).at(0.2))
effect("sfx-ui-saved", lambda: run(harp, "C5 E5 G5", 0.08).decay(1.5), SOFT)
effect("sfx-dialogskip", lambda: pop(620) + knock(1100) * 0.2, SOFT)
effect("sfx-fade-out", lambda: whoosh([1500, 350], 0.6), FAINT)
effect("sfx-fade-in", lambda: whoosh([350, 1500], 0.6), FAINT)
effect("sfx-teleportingselectdest", lambda: (run(harp, "C4 G4 C5 D5 G5 C6 D6 G6", 0.05) + whoosh([400, 2600], 0.7)).room(1))

# Quests and rewards
effect("sfx-newobjective", lambda: run(music_box, "G5 C6 E6", 0.1).room(0.9))
effect("sfx-questcompleted", lambda: fanfare("G4 C5 E5 G5 E5", 0.14, "C4 E4 G4 C5 G5", 0.9) + tom(98).at(0.7), LOUD)
effect("sfx-mayoritemreceived", lambda: (run(harp, "F4 A4 C5 F5 A5", 0.06) + run(music_box, "C6 F6", 0.14).at(0.3)).room(1))
effect("sfx-unlockskill", lambda: fanfare("D4 G4 A4", 0.11, "G4 B4 D5", 0.55) + sparkle().at(0.35))
effect("sfx-achievement", lambda: fanfare("C5 C5", 0.1, "F4 A4 C5 F5", 0.45) + sparkle(8).at(0.2))
effect("sfx-coincollecting", lambda: coins(2, 0.07) * 0.5 + run(chime, "A5 D6 F#6", 0.04))
effect("sfx-pickup-card", lambda: whoosh([1500, 3200], 0.12) + run(chime, "D5 A5 D6", 0.08).at(0.05), LOUD)
effect("sfx-pickup-piece", lambda: run(music_box, "E5 G5 B5 E6", 0.07).room(), LOUD)
effect("sfx-pickup-upgrade", lambda: tone(["C4", "C5"], 0.3, (1, 0.3)).swell() * 0.5 + run(chime, "C5 E5 G5 C6", 0.07), LOUD)
effect("sfx-heal", lambda: (run(flute, "E5 G5 C6", 0.1) * 0.5 + sparkle()).room(0.9), SOFT)

# The player's voices
effect("sfx-player-bright-hurt", lambda: vowel("o", [400, 470, 330], 0.22))
effect("sfx-player-bright-faint", lambda: vowel("o", [430, 440], 0.13) + vowel("u", [370, 340, 250], 0.5).at(0.19))
effect("sfx-player-mellow-hurt", lambda: vowel("u", [250, 290, 200], 0.22))
effect("sfx-player-mellow-faint", lambda: vowel("a", [270, 280], 0.13) + vowel("o", [230, 210, 155], 0.5).at(0.19))
effect("sfx-player-hurt", lambda: thud(150, 0.12) * 0.6 + vowel("u", [320, 370, 260], 0.2))
effect("sfx-player-faint", lambda: vowel("o", [350, 310, 200], 0.5) + run(marimba, "G4 E4 C4", 0.16).at(0.15) * 0.7)
effect("sfx-odile-hurt", lambda: vowel("a", [270, 330, 230], 0.22))
effect("sfx-pip-squawk", lambda: repeat(lambda: vowel("e", [620, 820, 560], 0.13).tremolo(55, 0.7), 2, 0.15))

# Fighting
effect("sfx-combat-swing", lambda: whoosh([500, 1700, 700], 0.2), SOFT)
effect("sfx-combat-hit", lambda: thud(160, 0.15) + knock(520) * 0.8)
effect("sfx-combat-hit-metal", lambda: thud(150, 0.12) + clank(640, 0.22) * 0.8)
effect("sfx-combat-nanoblasterfire", lambda: zap([1300, 520, 300], 0.2) + pop(330) * 0.6, SOFT)
effect("sfx-combat-nanoblasterhit", lambda: pop(800) + zap([700, 250], 0.12) + crackle(4, 0.1))
effect("sfx-combat-moolamagnet", lambda: tone([170, 420, 300], 0.45, (1, 0.5, 0.2)).tremolo(22, 0.7).swell(0.25), SOFT)
effect("sfx-combat-ropelure", lambda: whoosh([600, 1800], 0.42).tremolo(11, 0.8) + knock(1400).at(0.36) * 0.6)
effect("sfx-combat-ropesnare", lambda: whoosh([700, 2600], 0.16) + clank(1100, 0.15).at(0.13) * 0.5 + spring(170).at(0.16) * 0.6)
effect("sfx-combat-stun", lambda: run(chime, "E6 C6 E6 C6 E6", 0.08).decay(1.5), SOFT)
effect("sfx-hologramstart", lambda: (run(chime, "A4 E5 A5 B5 E6", 0.05) + tone([220, 880], 0.5).swell() * 0.5).tremolo(16, 0.4).room())
effect("sfx-liftboardactivation", lambda: motor([60, 130, 110], 0.5).swell(0.3) + whoosh([300, 1300], 0.45))
effect("sfx-liftboard2activation", lambda: motor([80, 220, 165], 0.6, 32).swell(0.3) + whoosh([400, 2400], 0.55) + sparkle(3).at(0.15))
effect("sfx-liftboardengine", lambda: (motor(110, 2.3, 12) + tone(330, 2.3) * 0.1 + wind(700, 2.3) * 0.3).looped(2), SOFT, loops=True)

# Clockwork crabs
effect("sfx-crab-appear", lambda: ratchet(6, 0.045) + spring(260, 0.3).at(0.2) * 0.6, SOFT)
effect("sfx-crab-bite", lambda: repeat(lambda: knock(1250) + clank(900, 0.08) * 0.6, 2, 0.08), SOFT)
effect("sfx-crab-shoot", lambda: pop(300) + zap([380, 800], 0.12) * 0.5 + knock(600) * 0.4, SOFT)
effect("sfx-crab-shot-hit", lambda: bubbles(4, 0.14) + thud(180, 0.1))
effect("sfx-crab-hurt", lambda: clank(760, 0.18) + zap([1100, 1500, 900], 0.1) * 0.4, SOFT)
effect("sfx-crab-defeat", lambda: spring(230) + scrap(6, 0.45).at(0.06) + thud())
effect("sfx-crab-split", lambda: clank(380) * 0.7 + pop(420).at(0.08) + pop(600).at(0.18) + spring(320, 0.3).at(0.18) * 0.5)

# The Dredger
effect("sfx-boss-wake", lambda: (motor([35, 70, 62], 1.5, 9).swell(0.6) + ratchet(10, 0.09, 500) + run(horn, "D3 A3", 0, 0.7).at(0.9)).room(1.4), LOUD)
effect("sfx-boss-hurt", lambda: (clank(210, 0.5) + thud(90)).room())
effect("sfx-boss-punch", lambda: clank(260, 0.2) * 0.6 + whoosh([250, 1100, 300], 0.45, 0.25) * 1.4 + thud(80, 0.3), LOUD)
effect("sfx-boss-return", lambda: ratchet(9, 0.055, 620) + motor([70, 120], 0.55).swell() * 0.6)
effect("sfx-boss-pop", lambda: pop(220) + boom(0.3) * 0.5)
effect("sfx-boss-projectile-rain", lambda: repeat(lambda: thud(140, 0.12), 3, 0.11) + tone([1700, 1400, 700], 1).swell(0.3).at(0.25) * 0.3, LOUD)
effect("sfx-boss-shocked", lambda: (motor([120, 95, 110, 55], 2.2, 17) * 0.7 + crackle(45, 2.1)).fade(0.01, 0.8), LOUD)
effect("sfx-boss-recover-arms", lambda: motor([45, 140], 0.8).swell(0.7) + ratchet(8, 0.08, 700) + clank(240).at(0.7) + clank(300).at(0.85), LOUD)
effect("sfx-boss-explosion", lambda: (boom(0.7) + scrap(4, 0.4).at(0.1) * 0.6).room(0.9))
effect("sfx-boss-big-explosion", lambda: (boom(2) + boom(1).at(0.2) * 0.7 + scrap(14, 1.6).at(0.3) * 0.7 + spring().at(1.7) * 0.25).room(1.6), LOUD)

# Doors, levers, traps and things that break
effect("sfx-woodendooropening", lambda: knock(420) * 0.7 + creak([55, 85, 120], 0.55).at(0.06))
effect("sfx-woodendoorclosing", lambda: creak([110, 65], 0.3) * 0.6 + (thud(100) + knock(300)).at(0.27))
effect("sfx-gate-opening", lambda: clank(300) + ratchet(9, 0.07, 560).at(0.1) + whoosh([220, 380], 0.8) * 0.6)
effect("sfx-gate-closing", lambda: ratchet(5, 0.05, 560) + (clank(220, 0.6) + thud(85)).at(0.28))
effect("sfx-ancientleverbutton", lambda: ratchet(3, 0.04, 900) + (clank(340, 0.22) * 0.6 + thud(130, 0.15)).at(0.13))
effect("sfx-timer-click", lambda: knock(1400), SOFT)
effect("sfx-heavyobjectpushed", lambda: thud(95) + wind([330, 240], 0.55, 0.8).tremolo(27, 0.6).swell(0.15), LOUD)
effect("sfx-chest-open", lambda: knock(600) + creak([80, 150], 0.3).at(0.05) * 0.6 + coins(6, 0.4).at(0.3))
effect("sfx-crate-break", lambda: thud(120) + crackle(8, 0.1) + rubble(8, 0.4))
effect("sfx-pot-break", lambda: knock(900) + scatter(lambda: clank(uniform(1100, 2200), 0.09), 8, 0.35) * 0.7)
effect("sfx-trap-spikes", lambda: whoosh([1400, 3800], 0.1) + clank(1250, 0.3).at(0.05) * 0.7 + thud(170, 0.1), LOUD)
effect("sfx-trap-shoot", lambda: knock(480) + whoosh([2000, 800], 0.22, 0.1))
effect("sfx-trap-steam", lambda: whoosh([1800, 3400, 2600], 0.8, 0.1))
effect("sfx-trap-reset", lambda: ratchet(4, 0.06, 800) + thud(150, 0.1).at(0.24) * 0.6, SOFT)
effect("sfx-poof", lambda: whoosh([1100, 350], 0.3, 0.08) + pop(240) * 0.5, SOFT)
effect("sfx-sparkle", lambda: sparkle(7).room(), SOFT)
effect("sfx-splash", lambda: wind([900, 2400, 1400], 0.5, 0.6).struck() + bubbles(7, 0.45) * 0.5)
effect("sfx-explosion", lambda: boom(0.6).room())

# The yard and its deliveries
effect("sfx-sandboxpickingexistingitem", lambda: pop(480) + marimba("E5").at(0.03) * 0.5, SOFT)
effect("sfx-sandboxremovingitem", lambda: whoosh([1500, 500], 0.22) + zap([620, 280], 0.16) * 0.7, SOFT)
effect("sfx-sandboxsellingitem", lambda: pop(400) + run(marimba, "C5 G5 E6", 0.06).at(0.03))
effect("sfx-goofydroneflying", lambda: (motor(165, 2.3, 18) + motor(167, 2.3, 21) * 0.4 + wind(1200, 2.3) * 0.2).looped(2), FAINT, loops=True)
effect("sfx-goofydronelanding", lambda: motor([165, 60], 0.7, 15).fade(0.01, 0.5) * 0.7 + thud(140).at(0.1) + spring(240).at(0.15) * 0.5)

# Comics and scenery
effect("sfx-comic-page", lambda: whoosh([1300, 3200, 1800], 0.3, 0.6) + crackle(5, 0.25) * 0.3, SOFT)
effect("sfx-comic-waves", lambda: whoosh([300, 1000, 500], 2.4) + wind([1800, 3000], 2, 0.7).swell(0.3).at(0.6) * 0.35, SOFT)
effect("sfx-comic-thunder", lambda: (boom(2.2) + boom(1.4).at(0.35) * 0.6).lowpass(900).room(2, 0.5))
effect("sfx-comic-gulls", lambda: scatter(lambda: vowel("e", [900, 1350, 1150, 850], 0.28), 4, 1.4).room(1.2, 0.3), SOFT)
effect("sfx-comic-foghorn", lambda: run(horn, "D2 A2 D3", 0, 1.3).room(2, 0.5))
effect("sfx-comic-lamp-out", lambda: clank(300) * 0.6 + tone([440, 330, 80], 1.1, (1, 0.4, 0.2)).struck().room(1.2))
effect("sfx-comic-lamp-lit", lambda: (run(harp, "D4 A4 D5 F#5 A5 D6", 0.09) + run(strings, "D4 F#4 A4 D5", 0, 1.4) + bell("D6").at(0.55)).room(1.8, 0.3))
effect("sfx-harbour-bell", lambda: repeat(lambda: bell("G5"), 2, 0.45).room(1.5))

# Minigames: alchemy
effect("sfx_pop", lambda: pop(430) + knock(950) * 0.3)
effect("sfx_blower", lambda: wind([450, 1300, 800], 0.45, 0.6).swell(0.3), FULL)
effect("sfx_cauldron_mix", lambda: bubbles(12, 0.6, 380) + whoosh([350, 700, 400], 0.65) * 0.6, FULL)
effect("sfx_correct_ingredient", lambda: run(chime, "E5 G5 C6", 0.07), FULL)
effect("sfx_incorrect_ingredient", lambda: run(clarinet, "Eb4 C4", 0.16), FULL)
effect("sfx_fire_alert", lambda: run(flute, "A5 F5 A5 F5", 0.11, 0.06), FULL)

# Minigames: astrolabe
effect("sfx-astrolabe-pointer-ok-position", lambda: run(music_box, "A5 E6", 0.08).room(0.8))
effect("sfx-astrolabe-round", lambda: (run(music_box, "A4 C5 E5 A5 C6 E6", 0.08) + sparkle().at(0.4)).room(1.4, 0.3))
effect("sfx-astrolabe-star-enter", lambda: chime("E6") + chime("A5") * 0.6, FULL)
effect("sfx-astrolabe-star-exit", lambda: run(chime, "A5 E5", 0.06), FULL)
effect("sfx-astrolabe-turn-disk", lambda: ratchet(6, 0.1, 620) + whoosh(320, 0.6) * 0.15)
effect("sfx-astrolabe-turn-pointer", lambda: ratchet(8, 0.07, 1500))

# Minigames: hoverboard run
effect("sfx-hoverboard-run", lambda: (motor(131, 2.3, 16) * 0.6 + wind(1000, 2.3, 0.6)).looped(2), SOFT, loops=True)
effect("sfx-hoverboard-lane", lambda: whoosh([600, 2000], 0.18))
effect("sfx-hoverboard-hit-wood", lambda: thud(110) + rubble(6, 0.3), LOUD)
effect("sfx-hoverboard-hit-cone", lambda: knock(380) + spring(280, 0.35) * 0.8, LOUD)
effect("sfx-hoverboard-hit-post", lambda: clank(330, 0.8).tremolo(9, 0.4) + thud(), LOUD)
effect("sfx-hoverboard-finish", lambda: fanfare("E4 A4 C#5", 0.1, "A4 C#5 E5", 0.7), LOUD)

# Minigames: light trapping
effect("sfx-light-place", lambda: knock(1200) * 0.4 + tone(["G4", "G5"], 0.2).swell() * 0.5 + chime("G5").at(0.1))
effect("sfx-light-empty", lambda: knock(700) * 0.5 + zap([330, 160], 0.25))
effect("sfx-light-rescue", lambda: repeat(lambda: tone([1200, 1900, 1600], 0.09).swell(), 2, 0.12) * 0.5 + run(music_box, "C5 G5 C6", 0.08).at(0.2))

# Minigames: medicine
effect("sfx-medicine-pick", lambda: clank(1700, 0.14) * 0.5 + pop(560))
effect("sfx-medicine-place", lambda: knock(360) + clank(1400, 0.12) * 0.3)
effect("sfx-medicine-correct", lambda: bubbles(5, 0.25) * 0.6 + run(music_box, "F5 A5 C6", 0.09).at(0.12), LOUD)
effect("sfx-medicine-wrong", lambda: whoosh([900, 300], 0.3, 0.1) + run(clarinet, "F4 D4", 0.15) * 0.5)

# Minigames: picture puzzle
effect("sfx-puzzle-pick", lambda: knock(760) * 0.5 + marimba("D5"))
effect("sfx-puzzle-swap", lambda: whoosh([800, 1900, 900], 0.25) + run(marimba, "G4 D5", 0.1).at(0.1) * 0.7)
effect("sfx-puzzle-victory", lambda: fanfare("G4 A4 B4", 0.12, "G4 B4 D5 G5", 0.8), LOUD)

# Minigames: riddle book
effect("sfx-riddle-correct", lambda: run(music_box, "D5 A5 D6", 0.08).room(1))
effect("sfx-riddle-wrong", lambda: thud(140) + zap([360, 300, 190], 0.3).tremolo(20))
effect("sfx-riddle-finish", lambda: (run(harp, "D4 F#4 A4 D5 E5 F#5 A5", 0.07) + bell("D6").at(0.5)).room(1.5, 0.3), LOUD)

# For AudioManagerTester
effect("flashlight", lambda: ratchet(2, 0.07, 1600))
effect("chewing", lambda: repeat(lambda: crackle(6, 0.1) + thud(130, 0.1) * 0.5, 3, 0.22), SOFT)
