/*
 * Turns the command line into an Options value in a single pass, where a switch either sets a flag
 * or asks the reader for its value. Device names and numbers are converted on the spot, and a bad
 * one throws instead of falling back to the default.
 */
#include "playthrough/Options.h"

#include "app/ArgumentReader.h"

#include <charconv>

namespace Brindlecove::Testing {

namespace {

Device DeviceNamed(std::string_view name) {
    if (name == "keyboard")
        return Device::Keyboard;
    if (name == "gamepad")
        return Device::Gamepad;
    if (name == "touch")
        return Device::Touch;
    throw std::invalid_argument(fmt::format("unknown device '{}'", name));
}

std::uint64_t NumberIn(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Both tests are needed: "12x" parses as 12 without an error but stops at the x, so only the
    // second test refuses it. Empty text, "-3" and numbers beyond 64 bits fail the first.
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument(fmt::format("'{}' is not a whole number", text));
    return number;
}

}

Options Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    // A switch given twice keeps its later value, and an absent one keeps the default from the
    // header. Nothing ends the loop early, so a bad argument after --help still throws.
    for (ArgumentReader reader(arguments); reader.Next();) {
        if (reader.Is("--help"))
            options.showHelp = true;
        else if (reader.Is("--device"))
            options.device = DeviceNamed(reader.TakeValue());
        else if (reader.Is("--seed"))
            options.seed = NumberIn(reader.TakeValue());
        else if (reader.Is("--data-dir"))
            options.dataFolder = reader.TakeValue();
        else if (reader.Is("--content"))
            options.contentFolder = reader.TakeValue();
        else if (reader.Is("--shots"))
            options.shotsFolder = reader.TakeValue();
        else if (reader.Is("--paint-hidden"))
            options.paintsHidden = true;
        else if (reader.Is("--checksums"))
            options.checksumsFile = reader.TakeValue();
        else if (reader.Is("--saves"))
            options.savesFolder = reader.TakeValue();
        else if (reader.Is("--resume-everywhere"))
            options.resumeEverywhere = true;
        else if (reader.Is("--monkey"))
            options.monkeyFrames = NumberIn(reader.TakeValue());
        else
            reader.Refuse();
    }
    return options;
}

}
