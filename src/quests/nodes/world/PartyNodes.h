#pragma once

#include "quests/nodes/ActionNode.h"

namespace Brindlecove {

class CharacterDef;

/// The companions step out of the player.
class ExpandParty : public ActionNode {
public:
    ExpandParty() : ActionNode(Needs::World) {}

protected:
    void Act() override;
};

/// The companions walk back to the player and are put away.
class RetractParty : public ActionNode {
public:
    RetractParty() : ActionNode(Needs::World) {}

protected:
    void Act() override;
};

/// Changes who belongs to the party.
class PartyMemberNode : public ActionNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<CharacterDef> character;

protected:
    PartyMemberNode() : ActionNode(Needs::World) {}
};

class JoinParty : public PartyMemberNode {
protected:
    void Act() override;
};

class LeaveParty : public PartyMemberNode {
protected:
    void Act() override;
};

}
