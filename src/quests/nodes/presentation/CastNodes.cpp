/*
 * Carries out stage directions that change how one character looks or behaves. The silhouette and
 * speaker nodes tell the dialogue system, so they need no body in the world; the look direction
 * and state nodes look the body up and do nothing when there is none. `Act` makes the change, and
 * of these nodes only `SetCharacterState` then holds the quest up, through its own `IsBusy`.
 */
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
    fields("character", character).Means("the character it changes");
}

void CastNode::Validate(Validator& validator) const {
    // None of the nodes below overrides this check, so all of them need a character.
    NodeChecks::RequireSet(validator, character, "character");
}

void SetAsSilhouette::Describe(Fields& fields) {
    CastNode::Describe(fields);
    fields("isSilhouette", isSilhouette).Means("shows the character as a dark shape, for someone not yet met");
}

void SetAsSilhouette::Act() {
    if (isSilhouette)
        UIManager::Instance()->dialogueSystem->AddSilhouetteDef(character);
    else
        UIManager::Instance()->dialogueSystem->RemoveSilhouetteDef(character);
}

void SetIgnoreSpeaker::Describe(Fields& fields) {
    CastNode::Describe(fields);
    fields("ignoreSpeaker", ignoreSpeaker).Means("the character no longer turns to whoever speaks");
}

void SetIgnoreSpeaker::Act() {
    if (ignoreSpeaker)
        UIManager::Instance()->dialogueSystem->AddSpeakerIgnorer(character);
    else
        UIManager::Instance()->dialogueSystem->RemoveSpeakerIgnorer(character);
}

void SetCharacterLookDirection::Describe(Fields& fields) {
    CastNode::Describe(fields);
    fields("mirrored", mirrored).Means("faces left; otherwise right");
}

void SetCharacterLookDirection::Act() {
    const Ref<Character> body = EntityManager::Instance()->GetCharacterByDef(character);
    if (!body)
        return;
    const Vec3 scale = body->Owner().LocalScale();
    // Facing is the sign of the x scale. Taking the absolute value first keeps the width and lets
    // the call be repeated: from -2, `mirrored` gives 2 and then 2 again, and without it the
    // result is -2.
    body->Owner().SetLocalScale(Vec3(mirrored ? std::abs(scale.x) : -std::abs(scale.x), scale.y, 0));
}

void SetCharacterState::Describe(Fields& fields) {
    CastNode::Describe(fields);
    fields("state", state, "character state").Means("the character state to show, such as a pose or an emote");
    fields("waitUntilCompleted", waitUntilCompleted).Means("the quest goes on only when that state ends");
}

void SetCharacterState::Act() {
    const Ref<Character> body = EntityManager::Instance()->GetCharacterByDef(character);
    // Set anew by each `Act`, so a resolver left from an earlier run is not waited on.
    holder = body ? body->GetComponentInChildren<CharacterStateResolver>() : nullptr;
    if (holder && !holder->AddState(state))
        holder = nullptr;
}

bool SetCharacterState::IsBusy() const {
    // Without a holder this is false at once, so a missing body or a refused state does not stall
    // the quest, even with `waitUntilCompleted`.
    return waitUntilCompleted && holder && holder->HasState(state);
}

}
