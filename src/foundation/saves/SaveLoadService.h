#pragma once

#include "foundation/audio/AudioChannelID.h"
#include "foundation/saves/SerializablePlayerData.h"
#include "services/achievements/TrackedVariables.h"

#include <optional>

namespace Brindlecove::Services {

/// The game's only way to the preference store: save slots, volumes, the place in the ad playlist, the sign-up flag and
/// the achievement counters. There is one, "Assets/Services/SaveLoadService".
///
/// A text that cannot be read counts as absent, but is first kept under its key followed by ".unreadable".
class SaveLoadService : public Engine::Asset {
public:
    using SerializedVariables = Achievements::TrackedVariables::SerializedVariables;

    static constexpr int _saveVersion = 9;
    static constexpr int _minimumSaves = 3;

    int SelectedSlot() const { return _selectedSlot; }
    void SetSelectedSlot(int slot) { _selectedSlot = slot; }
    std::string GetSlotKey() const { return GetSlotKey(_selectedSlot); }
    std::string GetSlotKey(int slot) const;
    bool HasSelectedSlotKey() const;

    /// Stamps the version into the record and writes it to disk. When that fails the earlier save stays whole.
    [[nodiscard]] bool SaveData(SerializablePlayerData& data) { return SaveData(data, _selectedSlot); }
    [[nodiscard]] bool SaveData(SerializablePlayerData& data, int slot);
    /// The selected slot's record, unless it is outdated.
    std::optional<SerializablePlayerData> LoadPlayerData();
    std::optional<SerializablePlayerData> GetSaveData(int slot);
    /// One entry for each slot.
    std::vector<std::optional<SerializablePlayerData>> GetSaves();
    /// Keeps a slot free for the next new game.
    void AddSlotWhenFull();
    /// Whether the selected slot may be played; an empty one may.
    bool IsSaveVersionValid();
    void DeleteSave();

    void SaveVolume(Audio::AudioChannelID channel, float volume);
    float GetVolume(Audio::AudioChannelID channel) const;
    void SetAdPlaylistIndex(int index);
    int GetAdPlaylistIndex() const;
    void SetEmailRegistered(bool registered);
    bool IsEmailRegistered() const;
    void SaveAchievementVariables(const SerializedVariables& variables);
    std::optional<SerializedVariables> LoadAchievementVariables();

    Engine::Event<> SaveDeletedEvent;

private:
    int _selectedSlot = 0;
};

}
