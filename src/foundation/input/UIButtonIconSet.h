#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Brindlecove::Services {

/// The prompts of one control scheme. A scheme that needs no prompt for an action leaves its sprites empty.
class UIButtonIconSet {
public:
    /// Most prompts are a picture of the key or button. Those of confirm and cancel are whole square buttons with that
    /// picture in a corner: `primary` is a tick or a cross, `secondary` a play or a back arrow, and `alternate` is the
    /// key alone.
    struct IconSet {
        void Describe(Engine::Fields& fields);

        Engine::Ref<Engine::Sprite> primary;
        Engine::Ref<Engine::Sprite> secondary;
        Engine::Ref<Engine::Sprite> alternate;
    };

    void Describe(Engine::Fields& fields);

    const std::string& Scheme() const { return _scheme; }
    IconSet Confirm() const { return _confirm; }
    IconSet Cancel() const { return _cancel; }
    IconSet ContextAction() const { return _contextAction; }
    IconSet SwitchSkill() const { return _switchSkill; }
    IconSet SkillAction() const { return _skillAction; }
    IconSet Hotbar() const { return _hotbar; }
    IconSet TabLeft() const { return _tabLeft; }
    IconSet TabRight() const { return _tabRight; }

private:
    std::string _scheme;
    IconSet _confirm;
    IconSet _cancel;
    IconSet _contextAction;
    IconSet _switchSkill;
    IconSet _skillAction;
    IconSet _hotbar;
    IconSet _tabLeft;
    IconSet _tabRight;
};

}
