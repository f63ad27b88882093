/*
 * Screen elements that follow the round by reading RBookManager each frame instead of being told
 * of changes. The cards and help text come from the chosen configuration, so the manager must have
 * one before these components begin.
 */
#include "minigames/riddlebook/RBookInterface.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Text.h"
#include "minigames/riddlebook/RBookManager.h"

namespace Brindlecove {

using namespace Engine;

void RBookCardsPicture::Describe(Fields& fields) {
    fields("cardPositionLeft", cardPositionLeft);
    fields("cardPositionRight", cardPositionRight);
}

// Each call adds a fresh pair under the two anchors and leaves earlier ones in place.
void RBookCardsPicture::ChangeSpriteCards() {
    const RBookConfig& config = *RBookManager::Instance()->config;
    Instantiate(config.leftCards, cardPositionLeft)->SetLocalPosition(Vec3(0));
    Instantiate(config.rightCards, cardPositionRight)->SetLocalPosition(Vec3(0));
}

void RBookCardsPicture::OnFrame() {
    const bool shown = !RBookManager::Instance()->gameEnded;
    cardPositionLeft->SetActive(shown);
    cardPositionRight->SetActive(shown);
}

void RBookGoalCounter::Describe(Fields& fields) {
    fields("label", label);
    fields("words", words);
}

void RBookGoalCounter::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(label), "the counter needs a label");
}

void RBookGoalCounter::OnFrame() {
    const RBookManager& manager = *RBookManager::Instance();
    // With words "Keys", one goal reached and three to reach, the label reads "Keys: 1/3".
    label->SetText(fmt::format("{}: {}/{}", words, manager.totalConquestGoals, manager.config->totalGoals));
}

void RBookHelpSystem::OnBegin() {
    Prepare(*RBookManager::Instance()->config);
    Show({"rotate"});
}

void RBookHelpSystem::OnFrame() {
    if (TakeIdleMoment())
        Show({"rotate"});
}

}
