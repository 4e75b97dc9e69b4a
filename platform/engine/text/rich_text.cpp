/*
 * Turns tagged text into runs that each carry the style in force, and handles escaping and
 * stripping of tags. Parser walks the text once: at each position it either applies a whole tag or
 * emits a run up to the next "<". Each kind of style tag has its own OpenTags stack, and AddRun
 * copies the innermost values into the new run. A tag that cannot be read changes no state and
 * comes out as ordinary text.
 */
#include "platform/engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "platform/base/utf8.h"
#include "platform/engine/text/utf8.h"

namespace tandor {
namespace {

/// Bounds the search for a tag's end, so that a text full of "<" is still read in linear time.
constexpr std::size_t MAX_TAG_LENGTH = 128;
constexpr float MAX_SIZE = 1000;

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"green", "#00FF00"}, {"grey", "#808080"},   {"orange", "#FF8000"},
    {"purple", "#A020F0"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFEB04"},
};

template <typename Number, typename... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    // The number must fill the whole text, so "12px" and an empty text both fail.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<float> ParseSize(std::string_view text) {
    const auto size = ParseNumber<float>(text);
    // An empty optional compares as not greater than 0, and NaN fails as well, so both end up as
    // nullopt.
    return size > 0.0f && size <= MAX_SIZE ? size : std::nullopt;
}

/// One `name`, `name=value` or `name="value"` within a tag.
struct Attribute {
    std::string_view name;
    std::string_view value;
};

/// Removes and returns what comes before the first of the delimiters.
std::string_view TakeUntil(std::string_view& text, std::string_view delimiters) {
    // Without a delimiter, find_first_of returns npos and the whole text is taken. A delimiter
    // that is found stays in the text for the caller to skip.
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

Attribute TakeAttribute(std::string_view& tag) {
    // From `sprite="SHEET" name="X"` this takes the name sprite and the value SHEET, and leaves
    // `name="X"` in the tag.
    Attribute attribute{.name = TakeUntil(tag, "= ")};
    if (Skip(tag, '=')) {
        const bool quoted = Skip(tag, '"');
        attribute.value = TakeUntil(tag, quoted ? "\"" : " ");
        Skip(tag, '"');
    }
    Skip(tag, ' ');
    return attribute;
}

std::optional<SpriteTag> ParseSprite(std::string_view value, std::string_view attributes) {
    // A lone number is a place in the style's own sheet. With an attribute after it, the same
    // value is the name of a sheet.
    if (const auto index = ParseNumber<std::size_t>(value); index && attributes.empty())
        return SpriteTag{.key = *index};

    SpriteTag sprite;
    if (!value.empty()) sprite.sheet = value;
    const Attribute choice = TakeAttribute(attributes);
    const auto index = ParseNumber<std::size_t>(choice.value);
    if (choice.name == "name") {
        sprite.key = std::string(choice.value);
    } else if (choice.name == "index" && index) {
        sprite.key = *index;
    } else {
        return std::nullopt;
    }
    return sprite;
}

/// The values of the open tags of one kind, of which the innermost counts.
template <typename Value>
class OpenTags {
public:
    bool Open(std::optional<Value> value) {
        // An empty value means that the tag's argument could not be read; the false result makes
        // the parser show the tag as text.
        if (value) _values.push_back(*value);
        return value.has_value();
    }

    /// Closing a tag that was never opened does no harm.
    bool Close() {
        if (!_values.empty()) _values.pop_back();
        return true;
    }

    std::optional<Value> Innermost() const {
        return _values.empty() ? std::nullopt : std::optional<Value>(_values.back());
    }

private:
    std::vector<Value> _values;
};

/// Splits one text into runs.
class Parser {
public:
    std::vector<TextRun> Parse(std::string_view text) && {
        while (_offset < text.size()) {
            const std::string_view rest = text.substr(_offset);
            // The search stops at "<" too, so in "<<b>" the first "<" becomes text and the tag
            // after it still counts. A tagEnd of 0 means that no tag starts here, and npos fails
            // the size check below.
            const std::size_t tagEnd =
                rest.starts_with('<') ? rest.substr(0, MAX_TAG_LENGTH).find_first_of("<>", 1) : 0;
            if (tagEnd > 0 && tagEnd < rest.size() && rest[tagEnd] == '>' && ApplyTag(rest.substr(1, tagEnd - 1))) {
                _offset += tagEnd + 1;
            } else {
                // Searching from 1 keeps a rejected "<" in the run and makes the run at least one
                // byte long, so the loop always advances.
                _offset += AddRun(rest.substr(0, rest.find('<', 1))).text.size();
            }
        }
        return std::move(_runs);
    }

private:
    /// Returns false, and changes nothing, if this is no tag.
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") return _bold.Open(true);
        if (tag == "/b") return _bold.Close();
        if (tag == "uppercase") return _uppercase.Open(true);
        if (tag == "/uppercase") return _uppercase.Close();
        if (tag == "/color") return _color.Close();
        if (tag == "/size") return _size.Close();
        if (tag == "lt") {
            // The text is a literal, which outlives the parser, and the offset is that of the tag,
            // since Parse moves on only afterwards.
            AddRun("<");
            return true;
        }

        const auto [name, value] = TakeAttribute(tag);
        // TakeAttribute has shortened the tag, so anything left over makes a colour or size tag
        // invalid before its value is opened.
        if (name == "color") return tag.empty() && _color.Open(ParseColor(value));
        if (name == "size") return tag.empty() && _size.Open(ParseSize(value));
        return name == "sprite" && AddSprite(ParseSprite(value, tag));
    }

    bool AddSprite(const std::optional<SpriteTag>& sprite) {
        if (sprite) AddRun({}).sprite = sprite;
        return sprite.has_value();
    }

    TextRun& AddRun(std::string_view text) {
        // Bold and uppercase stacks hold nothing but true, so having a value is what counts: in
        // "<b><b>x</b>y" the y is still bold.
        return _runs.emplace_back(TextRun{.text = text,
                                          .offset = _offset,
                                          .bold = _bold.Innermost().has_value(),
                                          .uppercase = _uppercase.Innermost().has_value(),
                                          .size = _size.Innermost(),
                                          .color = _color.Innermost()});
    }

    std::vector<TextRun> _runs;
    std::size_t _offset = 0;
    OpenTags<bool> _bold;
    OpenTags<bool> _uppercase;
    OpenTags<float> _size;
    OpenTags<Color> _color;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, code] : NAMED_COLORS) {
        // A name is swapped for its code and then read like any other code. Names must match in
        // case.
        if (text == name) text = code;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto digits = ParseNumber<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;

    // Six digits are moved up to make room for an opaque alpha: #FF8000 becomes 0xFF8000FF, which
    // gives 1, about 0.5, 0 and 1.
    const std::uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    // The runs hold views into the text, so it must outlive them.
    return Parser().Parse(text);
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        // Only "<" can start a tag, so "a<b>" becomes "a<lt>b>". Going byte by byte is sound
        // because UTF-8 never uses this byte inside a longer character.
        if (byte == '<') escaped += "lt>";
    }
    return escaped;
}

std::string PlainText(std::string_view richText) {
    std::string plain;
    for (const TextRun& run : ParseRichText(richText)) {
        // Sprite runs have no text and so add nothing. ReadUtf8 moves the offset on.
        for (std::size_t offset = 0; offset < run.text.size();) {
            const char32_t character = ReadUtf8(run.text, offset);
            AppendUtf8(plain, run.uppercase ? ToCapital(character) : character);
        }
    }
    return plain;
}

}  // namespace tandor
