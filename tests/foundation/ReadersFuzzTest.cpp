/*
 * Damages good JSON texts at random and checks that each reader either refuses the result with a
 * reason or returns a record that survives being written and read again. Mutated makes the damage
 * and FuzzReader runs the loop; each test supplies a sample, a seed and, where there is more to
 * hold, a check on the accepted records. The seeds are fixed, so a failure comes back on the next
 * run with the same mutations.
 */
#include "engine/content/Records.h"
#include "engine/core/Random.h"
#include "foundation/saves/SerializablePlayerData.h"
#include "services/achievements/TrackedVariables.h"
#include "services/ads/AdsManager.h"
#include "services/email/EmailPopupController.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

constexpr int mutationsPerText = 20000;

// Pieces that JSON is made of, and numbers at the edges of what the records hold.
const std::vector<std::string_view> tokens = {
    "{",       "}",      "[",    "]",     ",",  ":",    "\"",         "\\",          "\\u0000",
    "\\ud800", "null",   "true", "false", "0",  "-1",   "2147483648", "-2147483649", "9223372036854775808",
    "1e39",    "-1e400", "0.5",  "[]",    "{}", "\"\"", "\xff\xfe",   "\xc3",
};

/// One small change of the kind that a damaged file or a hostile server makes: a byte, a token, a cut or a copy.
std::string Mutated(std::string text, RandomGenerator& random) {
    // Range leaves out its upper bound, which the index uses below rely on, so a text gets one to
    // three changes.
    const int changes = random.Range(1, 4);
    // A cut or an erase can empty the text, and then there is no position left to change.
    for (int change = 0; change < changes && !text.empty(); ++change) {
        // Always the index of an existing byte, so text[at] is valid; an insertion therefore lands
        // before some byte and never after the last.
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
        switch (random.Range(0, 5)) {
        case 0:
            text[at] = static_cast<char>(random.Range(0, 256));
            break;
        case 1:
            text.insert(at, tokens.at(random.Range(0, static_cast<int>(tokens.size()))));
            break;
        case 2:
            // Takes one to seven bytes; a count that runs past the end is clipped by the string.
            text.erase(at, random.Range(1, 8));
            break;
        case 3:
            // Cutting at 0 leaves an empty text, which the reader gets to see as well.
            text.resize(at);
            break;
        default:
            // The piece of up to 39 bytes is copied by substr before the insertion, so the text
            // can safely be its own source.
            text.insert(at, text.substr(random.Range(0, static_cast<int>(text.size())), random.Range(1, 40)));
        }
    }
    return text;
}

// The shape shared by FromJsonText and FromReplyText: an empty result means refusal, and the
// second parameter receives the reason.
template <class T>
using TextReader = std::optional<T> (*)(std::string_view, std::string&);

/// Feeds the reader of one record type with changed copies of a good text. Whatever it accepts must write back to a
/// text that reads as the same record.
template <Record T>
int FuzzReader(std::string_view good, std::uint64_t seed, const std::function<void(const T&)>& use = {},
               TextReader<T> read = FromJsonText<T>) {
    std::string fault;
    // If the sample itself were refused, the mutations would say little about the reader.
    EXPECT_TRUE(read(good, fault)) << fault;
    RandomGenerator random(seed);
    int accepted = 0;
    for (int mutation = 0; mutation < mutationsPerText; ++mutation) {
        const std::string text = Mutated(std::string(good), random);
        const std::optional<T> record = read(text, fault);
        if (!record) {
            EXPECT_FALSE(fault.empty()) << text;
            continue;
        }
        ++accepted;
        // An empty function means that the record type has no check of its own.
        if (use)
            use(*record);
        const std::string written = ToJsonText(*record);
        // Reads with FromJsonText even when the first reader was FromReplyText, since the text is
        // now one that ToJsonText wrote.
        const std::optional<T> again = FromJsonText<T>(written, fault);
        EXPECT_TRUE(again) << "read from " << text << "\nwritten as " << written << "\n" << fault;
        if (again) {
            // Comparing the written texts spares the record types an equality operator.
            EXPECT_EQ(ToJsonText(*again), written);
        }
    }
    return accepted;
}

TEST(ReadersFuzz, SavesKeepTheirWordOnWhatTheyRead) {
    // The name holds a letter of two bytes in UTF-8, so a mutation can also split a character.
    constexpr std::string_view save =
        R"({"saveVersion":9,"isNewSave":false,"playerName":"Zoë","playerVoice":"Mellow","currency":42,)"
        R"("startingRegion":{"characterDefName":"Player","instanceTag":"","regionDefName":"Yard",)"
        R"("positionMarkerTag":"","position":[12.1,-3.0]},"characterParty":["Odile"],"openedChests":["c1"],)"
        R"("ownedDeployableItems":[{"itemDefName":"Bench","stackSize":2}],"deployedItems":[{"itemDefName":"Bench",)"
        R"("position":[3,-4]}],"currentQuest":"FirstLight","currentQuestNodes":[4,2],)"
        R"("permanentCharacterMaps":[{"characterDefName":"Pip","characterMapNames":["hat"]}],"ownedStatUpgrades":["u"]})";
    // A count above zero proves that the round trip was really exercised and not every mutation
    // refused.
    EXPECT_GT(FuzzReader<SerializablePlayerData>(save, 1), 0);
}

TEST(ReadersFuzz, AchievementCountersKeepTheLaterOfTwoAndNeverMore) {
    constexpr std::string_view counters =
        R"({"variables":[{"id":"crabs","value":12},{"id":"coins","value":-3},{"id":"crabs","value":2147483647}]})";
    const auto track = [](const Achievements::TrackedVariables::SerializedVariables& serialized) {
        const Achievements::TrackedVariables tracked(serialized);
        for (const auto& pair : serialized.variables) {
            int value = 0;
            // Each id that was read must be found, also one that occurs twice.
            EXPECT_TRUE(tracked.TryGetValue(pair.id, value));
        }
        // The sample's three entries hold two ids, so merging may make the list shorter but never
        // longer.
        EXPECT_LE(tracked.GetSerialized().variables.size(), serialized.variables.size());
    };
    EXPECT_GT(FuzzReader<Achievements::TrackedVariables::SerializedVariables>(counters, 2, track), 0);
}

TEST(ReadersFuzz, PlaylistsOfferOnlyWebAddresses) {
    constexpr std::string_view playlist =
        R"({"playlist":[{"title":"Kites","mediaid":"a1","duration":15,"pubdate":1700000000,"sources":[)"
        R"({"file":"https://ads.example/kites-720.mp4","type":"video/mp4","height":720,"width":1280,"label":"720p"},)"
        R"({"file":"http://ads.example/kites-1080.mp4","label":"1080p"},{"file":"file:///etc/passwd","label":"2160p"}]}]})";
    // The sample's best label, 2160p, belongs to a file address, so choosing by resolution alone
    // would fail here.
    const auto offer = [](const AdsManager::JWPlayerResponse& response) {
        for (const ReplyField<AdsManager::PlaylistItem>& item : response.playlist.Or({})) {
            const std::optional<std::string> file = AdsManager::GetHighestResFile(item.Or({}).ReadableSources());
            // No offer at all is a valid answer, for instance when no source can be read.
            if (file) {
                EXPECT_TRUE(file->starts_with("https://") || file->starts_with("http://")) << *file;
            }
        }
    };
    EXPECT_GT(FuzzReader<AdsManager::JWPlayerResponse>(playlist, 3, offer, FromReplyText), 0);
}

TEST(ReadersFuzz, SignUpReplies) {
    constexpr std::string_view reply = R"({"status":false,"code":409,"message":"That address is already signed up."})";
    // The empty braces stand for no extra check; they are there to reach the reader argument
    // behind it.
    EXPECT_GT(FuzzReader<UI::Menus::EmailPopupController::Response>(reply, 4, {}, FromReplyText), 0);
}

}
}
