/*
 * Highlights one voice among all the buttons found at the start, plays its sample and stores it as
 * the player's; clicking and selecting both go through OnClicked.
 */
#include "ui/editor/VoiceButton.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"

namespace Brindlecove {

using namespace Engine;

void VoiceButton::Describe(Fields& fields) {
    fields("voice", voice);
    fields("voiceTestClip", voiceTestClip, "sound");
    fields("selectedColor", selectedColor);
    fields("desselectedColor", desselectedColor);
}

void VoiceButton::OnBegin() {
    otherVoices = FindComponents<VoiceButton>();
    // The search finds this button too, and `otherVoices` must hold only those to be unlit.
    std::erase(otherVoices, this);
    button = GetComponent<Button>();
    imageRenderer = GetComponent<Image>();
    button->onClick.Add(this, &VoiceButton::OnClicked);
}

void VoiceButton::OnClicked() {
    constexpr std::string_view sampleTag = "testvoice";
    for (const Ref<VoiceButton>& other : otherVoices)
        other->imageRenderer->SetColor(other->desselectedColor);
    imageRenderer->SetColor(selectedColor);
    // The tag is common to all the buttons, so this also cuts off a sample that another one
    // started.
    AudioManager::Instance()->Stop(sampleTag);
    AudioManager::Instance()->Play(voiceTestClip, sampleTag);
    DataManager::Instance()->playerData.playerVoice = voice;
}

}
