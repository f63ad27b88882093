#pragma once

#include "foundation/managers/Manager.h"

namespace Brindlecove {

/// Managers without behaviour of their own, ready as soon as they exist.
class GameManager : public Manager<GameManager> {};
class LocalizationManager : public Manager<LocalizationManager> {};

/// A marker for trying out the start-up.
class ManagerInitTest : public Engine::Component {};

}
