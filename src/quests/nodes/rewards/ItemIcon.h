#pragma once

namespace Brindlecove {

class ItemDef;

/// Lets an item's icon rise from the player, with a chime: a quest has given it, or the player has used it.
void ShowItemIcon(const ItemDef& item);

}
