/*
 * Keeps preferences in memory and copies them to an SQLite file. The constructor loads the file,
 * setters and `DeleteKey` note the keys they change, and `Write`, which the destructor also calls,
 * stores just those keys in one transaction. A damaged file is moved aside so that a new one can
 * take its place. One that cannot be read for another reason stays, and `fileIsUnread` then blocks
 * writing for the life of the object.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/Database.h"

namespace Brindlecove::Engine {

namespace {

namespace fs = std::filesystem;

Preferences::Values ReadValues(const fs::path& file) {
    Database database(file);
    // The argument stops the check at the first problem. A sound file yields a single row saying
    // "ok".
    auto check = database.Prepare("PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok")
        throw DatabaseError("its integrity check fails", true);

    Preferences::Values values;
    // A first write that was cut short leaves a sound database without tables.
    if (!database.Prepare("SELECT 1 FROM sqlite_master").Step())
        return values;
    for (auto rows = database.Prepare("SELECT key, value FROM preferences"); rows.Step();) {
        // A null value is skipped, so its key counts as missing.
        if (auto value = rows.Column(1))
            values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

// Touching only the changed keys leaves other rows as they are, even if another process wrote them
// since the load. `BEGIN IMMEDIATE` takes the write lock before anything is changed. The `value`
// column has no declared type, so integers, reals and text come back as the type they were stored
// with.
void WriteValues(const fs::path& file, const Preferences::Values& values, const std::set<std::string>& keys) {
    Database database(file);
    // EXTRA also flushes the folder, without which a power cut could undo the commit.
    database.Execute("PRAGMA synchronous = EXTRA;"
                     "BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    for (const std::string& key : keys) {
        // A changed key that is absent from `values` was deleted. If it was also set since the
        // last write, there may be no row, and the `DELETE` does nothing.
        if (const auto found = values.find(key); found != values.end())
            database.Prepare("REPLACE INTO preferences VALUES (?1, ?2)").Bind(1, key).Bind(2, found->second).Step();
        else
            database.Prepare("DELETE FROM preferences WHERE key = ?1").Bind(1, key).Step();
    }
    database.Execute("COMMIT");
}

fs::path UnusedNameFor(const fs::path& damagedFile) {
    for (int number = 1;; ++number) {
        fs::path name = damagedFile.string() + ".damaged-" + std::to_string(number);
        // A check that fails also ends the search, as `exists` then returns false.
        if (std::error_code error; !fs::exists(name, error))
            return name;
    }
}

}

Preferences::Preferences(const fs::path& dataFolder) {
    // Without a folder `file` stays empty: the preferences live in memory, and `Write` reports
    // success.
    if (dataFolder.empty())
        return;
    file = dataFolder / fileName;
    // When the check itself fails, the file may still exist. Trying to read it lets a failure set
    // `fileIsUnread`, where treating it as missing would let a later write go ahead.
    if (std::error_code error; fs::exists(file, error) || error)
        Read();
}

Preferences::~Preferences() {
    Write();
}

// Null both for a missing key and for one of another type, so the getters never convert: a key set
// with `SetInt` gives the fallback from `GetFloat`.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Value value) {
    // Variants are equal only if their types match too, so replacing the integer 1 with the float
    // 1 counts as a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // Only a key that was present needs a `DELETE` in the file.
    if (values.erase(std::string(key)) > 0)
        changedKeys.emplace(key);
}

bool Preferences::Write() {
    if (file.empty() || changedKeys.empty())
        return true;
    // The values in the file were never loaded, so writing could replace some that the player
    // still has there.
    if (fileIsUnread) {
        Log::Error("Cannot write {}: it could not be read when the game started", file.string());
        return false;
    }
    try {
        std::error_code ignored; // Opening the file reports a folder that is still missing.
        fs::create_directories(file.parent_path(), ignored);
        WriteValues(file, values, changedKeys);
    } catch (const DatabaseError& error) {
        Log::Error("Cannot write {}: {}", file.string(), error.what());
        return false;
    }
    // Reached only after the commit. After a failure the keys stay marked, and the next `Write`
    // tries them again.
    changedKeys.clear();
    return true;
}

void Preferences::Read() {
    try {
        // `values` is assigned only when the whole read succeeds, so a failure halfway leaves no
        // partial set.
        values = ReadValues(file);
    } catch (const DatabaseError& error) {
        if (error.isDamage) {
            MoveAside(error.what());
        } else {
            fileIsUnread = true;
            Log::Error("Cannot read {}: {}", file.string(), error.what());
        }
    }
}

// By now the exception has closed the database, so the file is no longer held open here. After a
// successful rename `fileIsUnread` is left alone, and the next `Write` with changes creates a new
// file under the old name.
void Preferences::MoveAside(std::string_view reason) {
    const fs::path newName = UnusedNameFor(file);
    std::error_code error;
    fs::rename(file, newName, error);
    if (error) {
        fileIsUnread = true;
        Log::Error("{} is damaged ({}) and cannot be moved aside: {}", file.string(), reason, error.message());
    } else {
        Log::Error("{} is damaged ({}); it is kept as {}", file.string(), reason, newName.filename().string());
    }
}

}
