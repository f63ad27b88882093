/*
 * Turns key presses into actions on the running game, in builds where `Initialize` found that
 * cheats are allowed. `OnFrame` reads the keys and passes the digits to `CheckRateKeys` or
 * `CheckGameKeys`, depending on which letter is held. The game shortcuts are free functions in a
 * table; they keep no state and reach the player, the quests and the boss through the managers or
 * a search of the scene. The rates come from the manager's own fields.
 */
#include "foundation/debug/CheatManager.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "combat/boss/BossArm.h"
#include "combat/boss/BossBody.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/saves/SerializablePlayerData.h"
#include "quests/QuestManager.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/nodes/presentation/DialogueEventNode.h"
#include "quests/pointers/ObjectivePointer.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view doneSound = "sfx_pop";
constexpr std::string_view refusedSound = "sfx_incorrect_ingredient";

// None when there is no player, which the callers check, so their keys then do nothing.
Ref<EntityStats> PlayerStats() {
    const Ref<Character> player = EntityManager::FindPlayer();
    return player ? player->Stats() : nullptr;
}

void MovePlayerTo(Vec2 position) {
    // The depth is set to 0, whatever it was before.
    if (const Ref<Character> player = EntityManager::FindPlayer())
        player->Owner().SetPosition(Vec3(position, 0));
}

void TeleportToMouse() {
    if (const Ref<Camera> camera = Camera::Main())
        MovePlayerTo(camera->ScreenToWorldPoint(Input::MousePosition()));
}

void HurtPlayer() {
    // Asks for a hit that would leave one point: 79 at a health of 80. The spread and the defense
    // can change what is really taken.
    if (const Ref<EntityStats> stats = PlayerStats())
        stats->DoDamage(stats->Health() - 1);
}

void HealPlayer() {
    // The full maximum covers any loss, so the missing amount needn't be worked out.
    if (const Ref<EntityStats> stats = PlayerStats())
        stats->Heal(stats->MaxHealth());
}

/// The start of a quest counts only when it is the next thing that the story asks for.
bool IsWorthFollowing(const Ref<ObjectivePointer>& pointer) {
    // A pointer to any other kind of node passes at once; only a quest start goes through the two
    // further conditions.
    const Ref<QuestStart> start = pointer->nodeReference.As<QuestStart>();
    return !start || (!start->Quest()->isSideQuest && !QuestManager::Instance()->currentQuest);
}

void TeleportToObjective() {
    constexpr float unsetDistance = 1e-5f;

    const std::vector<Ref<ObjectivePointer>> pointers = FindComponents<ObjectivePointer>();
    const Ref<ObjectivePointer> pointer = FirstWhere(pointers, IsWorthFollowing);
    // An empty list also leaves `pointer` at none, so both warnings are logged.
    if (pointers.empty())
        Log::Warning("No pointers available");
    if (!pointer)
        Log::Warning("No valid teleport position");

    // No pointer gives (0, 0), the same as a pointer without a position, and one test then refuses
    // both. A target of (3, 4) has length 5 and is accepted, while one right at the origin counts
    // as unset.
    const Vec2 target = pointer ? Vec2(pointer->pointTowardsPosition) : Vec2(0);
    if (glm::length(target) < unsetDistance)
        AudioManager::Instance()->Play(refusedSound);
    else
        MovePlayerTo(target);
}

void SkipDialogue() {
    const Ref<QuestManager> quests = QuestManager::Instance();
    if (!quests->currentQuest || !UIManager::Instance()->dialogueSystem->isOpen)
        return;

    const auto isLine = [](const Ref<QuestEventNode>& node) { return static_cast<bool>(node.As<DialogueEventNode>()); };
    const Ref<DialogueEventNode> current = FirstWhere(quests->activeQuestNodes, isLine).As<DialogueEventNode>();
    const Ref<DialogueEventNode> last = CheatManager::GetLastDialogue(current);
    // Covers a line that is already the last, and also the case without an active line:
    // `GetLastDialogue` hands none back, and the two are equal.
    if (last == current)
        return;
    // The last line has to be entered by hand, because `Exit` doesn't lead on to another node. The
    // lines in between are never entered.
    current->Exit();
    last->Enter();
    AudioManager::Instance()->Play(doneSound);
}

void DeletePlayerDataKey() {
    GetSystem<Preferences>().DeleteKey("playerData");
    AudioManager::Instance()->Play(doneSound);
}

void ExitActiveNodes() {
    // A copy: each exit changes the list.
    for (const Ref<QuestEventNode>& node : std::vector(QuestManager::Instance()->activeQuestNodes)) {
        // A line is left as a player would leave it: `Exit` alone enters nothing and keeps the box open.
        const Ref<DialogueEventNode> line = node.As<DialogueEventNode>();
        if (!line)
            node->Exit();
        else if (line->choices.empty())
            line->OnSkipped(-1);
        else
            line->OnChoiceSelected(1);
    }
}

void DestroyEnemies() {
    EntityManager::Instance()->DestroyEnemies();
}

void DefeatBoss() {
    const Ref<BossBody> boss = FindComponent<BossBody>();
    if (!boss)
        return;

    // The arms are put out of action before the body, so the fight passes through its states in
    // order: arms destroyed, both arms gone, then dead.
    for (const Ref<BossArm>& arm : {boss->leftArm, boss->rightArm}) {
        arm->CancelAttacks();
        arm->state = BossArmState::Destroyed;
    }
    DestroyEnemies();
    // Set before the damage below. That loop ends only when the health is used up, so it relies on
    // `DoDamage` getting through in this state.
    boss->state = BossState::BothArmsDestroyed;
    // The spread of a hit and the defense can leave the boss standing after the first.
    for (EntityStats& stats = *boss->Stats(); stats.Health() > 0;)
        stats.DoDamage(stats.MaxHealth());
    boss->state = BossState::Dead;
}

struct Shortcut {
    Key key;
    void (*action)();
};

// A new shortcut needs only a row here and a function without arguments.
constexpr Shortcut gameShortcuts[] = {
    {Key::Digit1, HurtPlayer},   {Key::Digit2, HealPlayer},          {Key::Digit4, TeleportToObjective},
    {Key::Digit5, SkipDialogue}, {Key::Digit6, DeletePlayerDataKey}, {Key::Digit7, ExitActiveNodes},
    {Key::Digit8, DefeatBoss},   {Key::Digit9, DestroyEnemies},
};

void CheckGameKeys() {
    // The loop doesn't stop at a match, so keys pressed in the same frame all act, in table order.
    for (const Shortcut& shortcut : gameShortcuts) {
        if (Input::WasKeyPressed(shortcut.key))
            shortcut.action();
    }
}

void LogFixedStep() {
    Log::Info("               Fixed Delta time {}", Time::FixedStep());
}

}

// Follows the first connection of each line. If A leads to B and B to C, which offers choices, the
// result is C. If B leads back to A, it is B. A next node that isn't a line ends the chain as
// well, and none gives none.
Ref<DialogueEventNode> CheatManager::GetLastDialogue(Ref<DialogueEventNode> node) {
    // Begins with the starting line, so that a chain leading back to it is noticed and the loop
    // ends.
    std::vector<Ref<DialogueEventNode>> passed{node};
    while (node && node->choices.empty() && !node->exit.connections.empty()) {
        const Ref<DialogueEventNode> next = node->exit.connections.front().As<DialogueEventNode>();
        if (!next || !AddUnique(passed, next))
            break;
        node = next;
    }
    return node;
}

void CheatManager::Describe(Fields& fields) {
    fields("doOverridePlayerData", doOverridePlayerData);
    fields("overridePlayerData", overridePlayerData);
    fields("forceOnStartup", forceOnStartup);
    fields("maxFrameRate", maxFrameRate);
    fields("physicsSteps", physicsSteps);
    fields("turboRate", turboRate);
}

void CheatManager::Validate(Validator& validator) const {
    // `ApplyMaxPhysicsSteps` divides by this value.
    validator.Require(physicsSteps > 0, "physicsSteps must be positive");
}

void CheatManager::ApplyMaxFrameRate() const {
    Time::SetTargetFrameRate(maxFrameRate);
    Log::Info("[CHEATMANAGER] Max frame rate is now set to {}", maxFrameRate);
}

void CheatManager::ApplyMaxPhysicsSteps() const {
    // Turns a rate into a duration: 50 steps a second make a step of 0.02 seconds.
    Time::SetFixedStep(1.f / static_cast<float>(physicsSteps));
    Log::Info("[CHEATMANAGER] Physics steps is now set to {}", physicsSteps);
    LogFixedStep();
}

void CheatManager::LogCurrentFrameUpdate() const {
    Log::Info("[CHEATMANAGER] Max frame rate is {}", Time::TargetFrameRate());
    // Rounded, because the inverse of a stored step such as 0.02 may not come out as exactly 50.
    Log::Info("               Physics steps is {}", RoundToInt(1 / Time::FixedStep()));
    LogFixedStep();
}

Routine CheatManager::Initialize() {
    _platformAllowCheats = Host::isDevelopmentBuild;
    _fantasyStep = "Loading shortcuts";
    // The rates are fields that do nothing until applied. Without `forceOnStartup` they wait for
    // their keys.
    if (_platformAllowCheats && forceOnStartup) {
        Log::Warning("[CHEATMANAGER] forcing game loop restrictions on start up");
        ApplyMaxFrameRate();
        ApplyMaxPhysicsSteps();
    }
    // Reached in every build, so start-up doesn't depend on whether cheats are allowed.
    co_await BecomeReady();
}

void CheatManager::OnFrame() {
    if (!_platformAllowCheats)
        return;

    if (Input::WasKeyPressed(Key::T))
        TeleportToMouse();
    // The two letters are checked separately. With both held, pressing 1 applies the frame rate
    // and hurts the player.
    if (Input::IsKeyHeld(Key::L))
        CheckRateKeys();
    if (Input::IsKeyHeld(Key::K))
        CheckGameKeys();
    CheckTurboKey();
}

void CheatManager::CheckRateKeys() const {
    if (Input::WasKeyPressed(Key::Digit1))
        ApplyMaxFrameRate();
    if (Input::WasKeyPressed(Key::Digit2))
        ApplyMaxPhysicsSteps();
    if (Input::WasKeyPressed(Key::Digit3))
        LogCurrentFrameUpdate();
}

void CheatManager::CheckTurboKey() {
    // Set again in each frame while the key is down, so turbo overrides a scale that other code
    // sets meanwhile.
    if (Input::IsKeyHeld(Key::CapsLock)) {
        turboEnabled = true;
        Time::SetScale(turboRate);
        Log::Info("TURBO");
    } else if (Input::WasKeyReleased(Key::CapsLock)) {
        // Only the release resets the scale, so with the key untouched this method leaves other
        // code's scale alone. It goes back to 1, not to the scale from before turbo.
        turboEnabled = false;
        Time::SetScale(1);
    }
}

}
