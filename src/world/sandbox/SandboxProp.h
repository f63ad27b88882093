#pragma once

#include "engine/core/Component.h"
#include "quests/ObjectiveTrigger.h"

namespace Brindlecove {

class DeployableItemDef;
struct DeployedItemInfo;

/// A deployable item that stands in a sandbox area. Its object is at the lower-left corner of its footprint, and
/// carries the collider by which it is picked up.
class SandboxProp : public Engine::Component {
public:
    /// Declares the operations `StartInteraction` and `TryStartInteraction` too.
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Enters the item's minigame, if it has one.
    void StartInteraction();
    /// The same, when the player stands near.
    void TryStartInteraction();

    /// Its record in the player data. The reference lasts until a prop is placed or returned.
    DeployedItemInfo& deployedItemInfo() const;

    /// The lower-left cell, counted from the area's first.
    Engine::Vec3i tilePosition{0};
    Engine::Vec3i propSize{0};
    /// Its sorting layer decides which prop is picked, and which may share a cell.
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    /// Where its record is among the player data's deployed items. The area keeps this up to date.
    int recordIndex = 0;
    Engine::Ref<DeployableItemDef> deployableItemDef;

protected:
    void OnCreated() override;
};

/// The spot before a prop from which its minigame is started, as often as the player likes.
class SandboxMinigameTrigger : public ObjectiveTrigger {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered() override;

    Engine::Ref<SandboxProp> prop;

protected:
    void OnCreated() override;
};

}
