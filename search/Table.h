#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace search {

// Every number the program handles is a byte: list entries, the value searched,
// the count and the positions. Comparisons between them are unsigned.
using Byte = std::uint8_t;

// A place in a table, counted from 1; 0 means "not in the table".
using Position = Byte;

inline constexpr Position NotFound = 0;
inline constexpr int TableSize = 100;

// One hundred byte slots at positions 1 to 100. Position 0 does not exist:
// reading it is a programming error, caught by an assertion in debug builds.
class Table {
public:
    constexpr Byte& operator[](Position p) {
        assert(p >= 1 && p <= TableSize);
        return slots_[p - 1u];
    }
    constexpr Byte operator[](Position p) const {
        assert(p >= 1 && p <= TableSize);
        return slots_[p - 1u];
    }

private:
    std::array<Byte, TableSize> slots_{};
};

}  // namespace search
