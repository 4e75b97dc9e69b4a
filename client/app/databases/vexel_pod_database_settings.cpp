/*
 * Maps a pod rarity, given as an enum value or as a name, to its colour and its two icons through
 * one small table. The overloads that take a name turn it into a rarity first, so both routes end
 * in the same row.
 */
#include "client/app/databases/vexel_pod_database_settings.h"

#include <algorithm>

#include "client/kit/theme.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

struct PodLook {
    VexelPodRarity rarity;
    std::string_view name;
    Color color;
};

// The first row doubles as the fallback, so Common has to stay on top. The names are also parts of
// asset paths: "epic" leads to art/pods/epic.svg and art/pods/epic_glow.svg.
constexpr PodLook LOOKS[] = {
    {VexelPodRarity::Common, "common", theme::Green},
    {VexelPodRarity::Rare, "rare", theme::Cyan},
    {VexelPodRarity::Legendary, "legendary", theme::Amber},
    {VexelPodRarity::Epic, "epic", theme::Violet},
};

template <class Field>
const PodLook& LookWith(Field PodLook::* field, Field value) {
    // The member pointer picks the column to compare. Names must match exactly, so "Rare" finds
    // nothing and ends up as Common.
    const auto found = std::ranges::find(LOOKS, value, field);
    return found == std::end(LOOKS) ? LOOKS[0] : *found;
}

}  // namespace

Color VexelPodDatabaseSettings::GetColorByRarity(VexelPodRarity rarity) {
    return LookWith(&PodLook::rarity, rarity).color;
}

ui::Sprite VexelPodDatabaseSettings::GetBigPodIconByRarity(VexelPodRarity rarity) {
    return ui::Sprite::Load(Format("art/pods/{0}.svg", LookWith(&PodLook::rarity, rarity).name));
}

ui::Sprite VexelPodDatabaseSettings::GetPodIconWithGlowByRarity(VexelPodRarity rarity) {
    return ui::Sprite::Load(Format("art/pods/{0}_glow.svg", LookWith(&PodLook::rarity, rarity).name));
}

VexelPodRarity VexelPodDatabaseSettings::Named(std::string_view name) {
    return LookWith(&PodLook::name, name).rarity;
}

}  // namespace tandor
