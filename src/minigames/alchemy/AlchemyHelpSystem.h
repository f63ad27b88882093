#pragma once

#include "minigames/help/MinigameHelpSystem.h"

namespace Brindlecove {

/// Alchemy has no idle check of its own: the bars and the needle ask for hints. A potion's is named after its
/// ingredient.
class AlchemyHelpSystem : public MinigameHelpSystem {
public:
    static constexpr std::string_view spoonHint = "Spoon";
    static constexpr std::string_view bellowHint = "Bellow";

    /// Shows the hint of that name, if there is one and it is not showing yet.
    static void Offer(std::string_view hintName);

protected:
    void OnBegin() override;
};

}
