/*
 * Implements the operations of a tagged union whose members share one small block of storage.
 * ForEachView pairs each member type with its tag, and hashing, serializing and printing are built
 * on it. Named selects a member by its tag's name.
 */
#include "simulation/model/records/gameplay_effect_behavior.h"

#include <map>

#include "platform/base/log.h"
#include "platform/sim/walks/frame_printer.h"
#include "platform/sim/walks/frame_serializer.h"
#include "platform/sim/walks/hash.h"

namespace tandor::sim {

template <class Visitor>
void GameplayEffectBehavior::ForEachView(Visitor visit) const {
    [&]<class... Member>(TypeList<Member...>) {
        // Counting starts at 0 and increments first, so the first member gets tag 1 and NONE has
        // no view; Members must keep the order of BehaviorTag.
        int tag = 0;
        (visit(static_cast<BehaviorTag>(++tag), *reinterpret_cast<const Member*>(_storage)), ...);
    }(Members{});
}

GameplayEffectBehavior GameplayEffectBehavior::Named(std::string_view tagName) {
    GameplayEffectBehavior behavior;
    behavior.Select(EnumFromName<BehaviorTag>(tagName).value_or(BehaviorTag::NONE));
    if (behavior.Field() == BehaviorTag::NONE && !tagName.empty()) {
        Log::Error("The behaviour union was not materialised: it has no member '{0}'", tagName);
    }
    return behavior;
}

std::uint32_t GameplayEffectBehavior::Hash() const {
    constexpr std::uint32_t SEED = 479;
    // The map sorts by tag name, so views are hashed alphabetically, not in tag order. Inactive
    // views count too, which makes the result depend on all the storage they cover.
    std::map<std::string_view, std::uint32_t> hashesByName;
    ForEachView([&](BehaviorTag tag, const auto& view) { hashesByName[EnumName(tag)] = GetHashCode(view); });

    std::uint32_t hash = SEED;
    for (const auto& [name, viewHash] : hashesByName) hash = HashStep(hash, viewHash);
    return HashStep(hash, GetHashCode(_field_used_));
}

void GameplayEffectBehavior::Serialize(FrameSerializer& serializer) {
    serializer.Serialize(_field_used_);
    ForEachView([&]<class Member>(BehaviorTag tag, const Member&) {
        // The tag already matches here, so Use returns the storage without clearing it.
        if (tag == _field_used_) serializer.Serialize(Use<Member>());
    });
}

void GameplayEffectBehavior::Print(std::string_view path, FramePrinter& printer) const {
    printer.Print(path, _field_used_);
    ForEachView([&](BehaviorTag tag, const auto& view) {
        if (tag == _field_used_) printer.Print(path, view);
    });
}

}  // namespace tandor::sim
