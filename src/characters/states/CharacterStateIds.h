/*
 * Names the state ids that code passes to the resolver, which looks each one up among the loaded
 * definitions and logs an error when there is none.
 */
#pragma once

#include <string_view>

/// The states that code refers to. Quests may use any other in `Resources/CharacterStates`.
namespace Brindlecove::CharacterStateIds {

// The resolver puts this one back when a removal leaves no state held.
inline constexpr std::string_view idle = "base_idle";
inline constexpr std::string_view moving = "movement_moving";
// The combat agent compares event ids with this one to learn when its attack begins and ends.
inline constexpr std::string_view attack = "action_attack";
inline constexpr std::string_view attackLoop = "action_attack_loop";
inline constexpr std::string_view stunDamage = "stun_damage";
inline constexpr std::string_view stunRope = "stun_rope";
inline constexpr std::string_view ropeSnareUse = "skill_ropesnare_use";
inline constexpr std::string_view ropeSnareSwing = "skill_ropesnare_swing";
inline constexpr std::string_view hoverboard = "skill_hoverboard";
inline constexpr std::string_view gravityGunPush = "skill_gravitygun_push";
inline constexpr std::string_view dying = "dying";
inline constexpr std::string_view dead = "dead";

}
