/*
 * Checks that preferences survive quitting, damage, failed writes, locks and sudden death of the
 * process. A store reads its file when it is built, keeps changes in memory, and puts them into an
 * SQLite database on Write or at the latest when it is destroyed. The tests therefore build a
 * second store on the same folder to see what really reached the disk, and open the file as a
 * plain Database to get in the way.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Database.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

std::string BytesOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class PreferencesTest : public testing::Test {
protected:
    HeadlessGame game;
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / Preferences::fileName;
};

TEST_F(PreferencesTest, KeepsEachKindOfValueOverAQuit) {
    // The explicit length keeps the text whole beyond its zero byte; ë takes two bytes, which
    // makes 11.
    const std::string text("Zoë's \0 12", 11);
    {
        Preferences store(folder.Path());
        store.SetInt("slots", -3);
        store.SetFloat("volume", 1);
        store.SetString("doomed", "x");
        // Puts "doomed" on the disk first, so that deleting it later has to remove a stored value.
        // What follows is written when the store goes out of scope.
        ASSERT_TRUE(store.Write());
        store.SetString("name", text);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.DeleteKey("doomed");
    }
    const Preferences store(folder.Path());
    EXPECT_EQ(store.GetInt("slots"), -3);
    EXPECT_EQ(store.GetFloat("volume"), 1);
    EXPECT_EQ(store.GetString("name"), text);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    // A value keeps its kind: the text "12" is not turned into a number, so the fallback is
    // returned.
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_FALSE(store.HasKey("doomed"));
}

TEST_F(PreferencesTest, MovesEachDamagedFileAsideAndStartsAfresh) {
    // The temporary store writes as it is destroyed at the end of this statement. The long value
    // makes the file span several database pages.
    Preferences(folder.Path()).SetString("save", std::string(20'000, 's'));
    const std::string sound = BytesOf(file);
    Database(folder.Path() / "foreign").Execute("CREATE TABLE other(x)");
    // In turn: no database at all, one cut in half, one whose bytes 4096 to 8191 are overwritten
    // behind an intact header, and a sound database with a foreign table.
    const std::string damaged[] = {"These are not the bytes of a database.", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 4096, 4096, '?'),
                                   BytesOf(folder.Path() / "foreign")};
    int number = 0;
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(++number);
        folder.Write(Preferences::fileName, bytes);
        Preferences store(folder.Path());
        EXPECT_EQ(game.TakeErrors("is damaged"), 1);
        EXPECT_FALSE(store.HasKey("save"));
        // The number grows with each damaged file, from .damaged-1 to .damaged-4, so an earlier
        // one is not overwritten.
        EXPECT_TRUE(BytesOf(file.string() + ".damaged-" + std::to_string(number)) == bytes);
        store.SetInt("slots", 1);
        EXPECT_TRUE(store.Write());
    }
}

TEST_F(PreferencesTest, AFailedWriteStoresNothingAndCanBeRepeated) {
    Preferences store(folder.Path());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Write());
    // FAIL stops the insertion of b but does not undo what was done before it. The value of a
    // stays 1 on the disk only if the whole write is rolled back.
    Database(file).Execute("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'b' "
                           "BEGIN SELECT RAISE(FAIL, 'no room'); END");
    store.SetInt("a", 2);
    store.SetInt("b", 2);
    EXPECT_FALSE(store.Write());
    EXPECT_EQ(game.TakeErrors("no room"), 1);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("a"), 1);

    Database(file).Execute("DROP TRIGGER refuse");
    // Nothing is set again here: the store has kept its unsaved changes through the failure.
    EXPECT_TRUE(store.Write());
    EXPECT_EQ(Preferences(folder.Path()).GetInt("a"), 2);
}

TEST_F(PreferencesTest, NeverWritesOverAFileThatItCouldNotRead) {
    Preferences(folder.Path()).SetString("save", "precious");
    {
        Database otherProcess(file);
        // The exclusive lock keeps the store from reading the file while it is built.
        otherProcess.Execute("BEGIN EXCLUSIVE");
        Preferences store(folder.Path());
        // The file is free again before the write, so only the store's memory of the failed
        // reading can hold it back.
        otherProcess.Execute("COMMIT");
        store.SetString("save", "new game");
        EXPECT_FALSE(store.Write());
    }
    EXPECT_EQ(game.TakeErrors("Cannot read"), 1);
    // One refusal comes from the call above and one from the destructor, which tries to write as
    // well.
    EXPECT_EQ(game.TakeErrors("Cannot write"), 2);
    EXPECT_EQ(Preferences(folder.Path()).GetString("save"), "precious");
}

TEST_F(PreferencesTest, AKilledProcessLeavesTheOldValuesOrTheNew) {
    // The letter follows from the generation, 1 giving b, so a value from another write shows.
    // Generation 0 means nothing stored yet and gives an empty string.
    const auto saveOf = [](int generation) {
        return std::string(generation ? 200'000 : 0, static_cast<char>('a' + generation % 26));
    };
    RandomGenerator random(1);
    int lastGeneration = 0;
    // A slow disk gets more time with every round, so that some writes are sure to finish.
    for (int round = 0; round < 40 || (lastGeneration < 3 && round < 400); ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Preferences store(folder.Path());
            do {
                const int generation = store.GetInt("generation") + 1;
                store.SetString("first", saveOf(generation));
                store.SetInt("generation", generation);
                store.SetString("last", saveOf(generation));
            } while (store.Write());
            // Reached only after a failed write. It skips the cleanup of the game copied by fork,
            // and the normal exit fails the WIFSIGNALED check in the parent.
            _exit(1);
        }
        // The longest wait grows from 1 ms in the first round to 40 ms in the fortieth, so the
        // kill strikes at varied points of starting, reading and writing.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 1000 * (round + 1))));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Preferences store(folder.Path());
        const int generation = store.GetInt("generation");
        // Compares with the generation of the round before and remembers the new one; a finished
        // write must not be lost again.
        ASSERT_GE(generation, std::exchange(lastGeneration, generation));
        ASSERT_TRUE(store.GetString("first") == saveOf(generation) && store.GetString("last") == saveOf(generation));
    }
    EXPECT_GE(lastGeneration, 3);
}

}
}
