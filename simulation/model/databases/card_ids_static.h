#pragma once

#include <cstdint>
#include <string_view>

namespace tandor::sim {

/// The cards that the rules name, and the pseudo ids of the effects that the simulation makes itself.
struct CardIDsStatic {
    static constexpr std::int32_t POOP_OBSTACLE_ID = 18;
    static constexpr std::int32_t SPEED_2_CARD_ID = 30;
    static constexpr std::int32_t TEK_SCRAP_METAL_ID = 42;
    static constexpr std::int32_t STUN_BASIC = 44;
    static constexpr std::int32_t INTERCEPTION_FLAME_TRAP_ID = 45;
    static constexpr std::string_view POOP_OBSTACLE_STRING_KEY = "poop-obstacle";
    static constexpr std::string_view INTERCEPTION_FLAME_TRAP_STRING_KEY = "interception-flame-trap";

    // The first two really have eight digits. Pseudo ids only need to differ from each other and from every card's.
    static constexpr std::int32_t DEBUG_SPEED_MODE = 10'000'000;
    static constexpr std::int32_t COLLISION_DAMAGE_ID = 10'000'001;
    static constexpr std::int32_t COLLISION_RETURN_LINE = 100'000'002;
    static constexpr std::int32_t MOVE_LEFT_ID = 100'000'004;
    static constexpr std::int32_t MOVE_RIGHT_ID = 100'000'005;
    static constexpr std::int32_t BRAKE_ID = 100'000'006;
    static constexpr std::int32_t INITIAL_EFFECTS = 100'000'007;
    static constexpr std::int32_t INITIAL_ACCELERATION_SPEED_ID = 100'000'008;
    static constexpr std::int32_t INITIAL_PASSIVE_PULSE_ID = 100'000'009;
    static constexpr std::int32_t RESPAWN_ID = 100'000'010;
    static constexpr std::int32_t PULSE_PICKUP_ID = 100'000'011;
    static constexpr std::int32_t COLLISION_SLOW_ID = 100'000'012;
    static constexpr std::int32_t DEBUG_ADD_ARMOR = 100'000'013;
    static constexpr std::int32_t DEBUG_DAMAGE = 100'000'014;
};

}  // namespace tandor::sim
