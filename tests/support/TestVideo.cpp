/*
 * Builds an AVI file in memory out of nested chunks, each a four-letter tag, a length and a body.
 * The headers describe one picture stream and one sound stream, and the data then alternates
 * between them, a tenth of a second at a time. The constants feed both headers and data, so the
 * two stay in agreement.
 */
#include "support/TestVideo.h"

#include <cmath>
#include <initializer_list>

namespace Brindlecove::Testing {

namespace {

// A row takes 32 * 3 = 96 bytes. Rows must fill a multiple of four bytes, so a width such as 33
// would need padding that `Picture` does not add.
constexpr int width = 32;
constexpr int height = 18;
constexpr int picturesPerSecond = 10;
constexpr int sampleRate = 8000;

std::string LittleEndian(int bytesEach, std::initializer_list<int> numbers) {
    std::string bytes;
    for (const int number : numbers) {
        // Lowest byte first: 24 in two bytes becomes 18 00 in hexadecimal.
        for (int byte = 0; byte < bytesEach; ++byte)
            bytes += static_cast<char>(number >> (8 * byte));
    }
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    // The length leaves out the tag and itself. Chunks must start at even offsets, and every body
    // made here has an even size, so none is padded.
    return tag + LittleEndian(4, {static_cast<int>(body.size())}) + body;
}

std::string Stream(const std::string& kind, int unitsPerSecond, int bytesPerUnit, const std::string& format) {
    const std::string header =
        LittleEndian(4, {0, 0, 0, 0, 1, unitsPerSecond, 0, unitsPerSecond, 0, 0, bytesPerUnit, 0, 0});
    return Chunk("LIST", "strl" + Chunk("strh", kind + header) + Chunk("strf", format));
}

std::string Picture(int index) {
    // Runs from 0 for the first picture to 255 for the last; picture 3 gets 255 * 3 / 9 = 85, and
    // red gets the remaining 170.
    const int green = 255 * index / (picturesPerSecond - 1);
    std::string pixels;
    for (int pixel = 0; pixel < width * height; ++pixel)
        pixels += LittleEndian(1, {0, green, 255 - green});
    return pixels;
}

std::string SoundOfPicture() {
    std::string samples;
    // A wave lasts 20 samples, so these 800 hold 40 whole waves and the same block can repeat
    // without a click.
    for (int sample = 0; sample < sampleRate / picturesPerSecond; ++sample)
        samples += LittleEndian(2, {static_cast<int>(16000 * std::sin(sample * 0.314159))});
    return samples;
}

}

std::string MakeTestVideo() {
    const std::string header = Chunk("avih", LittleEndian(4, {1'000'000 / picturesPerSecond, 0, 0, 0, picturesPerSecond,
                                                              0, 2, 0, width, height, 0, 0, 0, 0}));
    const std::string pictureFormat =
        LittleEndian(4, {40, width, height}) + LittleEndian(2, {1, 24}) + std::string(24, '\0');
    const std::string soundFormat =
        LittleEndian(2, {1, 1}) + LittleEndian(4, {sampleRate, sampleRate * 2}) + LittleEndian(2, {2, 16});
    const std::string streams =
        Stream("vids", picturesPerSecond, 0, pictureFormat) + Stream("auds", sampleRate, 2, soundFormat);

    std::string movie;
    // The digits in each tag are the stream's number, in the order in which the headers list the
    // streams.
    for (int index = 0; index < picturesPerSecond; ++index)
        movie += Chunk("00db", Picture(index)) + Chunk("01wb", SoundOfPicture());
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + header + streams) + Chunk("LIST", "movi" + movie));
}

}
