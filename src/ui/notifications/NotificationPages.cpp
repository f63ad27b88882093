/*
 * Fills the notification pages with their content. Each Configure writes straight into the page's
 * authored widgets, and NotificationsController calls it just before it opens the page.
 */
#include "ui/notifications/NotificationPages.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/QuestGraph.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void MessagePage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_title", _title);
    fields("_text", _text);
}

void MessagePage::Configure(const std::string& title, const std::string& message) {
    _title->SetText(title);
    _text->SetText(message);
}

void NewItemPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_title", _title);
    fields("_text", _text);
    fields("_image", _image);
}

// One page serves items, skills and gold in turn, so all three parts are set each time; a part
// left out would still show the former notice's.
void NewItemPage::Configure(const std::string& title, const std::string& description, const Ref<Sprite>& image) {
    _title->SetText(title);
    _text->SetText(description);
    _image->SetSprite(image);
}

void QuestPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_questName", _questName);
}

// Only the name is read here; the page keeps no hold on the quest.
void QuestPage::Configure(const QuestGraph& quest) {
    _questName->SetText(quest.displayName);
}

}
