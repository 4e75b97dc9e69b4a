/*
 * Writes sample log entries, singly or in batches of a hundred, at a fixed or random level, and
 * switches the user role. The role's label is filled on creation and again after each change
 * through ShowRole.
 */
#include "client/devtools/console/debug_system_demo_tests.h"

#include <array>
#include <stdexcept>

#include "client/devtools/console/debug_console.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace tandor {
namespace {

constexpr LogLevel LEVELS[] = {LogLevel::Info, LogLevel::Warning, LogLevel::Error};
constexpr std::array CHANNELS{"Player", "Network", "Inventory"};

void Hundred(LogLevel level) {
    // The number makes each text in the batch different.
    for (int i = 0; i < 100; ++i) Log::Write(level, "Hello world {0}!", i);
}

}  // namespace

void DebugSystemDemoTests::ShowRole() {
    if (labelRole) labelRole->SetText(Format("Your role : {0}", EnumName(UserRoles::Role())));
}

void DebugSystemDemoTests::ChangeRole(int role) {
    // Only 0 means User; any other number selects Developer.
    UserRoles::Role() = role == 0 ? DebugUserRole::User : DebugUserRole::Developer;
    ShowRole();
}

void DebugSystemDemoTests::LogInfo_1() {
    Log::Info("Hello world!");
}

void DebugSystemDemoTests::LogWarning_1() {
    Log::Warning("Hello world!");
}

void DebugSystemDemoTests::LogError_1() {
    Log::Error("Hello world!");
}

void DebugSystemDemoTests::LogInfo_100() {
    Hundred(LogLevel::Info);
}

void DebugSystemDemoTests::LogWarning_100() {
    Hundred(LogLevel::Warning);
}

void DebugSystemDemoTests::LogError_100() {
    Hundred(LogLevel::Error);
}

void DebugSystemDemoTests::LogException() {
    throw std::runtime_error("A test exception from the console's demo panel");
}

void DebugSystemDemoTests::LogRandom_100() {
    // The bound 3 is the length of LEVELS and must change along with it.
    for (int i = 0; i < 100; ++i) Log::Write(LEVELS[Random::Range(0, 3)], "Hello world {0}!", i);
}

void DebugSystemDemoTests::LogRandomChannel_100() {
    for (int i = 0; i < 100; ++i) {
        const LogLevel level = LEVELS[Random::Range(0, 3)];
        // Puts the channel in brackets at the front, the form of the default channel format, as in
        // "[Network] Hello world 7!".
        Log::Write(level, "[{0}] Hello world {1}!", CHANNELS[Random::Range(0, 3)], i);
    }
}

}  // namespace tandor
