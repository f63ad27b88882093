#pragma once

#include <array>

namespace Brindlecove::Services::Audio {

/// The four volumes that the player can set. `Master` scales every sound.
enum class AudioChannelID { Master, Music, SFX, Dialogue };

inline constexpr std::array allAudioChannels{AudioChannelID::Master, AudioChannelID::Music, AudioChannelID::SFX,
                                             AudioChannelID::Dialogue};

}
