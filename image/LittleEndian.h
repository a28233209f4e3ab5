// Little-endian integer fields for the packed configuration image.
//
// The image stores every multi-byte number least significant byte first, at whatever (often odd)
// offset it falls. These wrappers hold the raw bytes, so their alignment is 1: a struct made of
// them and of byte arrays has no padding, and a pointer or reference to one of its members is
// never misaligned. Values are assembled byte by byte, never through a cast of the storage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

template <typename T> struct LittleEndian {
    static_assert(std::is_integral_v<T>, "an integer field");
    using value_type = T;
    static constexpr std::size_t kSize = sizeof(T);

    std::uint8_t bytes[kSize];

    constexpr T get() const {
        using U = std::make_unsigned_t<T>;
        U v = 0;
        for (std::size_t i = kSize; i-- > 0;)
            v = static_cast<U>((v << 8) | bytes[i]);
        return static_cast<T>(v);
    }

    constexpr void set(T value) {
        using U = std::make_unsigned_t<T>;
        U v = static_cast<U>(value);
        for (std::size_t i = 0; i < kSize; ++i) {
            bytes[i] = static_cast<std::uint8_t>(v & 0xFFu);
            v = static_cast<U>(v >> 8);
        }
    }

    // Reading and assigning like a plain integer keeps page code short; the storage stays bytes.
    constexpr operator T() const { return get(); }
    constexpr LittleEndian& operator=(T value) {
        set(value);
        return *this;
    }
    // Arithmetic wraps like the stored integer type.
    constexpr LittleEndian& operator+=(T n) { return *this = static_cast<T>(get() + n); }
    constexpr LittleEndian& operator-=(T n) { return *this = static_cast<T>(get() - n); }
    constexpr LittleEndian& operator++() { return *this += T{1}; }
    constexpr LittleEndian& operator--() { return *this -= T{1}; }
};

using le16 = LittleEndian<std::uint16_t>;
using le32 = LittleEndian<std::uint32_t>;
using lei16 = LittleEndian<std::int16_t>;

static_assert(sizeof(le16) == 2 && alignof(le16) == 1);
static_assert(sizeof(le32) == 4 && alignof(le32) == 1);
static_assert(sizeof(lei16) == 2 && alignof(lei16) == 1);
static_assert(std::is_trivially_copyable_v<le32> && std::is_standard_layout_v<le32>);
