#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/describe.h"

// Text handling that is the same in every locale.

namespace tandor {

/// One value on its way into a text: a number, flag, text, enum, optional, or anything with `ToString()`.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) {
        Take(value);
    }

    std::string Write(std::string_view style) const;

private:
    enum class Kind { Text, Signed, Unsigned, Single, Double };

    template <class T>
    void Take(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            _text = value ? "True" : "False";
        } else if constexpr (std::same_as<T, char> || std::convertible_to<const T&, std::string_view>) {
            _text = value;
        } else if constexpr (std::integral<T>) {
            _kind = std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
            _whole = static_cast<std::int64_t>(value);
        } else if constexpr (std::floating_point<T>) {
            _kind = std::same_as<T, float> ? Kind::Single : Kind::Double;
            _real = value;
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (DescribedEnum<T>) _text = EnumName(value);
            if (_text.empty()) Take(static_cast<std::int64_t>(value));
        } else if constexpr (requires { value.ToString(); }) {
            _text = value.ToString();
        } else if (value.has_value()) {
            Take(*value);
        }
    }

    Kind _kind = Kind::Text;
    std::string _text;
    std::int64_t _whole = 0;
    double _real = 0;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the numbered holes of a pattern: `Format("Lap {0} of {1:D2}", 1, 3)` is "Lap 1 of 03".
///
/// A style follows the colon. `D2` and `00` pad with zeros; `0.00` and `F2` fix the decimals; `0.##` drops trailing
/// zeros; `n0` groups thousands; `X2` is hexadecimal. Without a style a real number takes the fewest digits that read
/// back the same. Ties round to even. Braces that name no argument stay as they are.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

inline std::string ToText(const FormatArgument& value, std::string_view style = {}) {
    return value.Write(style);
}

/// The nearest whole number, ties to even. Saturates, and gives 0 for what is not a number.
int RoundToInt(double value);

/// The parsers allow surrounding blanks and a sign, and nothing else beside the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Letter case is that of ASCII; other bytes pass unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so the result always has one more piece than the text has separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// A class's name as written in the source, without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace tandor
