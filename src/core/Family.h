#pragma once

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <type_traits>

namespace orvak {

// An array indexed by the number in a member's name: `Numbered<bool, 1, 175> AUP` has AUP[1] to AUP[175]. The bounds
// may also be enumerators. It iterates in order, and `= {}` clears it.
template <class T, auto First, decltype(First) Last>
struct Numbered {
    using Key = decltype(First);
    static constexpr int Count = static_cast<int>(Last) - static_cast<int>(First) + 1;

    static constexpr bool Has(Key key) { return First <= key && key <= Last; }

    static constexpr Numbered Filled(const T& value) {
        Numbered family;
        for (T& member : family) member = value;
        return family;
    }

    constexpr T& operator[](Key key) { return Members[IndexOf(key)]; }
    constexpr const T& operator[](Key key) const { return Members[IndexOf(key)]; }

    constexpr T* begin() { return Members; }
    constexpr T* end() { return Members + Count; }
    constexpr const T* begin() const { return Members; }
    constexpr const T* end() const { return Members + Count; }
    static constexpr std::size_t size() { return Count; }

    bool operator==(const Numbered&) const = default;

    T Members[Count]{};

private:
    static constexpr int IndexOf(Key key) {
        assert(Has(key));
        return static_cast<int>(key) - static_cast<int>(First);
    }
};

// The same for a family with gaps: it has one member for each of `Keys`, a constant array, and no others.
template <class T, const auto& Keys>
struct Keyed {
    using Key = std::remove_cvref_t<decltype(Keys[0])>;
    static constexpr int Count = std::size(Keys);

    static constexpr bool Has(Key key) {
        for (const Key& known : Keys)
            if (known == key) return true;
        return false;
    }

    constexpr T& operator[](Key key) { return Members[IndexOf(key)]; }
    constexpr const T& operator[](Key key) const { return Members[IndexOf(key)]; }

    constexpr T* begin() { return Members; }
    constexpr T* end() { return Members + Count; }
    constexpr const T* begin() const { return Members; }
    constexpr const T* end() const { return Members + Count; }
    static constexpr std::size_t size() { return Count; }

    bool operator==(const Keyed&) const = default;

    T Members[Count]{};

private:
    static constexpr int IndexOf(Key key) {
        for (int index = 0; index < Count; ++index)
            if (Keys[index] == key) return index;
        std::abort();  // The family has no such member.
    }
};

}  // namespace orvak
