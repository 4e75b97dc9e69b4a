#pragma once

#include <vector>

namespace tandor::sim {

/// The first record whose field equals the key, or null.
template <class Record, class Field, class Key>
const Record* FindFirst(const std::vector<Record>& records, Field Record::* field, const Key& key) {
    for (const Record& record : records) {
        if (record.*field == key) return &record;
    }
    return nullptr;
}

}  // namespace tandor::sim
