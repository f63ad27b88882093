/*
 * Writes the currency into a label on creation, on activation and at each change while active.
 * Each activation's listener is removed again on deactivation, so none is added twice.
 */
#include "ui/hud/CurrencyText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataManager.h"

namespace Brindlecove {

using namespace Engine;

void CurrencyText::UpdateText() {
    // Fetched on first use, whichever caller comes first.
    if (!text)
        text = GetComponent<Text>();
    text->SetText(std::to_string(DataManager::Instance()->playerData.currency));
}

void CurrencyText::OnActivated() {
    DataManager::Instance()->playerData.onCurrencyChanged.Add(this, &CurrencyText::UpdateText);
    // The sum may have changed while nobody was listening.
    UpdateText();
}

void CurrencyText::OnDeactivated() {
    if (const Ref<DataManager> data = DataManager::Instance())
        data->playerData.onCurrencyChanged.Remove(this, &CurrencyText::UpdateText);
}

}
