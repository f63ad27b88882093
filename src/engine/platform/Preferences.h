#pragma once

#include "engine/core/System.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Brindlecove::Engine {

/// Integers, floats and texts by key, kept from one run to the next in `preferences.db` in the data folder.
///
/// Changes are held in memory until `Write`, or until the game quits normally. A key holds one kind of value: asking
/// for another kind gives the fallback. A file that is not a sound database is moved aside, never deleted.
class Preferences : public System {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view fileName = "preferences.db";

    /// With an empty `dataFolder` the values live in memory only.
    explicit Preferences(const std::filesystem::path& dataFolder = {});
    ~Preferences() override;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Stores all changes in one durable transaction, and says whether that worked. A failure is logged as an error
    /// and leaves the file as it was; the changes stay in memory for the next attempt.
    bool Write();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Read();
    void MoveAside(std::string_view reason);

    std::filesystem::path file;
    Values values;
    std::set<std::string> changedKeys;
    /// The file may hold saves that this run has never seen, so nothing is written over them.
    bool fileIsUnread = false;
};

}
