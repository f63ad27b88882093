#pragma once

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"

namespace Brindlecove {

/// The dormant components of one type in the minigames' scene files. A configuration's content check holds it against
/// these, since it has to fit the scene in which it will be played.
template <class T>
std::vector<Engine::Ref<T>> AuthoredInMinigameScenes() {
    std::vector<Engine::Ref<T>> all;
    for (const Engine::Ref<Engine::Scene>& scene : Engine::Content::LoadAll<Engine::Scene>("Scenes/Minigames")) {
        for (Engine::Ref<T>& found : scene->Root().GetComponentsInChildren<T>(Engine::Inactive::Include))
            all.push_back(std::move(found));
    }
    return all;
}

}
