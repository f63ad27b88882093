#pragma once

/// What nearly every source file of the game needs. Headers include only the pieces that they use.

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Host.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
