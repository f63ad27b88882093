/*
 * Keeps saves and settings as keyed values in the `Preferences` store, with player records and
 * achievement counters as JSON text. Both kinds of record are read through `ReadRecord`, which
 * deals with absent and unreadable text in one place. The selected slot is only a number in memory
 * that picks the key, so it must be set before the calls that take no slot. `SaveData` is the call
 * that also writes the store out and reports whether that worked.
 */
#include "foundation/saves/SaveLoadService.h"

#include "engine/Engine.h"
#include "engine/content/Records.h"
#include "engine/platform/Preferences.h"

namespace Brindlecove::Services {

using namespace Engine;

namespace {

// These strings name values already stored on players' machines; changing one makes the old value
// impossible to find.
constexpr std::string_view slotCountKey = "numberOfSaves";
constexpr std::string_view adIndexKey = "AdIndex";
constexpr std::string_view emailRegisteredKey = "emailRegistered";
constexpr std::string_view achievementsKey = "achievementVariables";
/// Only a store that was edited by hand holds more, and listing them all would hang the title screen.
constexpr int mostSlots = 200;

Preferences& Store() {
    return GetSystem<Preferences>();
}

// The key follows the enumerator's name, so renaming a channel loses its stored volume.
std::string VolumeKey(Audio::AudioChannelID channel) {
    return fmt::format("{}Volume", EnumName(channel));
}

template <class T>
std::optional<T> ReadRecord(std::string_view key, std::string_view errorPrefix) {
    const std::string text = Store().GetString(key);
    // A missing key and an empty text are treated alike: no record and no error.
    if (text.empty())
        return std::nullopt;
    std::string error;
    std::optional<T> record = FromJsonText<T>(text, error);
    if (!record) {
        Log::Error("{}{}", errorPrefix, error);
        // The text is copied aside because the next save to the same key would overwrite it. The
        // original key is left as it is.
        Store().SetString(fmt::format("{}.unreadable", key), text);
    }
    return record;
}

}

std::string SaveLoadService::GetSlotKey(int slot) const {
    return fmt::format("playerData-{}", slot);
}

bool SaveLoadService::HasSelectedSlotKey() const {
    return Store().HasKey(GetSlotKey());
}

bool SaveLoadService::SaveData(SerializablePlayerData& data, int slot) {
    const std::string key = GetSlotKey(slot);
    // Must be read before the new text is set: when the write fails, this is what goes back into
    // the store, and an empty text means that the slot had no key.
    const std::string previous = Store().GetString(key);
    // Changes the caller's record itself, and the stamp stays even when the write fails.
    data.saveVersion = _saveVersion;
    Store().SetString(key, ToJsonText(data));
    if (Store().Write())
        return true;

    // The save menu must go on showing what is really on the disk.
    if (previous.empty())
        Store().DeleteKey(key);
    else
        Store().SetString(key, previous);
    return false;
}

std::optional<SerializablePlayerData> SaveLoadService::LoadPlayerData() {
    std::optional<SerializablePlayerData> data = GetSaveData(_selectedSlot);
    // With `_saveVersion` at 9 a record of version 8 is refused, while 9 and above pass. The
    // stored text is not touched.
    if (data && data->saveVersion < _saveVersion) {
        Log::Error("incompatible player data save version.");
        return std::nullopt;
    }
    return data;
}

std::optional<SerializablePlayerData> SaveLoadService::GetSaveData(int slot) {
    const std::string key = GetSlotKey(slot);
    return ReadRecord<SerializablePlayerData>(key, key + " cannot be read: ");
}

std::vector<std::optional<SerializablePlayerData>> SaveLoadService::GetSaves() {
    // A count of zero means that none has been set yet, so the list starts with `_minimumSaves`
    // slots, empty ones included.
    if (Store().GetInt(slotCountKey) == 0)
        Store().SetInt(slotCountKey, _minimumSaves);
    std::vector<std::optional<SerializablePlayerData>> saves;
    for (int slot = 0, count = std::min(Store().GetInt(slotCountKey), mostSlots); slot < count; ++slot)
        saves.push_back(GetSaveData(slot));
    return saves;
}

void SaveLoadService::AddSlotWhenFull() {
    // With 3 slots all filled the stored count becomes 4. A slot without a readable record counts
    // as free, so nothing is added then.
    if (std::ranges::all_of(GetSaves(), [](const auto& save) { return save.has_value(); }))
        Store().SetInt(slotCountKey, std::min(Store().GetInt(slotCountKey), mostSlots) + 1);
}

bool SaveLoadService::IsSaveVersionValid() {
    const std::optional<SerializablePlayerData> data = GetSaveData(_selectedSlot);
    return !data || data->saveVersion >= _saveVersion;
}

void SaveLoadService::DeleteSave() {
    Store().DeleteKey(GetSlotKey());
}

void SaveLoadService::SaveVolume(Audio::AudioChannelID channel, float volume) {
    Store().SetFloat(VolumeKey(channel), Clamp01(volume));
}

float SaveLoadService::GetVolume(Audio::AudioChannelID channel) const {
    // A channel that was never saved plays at full volume.
    return Store().GetFloat(VolumeKey(channel), 1);
}

void SaveLoadService::SetAdPlaylistIndex(int index) {
    Store().SetInt(adIndexKey, index);
}

int SaveLoadService::GetAdPlaylistIndex() const {
    return Store().GetInt(adIndexKey);
}

void SaveLoadService::SetEmailRegistered(bool registered) {
    Store().SetInt(emailRegisteredKey, registered ? 1 : 0);
}

bool SaveLoadService::IsEmailRegistered() const {
    return Store().GetInt(emailRegisteredKey) == 1;
}

void SaveLoadService::SaveAchievementVariables(const SerializedVariables& variables) {
    Store().SetString(achievementsKey, ToJsonText(variables));
}

std::optional<SaveLoadService::SerializedVariables> SaveLoadService::LoadAchievementVariables() {
    return ReadRecord<SerializedVariables>(achievementsKey, "invalid Achievement data in player prefs: ");
}

}
