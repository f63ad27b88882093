#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {

/// Fades, locks or lets the pointer through everything on and beneath its object. Groups within groups combine.
class CanvasGroup : public Component {
public:
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    /// What the groups on and above an object come to.
    static State StateOf(const SceneObject& object);

    void Describe(Fields& fields) override;

    float Alpha() const { return own.alpha; }
    void SetAlpha(float alpha);
    /// Whether the controls respond.
    bool Interactable() const { return own.interactable; }
    void SetInteractable(bool interactable);
    /// Whether the graphics catch the pointer. Being invisible does not stop them.
    bool BlocksRaycasts() const { return own.blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    /// Keeps automatic navigation from leaving the group.
    bool confinesNavigation = false;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void RefreshControls();

    State own;
    bool ignoreParentGroups = false;
};

}
