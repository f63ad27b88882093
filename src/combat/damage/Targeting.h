#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Brindlecove {

class Entity;

/// A character's target finder. A few times a second it picks, among the entities in sight, the nearest one of the
/// best-ranked group.
class Targeting : public Engine::Component {
public:
    using TargetEvent = Engine::Event<Engine::Ref<Entity>>;

    /// The tag of objects that block sight and stop projectiles.
    static constexpr std::string_view sightBlockerTag = "PreventLOS";

    void Describe(Engine::Fields& fields) override;

    void SetTarget(const Engine::Ref<Entity>& newTarget);
    /// Scans again and again; it runs while the component is active.
    Engine::Routine CheckTargets();

    /// The groups that it targets, the best first.
    std::vector<std::string> groupTargetPriority;
    Engine::Ref<Entity> target;
    /// The shortest time between two scans.
    float checkInterval = 0.1f;
    float checkRadius = 5;
    /// With none when the target is lost.
    TargetEvent onTargetChanged;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Engine::Ref<Entity> Scan();
    /// The other objects within the radius whose entities belong to a listed group.
    std::vector<Engine::Ref<Engine::SceneObject>> FindCandidates() const;
    void ListEntitiesInSight(const std::vector<Engine::Ref<Engine::SceneObject>>& candidates);

    /// Of the last scan, in pick order.
    std::vector<Engine::Ref<Entity>> _allTargets;
    Engine::RoutineHandle scanning;
};

}
