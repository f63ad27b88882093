/*
 * Owns the live scene objects and takes them from joining the tree to release. New components wait
 * in `beginners`, then move to the `listeners` of the hooks they use, which `Run` calls.
 * Destruction takes things out of the tree at once but parks them in `graveyard`, so plain
 * pointers held by running code stay valid until `FinishFrame`.
 */
#include "engine/core/World.h"

#include "engine/core/Runtime.h"

namespace Brindlecove::Engine {

SceneObject& World::Add(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    // Must come before `RefreshActivity`, which treats an object outside the world as inactive.
    tree->ForEachInTree([](SceneObject& object) { object.inWorld = true; });
    SceneObject& added = parent ? parent->AddDormantChild(std::move(tree)) : *roots.emplace_back(std::move(tree));
    added.RefreshActivity();
    return added;
}

void World::ReplaceScene(std::unique_ptr<SceneObject> scene) {
    DestroyRoots(false);
    // All roots join before the first hook runs, so that any of them can find the others.
    std::vector<Component*> affected;
    for (auto& root : std::exchange(scene->children, {})) {
        // `Siblings` finds the world's roots only through a null parent.
        root->parent = nullptr;
        root->ForEachInTree([](SceneObject& object) { object.inWorld = true; });
        roots.emplace_back(std::move(root))->SpreadActivity(affected);
    }
    for (Component* component : affected)
        component->Create();
    for (Component* component : affected)
        component->RefreshActivation();
}

void World::DestroyAll() {
    DestroyRoots(true);
    FinishFrame();
}

void World::DestroyRoots(bool evenKept) {
    clearing = true;
    // Last first, and again for whatever the removal hooks create.
    const auto goes = [evenKept](const auto& root) { return evenKept || !root->keptAcrossScenes; };
    // The search restarts from the end each time, because hooks may change `roots` and invalidate
    // any iterator. With A kept and B and C not, C goes first, then B.
    for (auto root = std::find_if(roots.rbegin(), roots.rend(), goes); root != roots.rend();
         root = std::find_if(roots.rbegin(), roots.rend(), goes))
        DestroyNow(**root);
    clearing = false;
}

void World::DestroyLater(Ref<Object> doomed, float delay) {
    // The due time is in game time, so it does not come nearer while the time scale is 0.
    sentences.push_back({std::move(doomed), Runtime::Current().clock.now + delay});
}

void World::DestroyNow(SceneObject& object) {
    if (object.dying)
        return;
    if (!object.inWorld) {
        Log::Error("{} belongs to a template and cannot be destroyed", object.Path());
        return;
    }
    std::vector<Component*> components;
    // The whole tree is marked as dying before any hook runs, so `RefreshActivity` turns it
    // inactive and `SetParent` refuses to move its members. The components are gathered first
    // because hooks may change the lists.
    object.ForEachInTree([&components](SceneObject& member) {
        member.dying = true;
        for (const auto& component : member.components)
            components.push_back(component.get());
    });
    object.RefreshActivity();
    for (Component* component : components)
        component->NotifyRemoved();

    // Marked only after the last removal hook, by a new walk that also covers what the hooks added
    // to the tree.
    object.ForEachInTree([](SceneObject& member) {
        member.MarkDestroyed();
        for (const auto& component : member.components)
            component->MarkDestroyed();
    });
    graveyard.push_back(object.Detach());
}

void World::DestroyNow(Component& component) {
    if (component.removing)
        return;
    component.NotifyRemoved();
    component.MarkDestroyed();
    auto& components = component.Owner().components;
    // Searched for after the removal hook, which may have shifted the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    components.erase(place);
}

// A component that has not begun is queued for `OnBegin` first and comes back here from
// `BeginNewComponents`. The `listed` bits prevent a second entry for the same hook.
void World::Enlist(Component& component) {
    if (!component.begun) {
        beginners.emplace_back(component);
        return;
    }
    for (std::size_t hook = 0; hook < repeatedHookCount; ++hook) {
        if (!component.listed[hook] && !component.ignored[hook]) {
            component.listed.set(hook);
            listeners[hook].push_back(&component);
        }
    }
}

void World::BeginNewComponents() {
    // Repeats because an `OnBegin` may bring in further components, which then begin in the same
    // call.
    while (!beginners.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(beginners, {});
        std::sort(batch.begin(), batch.end());
        for (const Ref<Component>& entry : batch) {
            Component* component = entry.Get();
            // `begun` is set last in the chain, so a component that is inactive now leaves the
            // queue unbegun and can be enlisted again. A duplicate entry finds it already set.
            if (!component || !component->activated || std::exchange(component->begun, true))
                continue;
            Enlist(*component);
            Guarded(*component, "OnBegin", [component] { component->OnBegin(); });
        }
    }
}

void World::Run(RepeatedHook hook) {
    static constexpr std::array calls{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    static constexpr std::array<std::string_view, repeatedHookCount> names{"OnFixedStep", "OnFrame", "OnLateFrame"};

    BeginNewComponents();
    const auto which = static_cast<std::size_t>(hook);
    // The count is fixed at the start, so listeners added by a hook wait for the next run.
    // Indexing survives the list growing, and `activated` is tested just before each call because
    // an earlier listener may have changed it.
    for (std::size_t index = 0, count = listeners[which].size(); index < count; ++index) {
        Component& component = *listeners[which][index];
        if (component.activated)
            Guarded(component, names[which], [&] { (component.*calls[which])(); });
    }
}

void World::FinishFrame() {
    const double now = Runtime::Current().clock.now;
    // By index: a removal hook may doom more.
    for (std::size_t index = 0; index < sentences.size(); ++index) {
        if (sentences[index].due > now)
            continue;
        // Emptying the entry marks it for the `erase_if` below. It is taken out before the hooks
        // run, since they may add sentences and move the list in memory.
        Object* doomed = std::exchange(sentences[index].doomed, {}).Get();
        if (auto* object = dynamic_cast<SceneObject*>(doomed))
            DestroyNow(*object);
        else if (auto* component = dynamic_cast<Component*>(doomed))
            DestroyNow(*component);
    }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.doomed; });
    // Must precede clearing the graveyard: `listeners` holds plain pointers, which would otherwise
    // dangle.
    DropIdleListeners();
    graveyard.clear();
}

void World::DropIdleListeners() {
    for (std::size_t hook = 0; hook < repeatedHookCount; ++hook) {
        std::erase_if(listeners[hook], [hook](Component* component) {
            // Clearing the bit along with the entry lets `Enlist` add the component again later.
            component->listed[hook] = component->activated && !component->ignored[hook];
            return !component->listed[hook];
        });
    }
}

}
