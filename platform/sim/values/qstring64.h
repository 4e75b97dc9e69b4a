#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::sim {

/// A text of at most 31 UTF-16 code units, stored in place. It converts from and to UTF-8.
class alignas(4) QString64 {
public:
    static constexpr int SIZE = 64;
    static constexpr int MaxByteCount = 62;

    QString64() = default;

    /// Throws `std::invalid_argument` for a text that does not fit.
    QString64(std::string_view text);
    QString64(const std::string& text) : QString64(std::string_view(text)) {}
    QString64(const char* text) : QString64(std::string_view(text ? text : "")) {}

    /// For authored text: keeps what fits, and logs an error if that is not all.
    static QString64 Cut(std::string_view text);
    static bool CanHold(std::string_view text);

    int Length() const { return _byteCount / 2; }
    std::u16string_view Units() const { return {_units.data(), static_cast<std::size_t>(Length())}; }
    std::string ToString() const;

    /// Negative, zero or positive as this text sorts before, with or after the other.
    int CompareOrdinal(const QString64& other) const { return Units().compare(other.Units()); }
    /// The same against raw UTF-16 code units, low byte first; an odd last byte is not part of a unit.
    int CompareOrdinal(const std::uint8_t* bytes, int byteCount) const;
    friend bool operator==(const QString64& a, const QString64& b) { return a.Units() == b.Units(); }

    std::uint32_t Hash() const;

    template <class Serializer>
    void Serialize(Serializer& serializer) {
        serializer.Serialize(_byteCount);
        if (_byteCount > MaxByteCount || _byteCount % 2 != 0) {
            _byteCount = 0;
            serializer.Fail("a text has an impossible length");
        }
        for (int i = 0; i < Length(); ++i) serializer.Serialize(_units[i]);
    }

private:
    /// Returns whether all of the text went in.
    bool Fill(std::string_view text);

    std::uint16_t _byteCount = 0;
    std::array<char16_t, MaxByteCount / 2> _units{};
};

static_assert(sizeof(QString64) == QString64::SIZE);

namespace QString64Extension {

/// Each text in its place. Throws `std::invalid_argument` for a text that does not fit.
std::vector<QString64> ToQString64(std::span<const std::string> texts);

}  // namespace QString64Extension

}  // namespace tandor::sim
