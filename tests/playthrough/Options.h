/*
 * Holds the settings of one playthrough as plain values whose initialisers are the defaults,
 * beside the parser that fills them and the text that explains them. The help text repeats some
 * defaults by hand, so a changed initialiser needs a matching change there.
 */
#pragma once

#include "support/players/Seat.h"

#include <span>

namespace Brindlecove::Testing {

struct Options {
    /// Throws `std::invalid_argument`, with one clear line.
    static Options Parse(std::span<const std::string_view> arguments);

    static constexpr std::string_view help = R"(usage: brindlecove-playthrough [options]

Plays the real game without a window, from the title to the closing comic, through device events alone.

  --device NAME        'keyboard' (with the mouse; default), 'gamepad' or 'touch' (as a phone)
  --seed N             decides all randomness (default: 1)
  --data-dir DIR       where the game is saved; it must hold no save yet (default: a temporary folder)
  --content DIR        plays the content in that folder, such as a copy being worked on (default: the shipped one)
  --shots DIR          writes a picture of every region, page, comic, minigame and boss phase
  --paint-hidden       paints what opaque pictures hide as well, so that its shots can be set beside a usual run's
  --checksums FILE     writes each frame's checksum, so that diff finds where two runs part
  --saves DIR          keeps a save from every stage of the campaign; the monkey starts from those that it finds there
  --resume-everywhere  saves, quits and resumes at every objective, fight and save point
  --monkey FRAMES      plays at random from those saves, and checks that control always comes back
  --help               prints this text
)";

    Device device = Device::Keyboard;
    std::uint64_t seed = 1;
    // Empty stands for the run's own temporary folder, which Run puts in at each launch.
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    // Empty means that no Photographer is made; a report of a stuck run then goes to the system's
    // temporary folder.
    std::filesystem::path shotsFolder;
    bool paintsHidden = false;
    // Empty means that no file is written, though the checksum is still computed.
    std::filesystem::path checksumsFile;
    std::filesystem::path savesFolder;
    bool resumeEverywhere = false;
    std::uint64_t monkeyFrames = 0;
    bool showHelp = false;
};

}
