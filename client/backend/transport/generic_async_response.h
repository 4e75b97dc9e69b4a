#pragma once

#include <string>

#include "platform/base/text.h"

namespace tandor {
namespace detail {

/// A payload in a log line. Texts and records are only named, because they may hold a token.
template <class T>
std::string DescribeData([[maybe_unused]] const T& data) {
    if constexpr (std::is_arithmetic_v<T>)
        return ToText(data);
    else
        return std::is_same_v<T, std::string> ? "text" : ClassName(typeid(T));
}

}  // namespace detail

/// The result of every awaitable backend call. `Data` has its default value when there is none.
template <class T>
struct GenericAsyncResponse {
    bool Success = false;
    std::string Message;
    T Data{};

    std::string ToString() const {
        return Format("Success: {0}\nMessage: {1}\nData: {2}", Success, Message, detail::DescribeData(Data));
    }
};

}  // namespace tandor
