#pragma once

#include <deque>
#include <string>

#include "platform/base/text.h"
#include "platform/sim/frame/collection_store.h"
#include "platform/sim/walks/fields.h"

namespace tandor::sim {

/// Dumps records as one line for each value, under its full path: `Bot of E3.1.Lap.CurrentValue = 2`.
class FramePrinter {
public:
    explicit FramePrinter(const CollectionStore& collections) : _collections(collections) {}

    const std::string& Text() const { return _text; }

    template <class T>
    void Print(std::string_view path, const T& value) {
        if constexpr (Record<T>) {
            std::size_t index = 0;
            ForEachField(value, [&](const auto& field) { PrintPart(path, ".", FieldName<T>(index++), "", field); });
        } else if constexpr (IS_ARRAY<T>) {
            PrintElements(path, value);
        } else if constexpr (requires { value.Print(path, *this); }) {
            value.Print(path, *this);
        } else {
            Line(path, value);
        }
    }

    void Print(std::string_view path, QBoolean flag) { Line(path, static_cast<bool>(flag)); }

    template <class T>
    void Print(std::string_view path, FrameList<T> list) {
        Line(path, Format("collection {0}", list.Ptr));
        PrintElements(path, _collections.Elements<const T>(list.Ptr));
    }

private:
    template <class Elements>
    void PrintElements(std::string_view path, const Elements& elements) {
        for (std::size_t i = 0; i < elements.size(); ++i) PrintPart(path, "[", std::to_string(i), "]", elements[i]);
    }

    /// Prints a part of a value under the value's path with the part's name added. Each depth of the walk builds its
    /// paths in a text of its own, which keeps its room from one path to the next, rather than allocating every path.
    template <class T>
    void PrintPart(std::string_view path, std::string_view open, std::string_view name, std::string_view close,
                   const T& value) {
        if (_depth == _paths.size()) _paths.emplace_back();
        std::string& part = _paths[_depth];
        part.assign(path).append(open).append(name).append(close);
        ++_depth;
        Print(part, value);
        --_depth;
    }

    void Line(std::string_view path, const FormatArgument& value) {
        _text.append(path).append(" = ").append(ToText(value)) += '\n';
    }

    const CollectionStore& _collections;
    std::string _text;
    // A deque keeps its texts in place as it grows, so the paths that the walk is still printing under stay valid.
    std::deque<std::string> _paths;
    std::size_t _depth = 0;
};

}  // namespace tandor::sim
