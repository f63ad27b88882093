#include "minigames/riddlebook/RBookInterface.h"

#include "engine/Engine.h"
#include "minigames/riddlebook/RBookManager.h"

namespace Brindlecove {

using namespace Engine;

void RBookCardsPicture::Describe(Fields& fields) {
    fields("cardPositionLeft", cardPositionLeft);
    fields("cardPositionRight", cardPositionRight);
}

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

void RBookHelpSystem::OnBegin() {
    Prepare(*RBookManager::Instance()->config);
    Show({"rotate"});
}

void RBookHelpSystem::OnFrame() {
    if (TakeIdleMoment())
        Show({"rotate"});
}

}
