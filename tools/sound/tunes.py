"""The music. score.py explains the notation; `tools/sound/make NAME` rebuilds one tune.

The game plays the fight tunes once through, without looping, so they are written to outlast a long fight.
It plays the title at full volume, the minigame tunes at about half and the rest at about a quarter: the levels even that out.
"""

from instruments import *
from score import Beat, Figure, Lead, Phrase, Tune

# The lamp's theme, heard on the title screen and again when the lamp is lit.
LAMP = Phrase(
    "D | Bm | G | A | D | G | A7 | D",
    """A4 . D5 . E5 . | F#5 . . E5 D5 . | B4 . D5 . G5 . | E5 . . . . - |
       A4 . D5 . F#5 . | B5 . . A5 G5 . | E5 . . F#5 E5 . | D5 . . . . -""",
)
BEAM = Phrase(
    "G | A | F#m | Bm | Em | A | G | A7",
    """B5 . . A5 G5 . | A5 . E5 . C#5 . | A5 . . G5 F#5 . | F#5 . D5 . B4 . |
       G5 . . F#5 E5 . | C#5 . E5 . A5 . | G5 . D5 . B4 . | C#5 . . . E5 -""",
)


def title():
    """A slow waltz."""
    calm = [Figure(harp, "1 5 8 10 8 5", "A2", -4, -0.35), Figure(bass, "1 . . . . .", "E2", -7)]
    full = calm + [Figure(strings, "x . . . . .", "A3", -9, 0.4)]
    return Tune(216, [
        (LAMP, [Lead(music_box), *calm]),
        (LAMP, [Lead(flute), *full]),
        (BEAM, [Lead(clarinet, -1), Lead(music_box, 0, -7, -0.2), *full]),
        (LAMP, [Lead(flute), Lead(horn, -1, -6, -0.2), *full]),
    ], level=-22, echo=2, wet=0.35)


def ending():
    """The lamp's theme with the whole village playing."""
    band = [
        Figure(bass, "1 . . . 5 .", "E2", -5),
        Figure(accordion, "- - x - x -", "A3", -9, 0.4),
        Figure(harp, "1 5 8 10 12 10", "A2", -7, -0.4),
        Figure(strings, "x . . . . .", "D4", -10, -0.2),
        Beat(kick, "X - - - - -", -14),
        Beat(brush, "- - x - x -", -19, 0.2),
    ]
    return Tune(264, [
        (LAMP, [Lead(horn, -1), *band[:4]]),
        (BEAM, [Lead(flute), Lead(marimba, -1, -6), *band]),
        (LAMP, [Lead(accordion), Lead(music_box, 0, -5, -0.3), *band]),
        (BEAM, [Lead(horn, -1), Lead(flute, 0, -4), *band]),
        (LAMP, [Lead(flute), Lead(horn, -1, -2), Lead(bell, 0, -8, -0.3), *band]),
    ], echo=1.8, wet=0.3)


def hub():
    """Pottering about the workshop."""
    kettle = Phrase(
        "F | Dm | Gm7 | C7 | F | Bb | Gm7 C7 | F",
        """A4 . C5 . F5 . E5 F5 | D5 . . A4 . . - - | Bb4 . D5 . F5 . D5 Bb4 | C5 . . G4 . . - - |
           A4 . C5 . F5 . G5 A5 | F5 . D5 . Bb4 . C5 D5 | F5 . D5 . E5 . G5 . | F5 . . . . . - -""",
    )
    window = Phrase(
        "Bb | C | Am | Dm | Gm | Am | Bb | C7",
        """D5 . . F5 Bb5 . A5 . | G5 . . . E5 . - - | C5 . . E5 A5 . G5 . | F5 . . . D5 . - - |
           Bb4 . D5 . G5 . F5 . | E5 . C5 . A4 . C5 . | D5 . F5 . D5 . Bb4 . | G4 . . . C5 . Bb4 -""",
    )
    band = [Figure(bass, "1 . . - 5 . . -", "E2", -5), Figure(guitar, "- - x . - - x x", "G3", -6, -0.4)]
    brushes = [Beat(shaker, "X - X x X - X x", -22, 0.5), Beat(brush, "- - x - - - x -", -20, 0.2)]
    return Tune(200, [
        (kettle, [Lead(marimba), *band]),
        (kettle, [Lead(clarinet), *band, *brushes]),
        (window, [Lead(flute), Figure(strings, "x . . . . . . .", "A3", -12, 0.4), *band, *brushes]),
        (kettle, [Lead(clarinet, -1, -2), Lead(music_box, 0, -3, -0.2), *band, *brushes]),
    ], swing=0.26, echo=1.1)


def harbour():
    """A jig for the quay."""
    nets = Phrase(
        "G | C | G | D | Em | C | Am D | G",
        """D5 . B4 G4 B4 D5 | E5 . G5 E5 . C5 | B4 . D5 G5 . D5 | A4 . B4 A4 . - |
           G4 . B4 E5 . F#5 | G5 . E5 C5 D5 E5 | C5 . A4 D5 . F#4 | G4 . . . . -""",
    )
    gulls = Phrase(
        "Em | Bm | C | G | Am | Em | C | D7",
        """G5 . . G5 F#5 E5 | F#5 . D5 B4 . - | E5 . . E5 F#5 G5 | D5 . B4 G4 . - |
           A4 C5 E5 A5 . G5 | G5 . E5 B4 . D5 | E5 . C5 G5 . E5 | F#5 . . D5 . C5""",
    )
    tide = Phrase(
        "C | G | D | Em | C | G | Am | D",
        """E5 . . G5 . . | D5 . . B4 . . | A4 . . D5 . E5 | B4 . . . . - |
           E5 . . G5 . A5 | B5 . . G5 . . | E5 . . C5 . B4 | A4 . . . . -""",
    )
    band = [Figure(bass, "1 . - 5 . -", "E2", -5), Figure(guitar, "x . x x . x", "G3", -7, -0.4)]
    drums = [Beat(tom, "X - - x - x", -16, -0.1), Beat(shaker, "X x x X x x", -22, 0.5)]
    lull = [Figure(bass, "1 . . . . .", "E2", -6), Figure(harp, "1 5 8 10 8 5", "G2", -5, -0.4), Figure(strings, "x . . . . .", "G3", -9, 0.4)]
    return Tune(300, [
        (nets, [Lead(accordion), *band]),
        (nets, [Lead(accordion), Lead(marimba, 0, -7, -0.2), *band, *drums]),
        (gulls, [Lead(flute), *band, *drums]),
        (nets, [Lead(accordion), *band, *drums]),
        (tide, [Lead(clarinet), *lull]),
        (tide, [Lead(flute), Lead(horn, -1, -6, -0.2), *lull]),
        (gulls, [Lead(marimba), Figure(accordion, "x . . x . .", "G3", -10, 0.4), *band, *drums]),
        (nets, [Lead(accordion, 0, -1), Lead(flute, 1, -9, -0.2), *band, *drums]),
    ], echo=1.2)


def caves():
    """Drips and glimmers: curious rather than frightening."""
    drips = Phrase(
        "Am | Fmaj7 | Am | G | Dm | Am | Fmaj7 | Em",
        """E5 . . . A5 . B5 C6 | A5 . . . E5 . . . | C5 . . D5 E5 . A4 . | B4 . . . . . - - |
           D5 . . . F5 . A5 . | E5 . . D5 C5 . . . | A4 . C5 . F5 . E5 . | B4 . . . . . - -""",
    )
    glimmer = Phrase(
        "F | G | C | Am | Dm | G | Esus | E",
        """A4 . . . C5 . F5 . | D5 . . . B4 . G4 . | E5 . . . G5 . . E5 | C5 . . . . . - - |
           F5 . . E5 D5 . A4 . | B4 . . C5 D5 . G5 . | E5 . . . . . B4 . | G#4 . . . B4 . . -""",
    )
    deep = [
        Figure(bass, "1 . . . . . . .", "D2", -7),
        Figure(harp, "1 5 8 - 10 - 8 5", "F2", -5, -0.4),
        Figure(strings, "x . . . . . . .", "G3", -10, 0.3),
        Beat(lambda: pop(uniform(600, 1100)), "- - - x - - - -", -21, 0.7),
    ]
    return Tune(156, [
        (drips, [Lead(music_box), *deep]),
        (glimmer, [Lead(flute), *deep]),
        (drips, [Lead(clarinet, -1, -1), Lead(bell, 0, -8, -0.3), *deep]),
    ], level=-15, echo=2.8, wet=0.55)


def fight():
    """A scuffle with clockwork crabs."""
    scuttle = Phrase(
        "Em | Em | C | D | Em | G | Am | B7",
        """E5 - E5 G5 . E5 B4 . | E5 F#5 G5 B5 . G5 E5 . | G5 . . E5 . C5 E5 G5 | F#5 . . D5 . . - - |
           E5 - E5 G5 . E5 B4 . | D5 . G5 . B5 . A5 G5 | A5 . E5 . C5 . E5 . | D#5 . F#5 . B4 . - -""",
    )
    rally = Phrase(
        "C | D | G | Em | Am | C | B7 | B7",
        """E5 . . . G5 . . E5 | F#5 . . . A5 . . F#5 | G5 . D5 . G5 . A5 . | B5 . . . G5 . - - |
           A5 . . G5 E5 . C5 . | G5 . . E5 C5 . E5 . | F#5 . . . D#5 . . . | B4 . D#5 . F#5 . A5 -""",
    )
    circling = Phrase(
        "Am | Em | Am | Em | C | Am | B7 | B7",
        """A4 - C5 - E5 - C5 - | B4 - - G4 E4 - - - | A4 - C5 - E5 - A5 - | G5 - - E5 B4 - - - |
           C5 - E5 C5 G5 - E5 - | C5 - E5 C5 A5 - E5 - | B4 - D#5 B4 F#5 - D#5 - | B5 - A5 - F#5 - D#5 -""",
    )
    light = [Figure(bass, "1 - 1 5 - 1 8 5", "C2", -4), Beat(kick, "X - - x X - - -", -10), Beat(shaker, "X x X x X x X x", -20, 0.5)]
    band = light + [Figure(pizzicato, "- x - x - x x -", "G3", -7, -0.4), Beat(brush, "- - X - - - X x", -13, 0.15)]
    pad = Figure(strings, "x . . . . . . .", "B3", -9, 0.4)
    return Tune(288, [
        (scuttle, [Lead(marimba), *band]),
        (scuttle, [Lead(accordion), *band]),
        (rally, [Lead(horn, -1), pad, *band]),
        (circling, [Lead(pizzicato), Beat(knock, "- x - - x - x -", -16, -0.5), *light]),
        (scuttle, [Lead(clarinet, -1, -2), Lead(marimba, 0, -3), *band]),
        (rally, [Lead(flute), Lead(horn, -1, -4), pad, *band]),
    ] * 2)


def boss():
    """The Dredger's march."""
    pistons = Phrase(
        "Dm | Dm | Bb | A | Dm | Gm | Bb A | Dm",
        """D4 . . D4 F4 . A4 . | G#4 A4 . . F4 . D4 . | F4 . . F4 Bb4 . D5 . | C#5 . . . A4 . - - |
           D5 . . D5 A4 . F4 . | G4 . Bb4 . D5 . Bb4 . | F4 . D4 . E4 . C#4 . | D4 . . . . . - -""",
    )
    courage = Phrase(
        "F | Dm | Bb | C | F | Gm | A | A7",
        """C4 . . . F4 . G4 . | A4 . . G4 F4 . . . | D4 . F4 . Bb4 . . . | G4 . . . . . - - |
           C4 . . . F4 . A4 . | D5 . . C5 Bb4 . G4 . | A4 . . . C#5 . . . | E5 . C#5 . A4 . G4 -""",
    )
    gears = Phrase(
        "Gm | Dm | Eb | Dm | Gm | Bb | A | A7",
        """G4 Bb4 D5 Bb4 G5 - D5 - | F4 A4 D5 A4 F5 - D5 - | G4 Bb4 Eb5 Bb4 G5 - Eb5 - | F5 E5 D5 - A4 - - - |
           G4 Bb4 D5 Bb4 G5 - D5 - | F4 Bb4 D5 Bb4 F5 - D5 - | E5 - C#5 - A4 - C#5 - | E5 F5 G5 F5 E5 - C#5 -""",
    )
    machine = [
        Figure(bass, "1 1 8 1 1 8 1 5", "C2", -4),
        Beat(kick, "X - x - X - x -", -10),
        Beat(tom, "- - - x - - X x", -13, -0.3),
        Beat(lambda: clank(587, 0.2), "- - X - - - X -", -17, 0.5),
    ]
    band = machine + [Figure(horn, "x - - x - - x -", "F3", -9, -0.4), Figure(strings, "x . . . . . . .", "D4", -10, 0.4)]
    return Tune(252, [
        (pistons, [Lead(horn), *machine]),
        (pistons, [Lead(horn), Lead(accordion, 1, -7), *band]),
        (gears, [Lead(marimba), *band]),
        (courage, [Lead(horn, 0, -1), Lead(flute, 1, -4), Beat(brush, "- - X - - x X x", -15), *band]),
    ] * 3, echo=1.8)


def thinking():
    """For puzzles."""
    wondering = Phrase(
        "C | Em | F | G | Am | Em | Dm G | C",
        """G5 - E5 - C5 D5 E5 - | B4 - E5 - G5 . . - | A5 - F5 - C5 D5 F5 - | D5 . . . G4 . - - |
           C5 - E5 - A5 B5 C6 - | B5 - G5 - E5 . . - | F5 - A5 F5 D5 - B4 - | C5 . . . . . - -""",
    )
    idea = Phrase(
        "F | C | Dm | Am | F | C | D7 | G7",
        """A4 . C5 . F5 . . E5 | E5 . . . G4 . - - | F4 . A4 . D5 . . C5 | C5 . . . E4 . - - |
           A4 . C5 . F5 . A5 . | G5 . E5 . C5 . - - | F#5 . D5 . A4 . C5 . | B4 . D5 . F5 . . -""",
    )
    band = [Figure(bass, "1 . - - 5 . - -", "E2", -6), Figure(pizzicato, "1 5 8 5 10 5 8 5", "F3", -7, -0.4), Beat(knock, "- - x - - - x -", -23, 0.5)]
    return Tune(184, [
        (wondering, [Lead(music_box), *band]),
        (idea, [Lead(clarinet), Figure(strings, "x . . . . . . .", "G3", -12, 0.4), *band]),
        (wondering, [Lead(marimba), Lead(flute, 0, -7, -0.2), *band]),
    ], level=-20)


def hurrying():
    """A polka for the games that run against the clock."""
    bubbling = Phrase(
        "A | A | D | A | Bm | A | E7 | A",
        """E5 - C#5 E5 A5 - E5 - | F#5 E5 C#5 A4 C#5 . - - | F#5 - D5 F#5 A5 - F#5 - | E5 . C#5 . A4 . - - |
           D5 - B4 D5 F#5 - D5 - | C#5 - A4 C#5 E5 - A5 - | G#5 F#5 E5 D5 B4 - G#4 - | A4 - E5 - A5 . - -""",
    )
    downhill = Phrase(
        "D | E | C#m | F#m | D | A | B7 | E7",
        """A5 . . F#5 . . D5 . | B5 . . G#5 . . E5 . | G#5 . E5 . C#5 . E5 . | F#5 . . . . . - - |
           F#5 . . A5 . . F#5 . | E5 . . C#5 . . A4 . | B4 . D#5 . F#5 . A5 . | G#5 . E5 . D5 . B4 -""",
    )
    band = [
        Figure(bass, "1 - 5 - 1 - 5 -", "D2", -5),
        Figure(guitar, "- x - x - x - x", "A3", -8, -0.4),
        Beat(kick, "X - - - X - - -", -13),
        Beat(brush, "- - X - - - X -", -16, 0.2),
        Beat(shaker, "x X x X x X x X", -22, 0.5),
    ]
    return Tune(264, [
        (bubbling, [Lead(marimba), *band]),
        (bubbling, [Lead(clarinet), *band]),
        (downhill, [Lead(accordion), *band]),
        (bubbling, [Lead(flute), Lead(marimba, -1, -4, -0.2), *band]),
    ], level=-18, echo=1)


def story():
    """For the opening comic and the quieter turns of a quest: the lamp's theme, in the dark."""
    dark = Phrase(
        "Dm | Bb | Gm | A | Dm | Gm | A7 | Dm",
        """A4 . D5 . E5 . | F5 . . E5 D5 . | Bb4 . D5 . G5 . | E5 . . . . - |
           A4 . D5 . F5 . | Bb5 . . A5 G5 . | E5 . . F5 E5 . | D5 . . . . -""",
    )
    hope = Phrase(
        "Bb | C | Am | Dm | Gm | C | Bb | A7",
        """D5 . . F5 Bb5 . | G5 . E5 . C5 . | A5 . . G5 E5 . | F5 . D5 . A4 . |
           G5 . . F5 D5 . | C5 . E5 . G5 . | F5 . D5 . Bb4 . | C#5 . . . E5 -""",
    )
    band = [Figure(harp, "1 . 5 8 10 .", "G2", -4, -0.35), Figure(bass, "1 . . . . .", "E2", -8), Figure(strings, "x . . . . .", "A3", -8, 0.4)]
    return Tune(168, [(dark, [Lead(music_box), *band]), (hope, [Lead(flute), *band]), (dark, [Lead(clarinet, -1), *band])], level=-15, echo=2.4, wet=0.4)


TUNES = {
    "music-title": title,
    "music-hub": hub,
    "music-harbour": harbour,
    "music-caves": caves,
    "combat": fight,
    "music-boss": boss,
    "music-minigame01": thinking,
    "music-minigame02": hurrying,
    "music-story": story,
    "music-ending": ending,
}
