#pragma once

#include <algorithm>
#include <array>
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
    // A key that is a number finds its member in a table from the smallest key to the largest, made once: the
    // recomputation reads such members by the thousand a pass. Any other key is looked for among the keys.
    static constexpr bool Numeric = std::is_integral_v<Key> || std::is_enum_v<Key>;
    static constexpr long long Number(Key key) requires Numeric { return static_cast<long long>(key); }
    static constexpr long long Lowest() requires Numeric {
        long long lowest = Number(Keys[0]);
        for (const Key& known : Keys) lowest = std::min(lowest, Number(known));
        return lowest;
    }
    static constexpr long long Highest() requires Numeric {
        long long highest = Number(Keys[0]);
        for (const Key& known : Keys) highest = std::max(highest, Number(known));
        return highest;
    }
    // Where each key's member lies, or -1 for a number between the keys that is none of them.
    static constexpr auto Places = [] {
        if constexpr (Numeric) {
            std::array<int, static_cast<std::size_t>(Highest() - Lowest() + 1)> places;
            places.fill(-1);
            for (int index = 0; index < Count; ++index)
                places[static_cast<std::size_t>(Number(Keys[index]) - Lowest())] = index;
            return places;
        } else {
            return 0;
        }
    }();

    static constexpr int IndexOf(Key key) {
        if constexpr (Numeric) {
            const long long at = Number(key) - Lowest();
            if (at >= 0 && at < static_cast<long long>(Places.size()) && Places[static_cast<std::size_t>(at)] >= 0)
                return Places[static_cast<std::size_t>(at)];
        } else {
            for (int index = 0; index < Count; ++index)
                if (Keys[index] == key) return index;
        }
        std::abort();  // The family has no such member.
    }
};

}  // namespace orvak
