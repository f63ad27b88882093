#pragma once

#include "engine/core/Component.h"
#include "engine/core/Host.h"

namespace Brindlecove {

// Components for objects that are meant to be seen only while a scene is being authored.

/// Switches off the renderer of its object.
class AutoHideRenderer : public Engine::Component {
protected:
    void OnBegin() override;
};

/// Deactivates its object as soon as it is made, except in a development build: for debug aids.
class DisableInProduction : public Engine::Component {
protected:
    void OnCreated() override {
        if (!Engine::Host::isDevelopmentBuild)
            Owner().SetActive(false);
    }
};

/// Only marks its object.
class DestroyIfBuild : public Engine::Component {};

}
