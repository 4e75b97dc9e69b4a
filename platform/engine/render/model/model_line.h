#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace tandor::gfx {

/// One statement of a model's text, with those indented below it. Whatever is wrong throws `ModelError`.
///
/// A statement is a run of keywords, each followed by its values. The first keyword is the command.
class ModelLine {
public:
    static std::vector<ModelLine> Split(std::string_view text);

    const std::string& Command() const { return _command; }
    const std::vector<ModelLine>& Children() const { return _children; }

    /// Refuses any keyword but the command and these.
    void Allow(std::initializer_list<std::string_view> keywords) const;

    bool Has(std::string_view keyword) const { return _values.contains(keyword); }
    const std::vector<std::string>& Words(std::string_view keyword, std::size_t count) const;
    const std::string& Word(std::string_view keyword) const { return Words(keyword, 1)[0]; }

    /// With no fallback the keyword must be there.
    float Number(std::string_view keyword, std::optional<float> fallback = {}) const;
    Vec2 Pair(std::string_view keyword, std::optional<Vec2> fallback = {}) const;
    Vec3 Triple(std::string_view keyword, std::optional<Vec3> fallback = {}) const;
    /// At least `least` points of `size` numbers each; the coordinates left over are zero.
    std::vector<Vec3> Points(std::string_view keyword, int size, std::size_t least) const;

    /// From #RRGGBB or #RRGGBBAA.
    Color HexColor(const std::string& word) const;
    Color Tint(std::string_view keyword) const { return HexColor(Word(keyword)); }

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    ModelLine(const std::string& text, int number);

    const std::vector<std::string>& Values(std::string_view keyword) const;
    Vec3 Point(std::string_view keyword, int size) const;

    int _number;
    std::size_t _indent;
    std::string _command;
    std::map<std::string, std::vector<std::string>, std::less<>> _values;
    std::vector<ModelLine> _children;
};

}  // namespace tandor::gfx
