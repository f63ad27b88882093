#include "quests/nodes/presentation/CastNodes.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/Engine.h"
#include "foundation/definitions/CharacterDef.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/NodeChecks.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

void CastNode::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("character", character);
}

void CastNode::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, character, "character");
}

void SetAsSilhouette::Describe(Fields& fields) {
    CastNode::Describe(fields);
    fields("isSilhouette", isSilhouette);
}

void SetAsSilhouette::Act() {
    if (isSilhouette)
        UIManager::Instance()->dialogueSystem->AddSilhouetteDef(character);
    else
        UIManager::Instance()->dialogueSystem->RemoveSilhouetteDef(character);
}

void SetIgnoreSpeaker::Describe(Fields& fields) {
    CastNode::Describe(fields);
    fields("ignoreSpeaker", ignoreSpeaker);
}

void SetIgnoreSpeaker::Act() {
    if (ignoreSpeaker)
        UIManager::Instance()->dialogueSystem->AddSpeakerIgnorer(character);
    else
        UIManager::Instance()->dialogueSystem->RemoveSpeakerIgnorer(character);
}

void SetCharacterLookDirection::Describe(Fields& fields) {
    CastNode::Describe(fields);
    fields("mirrored", mirrored);
}

void SetCharacterLookDirection::Act() {
    const Ref<Character> body = EntityManager::Instance()->GetCharacterByDef(character);
    if (!body)
        return;
    const Vec3 scale = body->Owner().LocalScale();
    body->Owner().SetLocalScale(Vec3(mirrored ? std::abs(scale.x) : -std::abs(scale.x), scale.y, 0));
}

void SetCharacterState::Describe(Fields& fields) {
    CastNode::Describe(fields);
    fields("state", state, "character state");
    fields("waitUntilCompleted", waitUntilCompleted);
}

void SetCharacterState::Act() {
    const Ref<Character> body = EntityManager::Instance()->GetCharacterByDef(character);
    holder = body ? body->GetComponentInChildren<CharacterStateResolver>() : nullptr;
    if (holder && !holder->AddState(state))
        holder = nullptr;
}

bool SetCharacterState::IsBusy() const {
    return waitUntilCompleted && holder && holder->HasState(state);
}

}
