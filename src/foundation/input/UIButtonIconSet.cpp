/*
 * Lists the fields of a prompt set, and of the three sprites in each of its entries, under their
 * names for the engine.
 */
#include "foundation/input/UIButtonIconSet.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Services {

using namespace Engine;

void UIButtonIconSet::IconSet::Describe(Fields& fields) {
    fields("primary", primary);
    fields("secondary", secondary);
    fields("alternate", alternate);
}

// Each entry but the scheme is an IconSet, which describes its own sprites.
void UIButtonIconSet::Describe(Fields& fields) {
    fields("_scheme", _scheme);
    fields("_confirm", _confirm);
    fields("_cancel", _cancel);
    fields("_contextAction", _contextAction);
    fields("_switchSkill", _switchSkill);
    fields("_skillAction", _skillAction);
    fields("_hotbar", _hotbar);
    fields("_tabLeft", _tabLeft);
    fields("_tabRight", _tabRight);
}

}
