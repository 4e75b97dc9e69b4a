/*
 * Writes values into patterns and parses numbers without regard to locale. FormatList finds the
 * holes of a pattern and FillHole has the argument that a hole names write itself. Numbers become
 * plain digits in WriteWhole or WriteReal, and Dress adds the padding, decimals and grouping that
 * ReadStyle found in the style. The parsers share one template, and ParseInt also reads the hole
 * numbers and the digit counts of styles.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <boost/core/demangle.hpp>
#include <fmt/core.h>

namespace tandor {
namespace {

struct NumberStyle {
    std::size_t wholeDigits = 1;
    int leastDecimals = 0;
    // The number is rounded to this many decimals; trailing zeros beyond leastDecimals are then
    // dropped.
    int mostDecimals = 0;
    bool grouped = false;
};

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int DigitsAfterLetter(std::string_view style, int fallback) {
    // The bounds keep a style from asking for endless padding: "D" takes the fallback, "D40" gives
    // 32 and "D-3" gives 0.
    return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, 32);
}

// The style must not be empty, as its first character is read at once. Callers deal with the empty
// style themselves.
NumberStyle ReadStyle(std::string_view style) {
    const char letter = Upper(style.front());
    if (letter == 'D') return {.wholeDigits = static_cast<std::size_t>(DigitsAfterLetter(style, 1))};
    if (letter == 'F' || letter == 'N') {
        const int decimals = DigitsAfterLetter(style, 2);
        return {.leastDecimals = decimals, .mostDecimals = decimals, .grouped = letter == 'N'};
    }

    // Other styles are read as a picture of the number: "#,##0.0#" gives one whole digit, one to
    // two decimals and grouping.
    const std::string_view whole = style.substr(0, style.find('.'));
    // Without a point, whole.size() + 1 lies past the end, where substr would throw; the minimum
    // yields an empty fraction.
    const std::string_view fraction = style.substr(std::min(style.size(), whole.size() + 1));
    return {.wholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .mostDecimals = static_cast<int>(fraction.size()),
            .grouped = Contains(whole, ",")};
}

/// Dresses plain digits such as "-1234.50" in a style.
std::string Dress(std::string_view digits, const NumberStyle& style) {
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);

    std::string whole(digits.substr(0, digits.find('.')));
    std::string fraction(digits.substr(std::min(digits.size(), whole.size() + 1)));
    // If the fraction is all zeros the search gives npos, and npos + 1 wraps to 0, so everything
    // is erased.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (std::ssize(fraction) < style.leastDecimals) fraction.resize(style.leastDecimals, '0');

    // Padding precedes grouping, so added zeros are grouped too: 12 in the style "0,000" becomes
    // "0012" and then "0,012".
    if (whole.size() < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
    // Working from the right leaves the positions still to come unchanged: "1234567" gets commas
    // at 4 and then 1. The signed size makes the start negative for short numbers, which ends the
    // loop at once.
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, 1, ',');

    // A negative number that rounds to zero loses its sign: -0.004 in the style "0.00" is "0.00".
    const bool zero = digits.find_first_not_of("0.") == std::string_view::npos;
    return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

template <class Whole>
std::string WriteWhole(Whole value, std::string_view style) {
    if (style.empty()) return std::to_string(value);
    // The case of the letter sets the case of the digits: 255 is "00FF" in "X4" and "00ff" in
    // "x4".
    if (style.front() == 'X') return fmt::format("{:0{}X}", value, DigitsAfterLetter(style, 1));
    if (style.front() == 'x') return fmt::format("{:0{}x}", value, DigitsAfterLetter(style, 1));
    return Dress(std::to_string(value), ReadStyle(style));
}

template <class Real>
std::string WriteReal(Real value, std::string_view style) {
    // These have no digits for Dress to work on, so they are written the same in every style.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (style.empty()) return fmt::format("{}", value);

    const NumberStyle parsed = ReadStyle(style);
    // Rounding happens here, and Dress merely trims or adds zeros: 2.5 in "0.##" becomes "2.50"
    // and then "2.5".
    return Dress(fmt::format("{:.{}f}", value, parsed.mostDecimals), parsed);
}

/// The text for what stands between a pair of braces, if that names an argument.
std::optional<std::string> FillHole(std::string_view hole, std::initializer_list<FormatArgument> arguments) {
    // The hole "1:D2" splits into the number "1" and the style "D2"; without a colon the style is
    // empty.
    const std::string_view number = hole.substr(0, hole.find(':'));
    const std::optional<int> index = ParseInt(number);
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    return arguments.begin()[*index].Write(hole.substr(std::min(hole.size(), number.size() + 1)));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so it is dropped. In "+-5" it stays, to make the parse fail.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12a" fails, as does a value out of range. The last
    // test rejects "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string MapCharacters(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::string FormatArgument::Write(std::string_view style) const {
    switch (_kind) {
        case Kind::Signed: return WriteWhole(_whole, style);
        // Undoes the signed storage, so values above the signed maximum come out right.
        case Kind::Unsigned: return WriteWhole(static_cast<std::uint64_t>(_whole), style);
        // Back to float, so that 0.1f is written as "0.1" and not with the extra digits of its
        // double.
        case Kind::Single: return WriteReal(static_cast<float>(_real), style);
        case Kind::Double: return WriteReal(_real, style);
        case Kind::Text: break;
    }
    return _text;
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        if (close != std::string_view::npos) {
            // When a hole names no argument, its opening brace alone is copied and the scan goes
            // on behind it, so "{{0}" with 7 gives "{7". Text that was filled in is not scanned
            // again.
            if (const auto filled = FillHole(pattern.substr(at + 1, close - at - 1), arguments)) {
                result += *filled;
                at = close;
                continue;
            }
        }
        result += pattern[at];
    }
    return result;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped before the cast, because casting a double that does not fit an int is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Upper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Lower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    // For blank text the search gives npos and the minimum removes everything; the next line then
    // takes npos + 1, which is 0.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever, so it leaves the text as it is. Replacements
    // are not searched again: "aaa" with "aa" replaced by "b" is "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

std::string ClassName(const std::type_info& type) {
    const std::string full = boost::core::demangle(type.name());
    // Searching back from the first angle bracket skips scopes inside template arguments:
    // "a::B<c::D>" becomes "B<c::D>".
    const std::size_t scope = full.rfind("::", full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

}  // namespace tandor
