#include "quests/QuestGraph.h"

#include "engine/Engine.h"
#include "foundation/definitions/LevelDef.h"

namespace Brindlecove {

using namespace Engine;

void QuestGraph::Describe(Fields& fields) {
    fields("questId", questId);
    fields("displayName", displayName);
    fields("isSideQuest", isSideQuest);
    fields("level", level);
}

}
