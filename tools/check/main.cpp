// brindlecove-check: loads every content file and prints each fault with its file and place.

#include "app/GameTypes.h"
#include "engine/Application.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"

#include <cstdio>
#include <vector>

using namespace Brindlecove;
using namespace Brindlecove::Engine;

namespace {

// Differs from 1, which reports faults or an exception, so a script can tell a mistyped command
// from bad content.
constexpr int badUsageStatus = 2;

int Check(const std::filesystem::path& content) {
    int faults = 0;
    ApplicationOptions options;
    options.contentFolders = {content};
    options.headless = true;
    options.registerTypes = RegisterGameTypes;
    // Set before the application is built, so errors logged while it starts count too. The counter
    // is captured by reference and is declared first, so it outlives the application.
    options.logListener = [&faults](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            fmt::print("{}\n", message);
            ++faults;
        }
    };
    const Application application(options);

    auto& library = GetSystem<ContentLibrary>();
    Validator validator(library);
    validator.CheckEverything();

    // Unused types are only listed. They leave the fault count and the status alone: three unused
    // types and no errors still give 0.
    std::string unused;
    for (const std::string& type : validator.UnusedTypes())
        unused += " " + type;
    if (!unused.empty())
        fmt::print("Types that no content uses:{}\n", unused);
    fmt::print("{} files, {} faults\n", library.PathsIn("").size(), faults);
    return faults == 0 ? 0 : 1;
}

}

int main(int argc, char** argv) try {
    // Leaves out the program's name, so an empty list means that no option was given.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Check(DefaultContentFolder());
    if (arguments.size() == 2 && arguments[0] == "--content")
        return Check(arguments[1]);
    std::fputs("usage: brindlecove-check [--content DIR]\n", stderr);
    return badUsageStatus;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "brindlecove-check: %s\n", failure.what());
    return 1;
}
