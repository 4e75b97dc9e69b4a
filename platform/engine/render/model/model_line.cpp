/*
 * Splits a model's text into a tree of statements and reads typed values out of them. Split makes
 * a ModelLine of each line and files it by its indentation, and the constructor sorts the words
 * under their keywords. Values stay text until a getter asks for them, so a bad number is reported
 * only when it is read. Each error ends in Fail, which adds the line number.
 */
#include "platform/engine/render/model/model_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/engine/render/model/model_description.h"

namespace tandor::gfx {
namespace {

constexpr float LARGEST_NUMBER = 1e5f;
constexpr int DEEPEST_NESTING = 32;

/// Keywords begin with a small letter. Names begin with a capital, so the two never collide.
bool IsKeyword(const std::string& word) {
    // Numbers and colours do not begin with a small letter either, so they count as values.
    return word[0] >= 'a' && word[0] <= 'z';
}

}  // namespace

// The line "box 1 2 3 at 0 1 0" gets the command "box", with 1 2 3 stored under "box" and 0 1 0
// under "at". A tab counts as one column of indent, like a space.
ModelLine::ModelLine(const std::string& text, int number) : _number(number), _indent(text.find_first_not_of(" \t")) {
    std::istringstream words(text);
    std::vector<std::string>* values = nullptr;
    for (std::string word; words >> word;) {
        if (IsKeyword(word)) {
            if (Has(word)) Fail("'" + word + "' is given twice");
            if (!values) _command = word;
            values = &_values[word];
        } else if (values) {
            values->push_back(word);
        } else {
            Fail("'" + word + "' is not a command");
        }
    }
}

std::vector<ModelLine> ModelLine::Split(std::string_view text) {
    std::vector<ModelLine> top;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string content; std::getline(lines, content);) {
        // Blank lines and comments are counted too, so that the numbers in messages match the
        // text.
        ModelLine line(content.substr(0, content.find("//")), ++number);
        if (line._command.empty()) continue;

        std::vector<ModelLine>* siblings = &top;
        // Goes down through the last statement of each level while that one is indented less.
        // After indents 0 and 4, a line at 2 is still below the first and becomes a sibling of the
        // second.
        for (int depth = 0; !siblings->empty() && siblings->back()._indent < line._indent; ++depth) {
            if (siblings->back()._command != "node") line.Fail("only a node has lines below it");
            if (depth == DEEPEST_NESTING) line.Fail("the nodes are nested too deeply");
            siblings = &siblings->back()._children;
        }
        siblings->push_back(std::move(line));
    }
    return top;
}

void ModelLine::Allow(std::initializer_list<std::string_view> keywords) const {
    for (const auto& [keyword, values] : _values) {
        if (keyword != _command && std::ranges::count(keywords, keyword) == 0)
            Fail("'" + keyword + "' means nothing here");
    }
}

const std::vector<std::string>& ModelLine::Values(std::string_view keyword) const {
    const auto found = _values.find(keyword);
    if (found == _values.end()) Fail("'" + std::string(keyword) + "' is missing");
    return found->second;
}

const std::vector<std::string>& ModelLine::Words(std::string_view keyword, std::size_t count) const {
    const std::vector<std::string>& words = Values(keyword);
    if (words.size() != count)
        Fail("'" + std::string(keyword) + "' takes " + std::to_string(count) + (count == 1 ? " value" : " values"));
    return words;
}

std::vector<Vec3> ModelLine::Points(std::string_view keyword, int size, std::size_t least) const {
    // Rounds down to whole points and then insists on that count. Seven values for points of three
    // are refused with a demand for six, as is a single point where two are the least.
    const std::vector<std::string>& words = Words(keyword, std::max(Values(keyword).size() / size, least) * size);
    std::vector<Vec3> points(words.size() / size, Vec3(0));
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A comma may follow a number, to set the points of a list apart.
        const char* end = words[i].data() + words[i].size() - words[i].ends_with(',');
        float& number = points[i / size][i % size];
        const auto [stop, error] = std::from_chars(words[i].data(), end, number);
        // The comparison is negated so that NaN, which from_chars accepts, fails it as well.
        // Comparing `stop` refuses trailing letters, as in "3cm".
        if (error != std::errc() || stop != end || !(std::abs(number) <= LARGEST_NUMBER))
            Fail("'" + words[i] + "' is not a usable number");
    }
    return points;
}

Vec3 ModelLine::Point(std::string_view keyword, int size) const {
    // Points alone would also accept several points, so the exact count is checked first.
    Words(keyword, size);
    return Points(keyword, size, 1)[0];
}

float ModelLine::Number(std::string_view keyword, std::optional<float> fallback) const {
    // The fallback stands in for a missing keyword only. One that is there with bad values still
    // fails.
    return fallback && !Has(keyword) ? *fallback : Point(keyword, 1).x;
}

Vec2 ModelLine::Pair(std::string_view keyword, std::optional<Vec2> fallback) const {
    return fallback && !Has(keyword) ? *fallback : Vec2(Point(keyword, 2));
}

Vec3 ModelLine::Triple(std::string_view keyword, std::optional<Vec3> fallback) const {
    return fallback && !Has(keyword) ? *fallback : Point(keyword, 3);
}

Color ModelLine::HexColor(const std::string& word) const {
    // Six digits are made opaque: "#FF8000" becomes FF8000FF, which gives 1, about 0.5, 0 and 1.
    const std::string digits = word.substr(1) + (word.size() == 7 ? "FF" : "");
    std::uint32_t value = 0;
    if (word[0] != '#' || digits.size() != 8 ||
        std::from_chars(digits.data(), digits.data() + 8, value, 16).ptr != digits.data() + 8) {
        Fail("'" + word + "' is not a colour");
    }
    auto channel = [&](int shift) { return (value >> shift & 0xff) / 255.f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void ModelLine::Fail(const std::string& problem) const {
    throw ModelError("Line " + std::to_string(_number) + ": " + problem + ".");
}

}  // namespace tandor::gfx
