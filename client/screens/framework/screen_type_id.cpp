/*
 * Gives a screen class a number computed from its name, and turns the number back into text
 * through a provider set for the run or a table of class names filled as identities are asked for.
 */
#include "client/screens/framework/screen_type_id.h"

#include <map>

#include "platform/base/run_local.h"

namespace tandor {
namespace {

RunLocal<Ref<const IScreenNameProvider>> nameProvider;

// Class names belong to the program, not to one run of it.
std::map<ScreenTypeId, std::string>& ClassNames() {
    static std::map<ScreenTypeId, std::string> names;
    return names;
}

}  // namespace

ScreenTypeId ScreenTypeId::FromClassName(std::string_view name) {
    std::uint32_t hashes[] = {5381, 5381};
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Characters at even and odd places feed separate 32-bit hashes, and overflow simply
        // wraps. For the name "A" the first goes from 5381 times 33 = 177573, xor 65, to 177636,
        // and the second stays 5381.
        std::uint32_t& hash = hashes[i % 2];
        hash = hash * 33 ^ static_cast<unsigned char>(name[i]);
    }
    return {static_cast<std::int32_t>(hashes[0] + hashes[1] * 1566083941)};
}

void ScreenTypeId::SetScreenNameProvider(Ref<const IScreenNameProvider> provider) {
    *nameProvider = std::move(provider);
}

std::string ScreenTypeId::ToString() const {
    std::string name = *nameProvider ? (*nameProvider)->GetName(*this) : "";
    return name.empty() ? "[Please set ScreenNameProvider first]" : name;
}

std::string ScreenTypeProvider::ClassNameOf(ScreenTypeId id) {
    const auto found = ClassNames().find(id);
    return found == ClassNames().end() ? "" : found->second;
}

ScreenTypeId ScreenTypeProvider::Introduce(std::string className) {
    const ScreenTypeId id = ScreenTypeId::FromClassName(className);
    ClassNames()[id] = std::move(className);
    return id;
}

}  // namespace tandor
