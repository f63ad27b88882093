#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Brindlecove {

/// Walks a command line option by option. What it cannot take throws `std::invalid_argument`, with one clear line.
class ArgumentReader {
public:
    explicit ArgumentReader(std::span<const std::string_view> arguments) : rest(arguments) {}

    /// Moves on to the next option, and says whether there is one.
    bool Next() {
        if (rest.empty())
            return false;
        option = Take();
        return true;
    }
    bool Is(std::string_view name) const { return option == name; }
    std::string_view TakeValue() {
        if (rest.empty() || rest.front().empty() || rest.front().starts_with("--"))
            throw std::invalid_argument(std::string(option) + " needs a value");
        return Take();
    }
    [[noreturn]] void Refuse() const { throw std::invalid_argument("unknown option '" + std::string(option) + "'"); }

private:
    std::string_view Take() { return std::exchange(rest, rest.subspan(1)).front(); }

    std::span<const std::string_view> rest;
    std::string_view option;
};

}
