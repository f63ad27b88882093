#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

// Components for objects that are meant to be seen only while a scene is being authored.

/// Switches off the renderer of its object.
class AutoHideRenderer : public Engine::Component {
protected:
    void OnBegin() override;
};

/// Deactivates its object, in every build.
class DisableInProduction : public Engine::Component {
protected:
    void OnCreated() override { Owner().SetActive(false); }
};

/// Only marks its object.
class DestroyIfBuild : public Engine::Component {};

}
