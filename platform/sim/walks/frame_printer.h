/*
 * Walks a value recursively and appends text as it goes, lengthening the path with a field name or
 * an element index at each level. Overload choice and the `if constexpr` chain decide whether a
 * value is opened up or ends in a line.
 */
#pragma once

#include <string>

#include "platform/base/text.h"
#include "platform/sim/frame/collection_store.h"
#include "platform/sim/walks/fields.h"

namespace tandor::sim {

/// Dumps records as one line for each value, under its full path: `Bot of E3.1.Lap.CurrentValue = 2`.
class FramePrinter {
public:
    // Only a reference is kept, so the store must outlive the printer.
    explicit FramePrinter(const CollectionStore& collections) : _collections(collections) {}

    const std::string& Text() const { return _text; }

    template <class T>
    void Print(std::string_view path, const T& value) {
        // The order matters: a record is walked by its fields even if it has a `Print` of its own.
        if constexpr (Record<T>) {
            std::size_t index = 0;
            // The index stays in step with the names because fields are visited in the order in
            // which `FIELD_NAMES` lists them.
            ForEachField(value,
                         [&](const auto& field) { this->Print(Joined(path, ".", FieldName<T>(index++)), field); });
        } else if constexpr (IS_ARRAY<T>) {
            PrintElements(path, value);
        } else if constexpr (requires { value.Print(path, *this); }) {
            value.Print(path, *this);
        } else {
            // Whatever arrives here must convert to a `FormatArgument`.
            Line(path, value);
        }
    }

    // Preferred over the template for a flag, which therefore prints as a bool.
    void Print(std::string_view path, QBoolean flag) { Line(path, static_cast<bool>(flag)); }

    template <class T>
    void Print(std::string_view path, FrameList<T> list) {
        // The list gets a line even when it has no elements. A dictionary at `A` then continues
        // with `A[0].Key` and `A[0].Value`.
        Line(path, Format("collection {0}", list.Ptr));
        PrintElements(path, _collections.Elements<const T>(list.Ptr));
    }

private:
    template <class Elements>
    void PrintElements(std::string_view path, const Elements& elements) {
        for (std::size_t i = 0; i < elements.size(); ++i)
            Print(Joined(path, "[", std::to_string(i)).append("]"), elements[i]);
    }

    /// What `Format` would make of the parts, without reading a pattern for every value of the frame.
    static std::string Joined(std::string_view path, std::string_view separator, std::string_view name) {
        return std::string(path).append(separator).append(name);
    }

    void Line(std::string_view path, const FormatArgument& value) {
        _text.append(path).append(" = ").append(ToText(value)) += '\n';
    }

    const CollectionStore& _collections;
    std::string _text;
};

}  // namespace tandor::sim
