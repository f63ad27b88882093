#pragma once

#include "quests/nodes/ActionNode.h"

namespace Brindlecove {

class ResourceItemDef;

/// What does not fit is dropped. Resources are not saved, and last until a quest ends.
class GiveResourceItem : public ActionNode {
public:
    GiveResourceItem() : ActionNode(Needs::World, Order::Immediate) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<ResourceItemDef> resourceItem;
    int amount = 1;

protected:
    void Act() override;
};

/// Takes what there is when the player holds fewer.
class TakeResourceItems : public ActionNode {
public:
    TakeResourceItems() : ActionNode(Needs::Nothing, Order::Immediate) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<ResourceItemDef> item;
    int amount = 1;

protected:
    void Act() override;
};

}
