#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/ref.h"
#include "platform/base/text.h"

namespace tandor {

class IScreenNameProvider;

/// The identity of a screen class.
struct ScreenTypeId {
    static const ScreenTypeId None;

    std::int32_t Id = 0;

    constexpr ScreenTypeId() = default;
    /// An id and its number stand for each other without a cast.
    constexpr ScreenTypeId(std::int32_t id) : Id(id) {}
    constexpr operator std::int32_t() const { return Id; }

    /// The hash of a class's short name. It is the same in every build.
    static ScreenTypeId FromClassName(std::string_view name);

    static void SetScreenNameProvider(Ref<const IScreenNameProvider> provider);

    /// The screen's name, for logs and analytics, and a note instead when there is no provider or no name.
    std::string ToString() const;

    auto operator<=>(const ScreenTypeId&) const = default;
};

inline constexpr ScreenTypeId ScreenTypeId::None{};

}  // namespace tandor

template <>
struct std::hash<tandor::ScreenTypeId> {
    std::size_t operator()(tandor::ScreenTypeId type) const noexcept { return std::hash<std::int32_t>()(type.Id); }
};

namespace tandor {

/// Turns an identity into a name that people can read.
class IScreenNameProvider {
public:
    virtual ~IScreenNameProvider() = default;
    virtual std::string GetName(ScreenTypeId type) const = 0;
};

/// Gives the identity of a screen class.
class ScreenTypeProvider {
public:
    template <class T>
    static ScreenTypeId Get() {
        static const ScreenTypeId id = Introduce(ClassName(typeid(T)));
        return id;
    }

    /// The name of a class whose identity has been asked for; empty for any other.
    static std::string ClassNameOf(ScreenTypeId id);

private:
    static ScreenTypeId Introduce(std::string className);
};

}  // namespace tandor
