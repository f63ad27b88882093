#pragma once

#include "minigames/help/MinigameHelpSystem.h"

namespace Brindlecove {

class MedicineTableMix;

/// Puts a hand on every item at the start, and after a pause on those of the kind that the table still lacks.
class MedicineHelpSystem : public MinigameHelpSystem {
public:
    MedicineHelpSystem();

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// The first hints have been shown.
    bool initialized = false;
    Engine::Ref<MedicineTableMix> tableMix;
    std::vector<Engine::Ref<MinigameHelpAction>> actionsMaterials;
    std::vector<Engine::Ref<MinigameHelpAction>> actionsTools;

protected:
    void OnBegin() override;
    void OnFrame() override;
};

}
