#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <typeindex>

namespace tandor {

class Json;

/// The fixed table of the remote configuration's keys and their record types.
class RemoteConfigTypeMapper {
public:
    template <class T>
    static std::optional<std::string_view> GetIdByType() {
        return GetIdByType(typeid(T));
    }

    static std::optional<std::type_index> GetTypeById(std::string_view key);
    static bool CanParse(std::string_view key) { return GetTypeById(key).has_value(); }

    /// Reads the record of a key that is in the table. Throws JsonError.
    static std::any Parse(std::string_view key, const Json& data);

private:
    static std::optional<std::string_view> GetIdByType(std::type_index type);
};

}  // namespace tandor
