/*
 * Runs a message panel whose visibility lives in a canvas group, while its object stays active to
 * count down. Setup stores the content and writes it to the labels and images but does not open
 * the panel; Show does that and starts the countdown. OnFrame hides the panel when the time runs
 * out, and every way of closing goes through Hide, which tells the listeners.
 */
#include "ui/widgets/NotificationUI.h"

#include "characters/animation/Tween2D.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/utilities/ExtensionMethods.h"

namespace Brindlecove {

using namespace Engine;

void NotificationUI::Describe(Fields& fields) {
    fields("uiId", uiId);
    fields("title", title);
    fields("message", message);
    fields("images", images);
    fields("requiresConfirmation", requiresConfirmation);
    fields("autoCloseCooldown", autoCloseCooldown);
    fields("onHidden", onHidden);
    fields("titleTextObject", titleTextObject);
    fields("messageTextObject", messageTextObject);
    fields("imageObjects", imageObjects);
    fields("confirmationButton", confirmationButton);
    fields("openSoundEffect", openSoundEffect);
    fields.Operation("Show", this, &NotificationUI::Show);
    fields.Operation("Hide", this, &NotificationUI::Hide);
    fields.Operation("Flush", this, &NotificationUI::Flush);
    fields.Operation("Toggle", this, &NotificationUI::Toggle);
}

void NotificationUI::OnCreated() {
    // Show, Hide and OnFrame all dereference this group, so none of them may run before creation.
    canvasGroup = Owner().AddComponent<CanvasGroup>();
    tween = GetComponent<Tween2D>();
    Hide();
}

void NotificationUI::OnFrame() {
    if (!ExtensionMethods::IsVisible(*canvasGroup) || currentAutoCloseCooldown <= 0)
        return;
    currentAutoCloseCooldown -= Time::Delta();
    // The setting is checked again here, so a panel set to 0 during its countdown stays open when
    // the time runs out.
    if (currentAutoCloseCooldown <= 0 && autoCloseCooldown > 0)
        Hide();
}

void NotificationUI::Setup(std::string newTitle, std::string newMessage, std::vector<Ref<Sprite>> sprites) {
    title = std::move(newTitle);
    message = std::move(newMessage);
    images = std::move(sprites);
    Refresh();
}

void NotificationUI::Refresh() {
    if (titleTextObject && !title.empty())
        titleTextObject->SetText(title);
    if (messageTextObject && !message.empty())
        messageTextObject->SetText(message);
    // Stops at the shorter list: with three image objects and two sprites, the third keeps the
    // sprite it had.
    for (int index = 0; index < std::min(Count(imageObjects), Count(images)); ++index)
        imageObjects[index]->SetSprite(images[index]);
}

void NotificationUI::Show() {
    ExtensionMethods::SetVisible(*canvasGroup, true);
    // The title screen comes before the managers, and a panel may simply appear: neither may leave it open for good.
    if (tween)
        tween->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::LastRecorded, 0);
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play(openSoundEffect);
    // Starts afresh on every Show, even of an open panel. At 0 or less, OnFrame returns early and
    // the panel stays.
    currentAutoCloseCooldown = autoCloseCooldown;
}

void NotificationUI::Hide() {
    // Keeps `onHidden` to real closings: hiding a hidden panel raises nothing.
    if (!ExtensionMethods::IsVisible(*canvasGroup))
        return;
    ExtensionMethods::SetVisible(*canvasGroup, false);
    onHidden.Raise();
}

void NotificationUI::Toggle() {
    if (ExtensionMethods::IsVisible(*canvasGroup))
        Hide();
    else
        Show();
}

// Empties what is on screen but keeps `title`, `message` and `images`, so a later Refresh writes
// them back.
void NotificationUI::Flush() {
    for (const Ref<Text>& label : {titleTextObject, messageTextObject}) {
        if (label)
            label->SetText("");
    }
    for (const Ref<Image>& image : imageObjects)
        image->SetSprite(nullptr);
    Hide();
}

}
