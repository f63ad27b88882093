#pragma once

#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "ui/editor/Option.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {
class SkillDef;
}

namespace Brindlecove::UI::CharacterEditor {

/// Whether the player carries a skill.
class AbilityOption : public Option {
public:
    void Describe(Engine::Fields& fields) override;
    void CheckLockedState() override;

    Engine::Ref<SkillDef> Skill() const { return _skill; }

private:
    Engine::Ref<SkillDef> _skill;
};

/// Whether the player's upgrades of one attribute are active.
class UpgradeOption : public Option {
public:
    using Upgrades = std::vector<Engine::Ref<StatUpgrade>>;

    void Describe(Engine::Fields& fields) override;
    void CheckLockedState() override;

    /// Shows what the upgrades add up to; nothing for none.
    void UpdateText(const Upgrades& upgrades);
    /// Those of the upgrades that raise this option's attribute.
    Upgrades Matching(Upgrades upgrades) const;

    StatUpgrade::Attributes Attribute() const { return _attribute; }
    Engine::Ref<Engine::Text> GetText() const { return _text; }

private:
    StatUpgrade::Attributes _attribute = StatUpgrade::Attributes::Health;
    Engine::Ref<Engine::Text> _text;
};

/// A part of the outfit: a map of its own, an empty slot, or one piece of a composite map's name, as a style and a
/// colour make "hair_bob_teal".
class CharacterMapOption : public Option {
public:
    void Describe(Engine::Fields& fields) override;
    void CheckLockedState() override;
    void OnOptionValueChanged(bool selected) override;

    Engine::Ref<CharacterMapDef> characterMap;
    std::string compositeGroup;
    /// Orders the pieces of the name, as text.
    std::string compositionOrderId;
    std::string compositionName;
    bool clearsSlot = false;
    CharacterMapSlot slotToClear = CharacterMapSlot::Eyes;
    /// The maps that this option is a piece of.
    std::vector<Engine::Ref<CharacterMapDef>> composes;
    std::string reactionAnimation = "idle";

private:
    using Maps = std::vector<Engine::Ref<CharacterMapDef>>;

    bool ComposesAnyOf(const Maps& maps) const;
    bool IsWornWith(const Maps& selected) const;
};

}
