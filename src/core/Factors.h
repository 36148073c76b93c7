#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

#include "core/Bonus.h"

namespace orvak {

struct MM;

// One term of a long product of bonuses: a multiplier as it stands, or a percent.
struct Factor {
    Factor(std::convertible_to<Bonus> auto source) : Source(source) {}

    // What it multiplies by.
    Bonus Multiplier() const { return IsPercent ? Percent(Source) : Source; }

    Bonus Source;
    bool IsPercent = false;
};

inline Factor AsPercent(const Bonus& source) {
    Factor factor(source);
    factor.IsPercent = true;
    return factor;
}

// In the order in which they are multiplied, which decides the last digits. A list keeps as many factors in itself as
// the longest formula of the game multiplies, so that reading one's factors, as every output and price does, takes
// nothing from the heap; a longer list moves there whole.
class Factors {
public:
    using value_type = Factor;
    using iterator = Factor*;
    using const_iterator = const Factor*;

    Factors() = default;
    Factors(std::initializer_list<Factor> factors) { Assign(factors.begin(), factors.size()); }
    Factors(const Factors& other) { Assign(other.data(), other.size()); }
    Factors& operator=(const Factors& other) {
        if (this != &other) Assign(other.data(), other.size());
        return *this;
    }
    ~Factors() = default;

    Factor* begin() { return data(); }
    Factor* end() { return data() + count; }
    const Factor* begin() const { return data(); }
    const Factor* end() const { return data() + count; }
    Factor* data() { return spilled.empty() ? Held() : spilled.data(); }
    const Factor* data() const { return spilled.empty() ? Held() : spilled.data(); }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    Factor& operator[](std::size_t index) { return data()[index]; }
    const Factor& operator[](std::size_t index) const { return data()[index]; }
    const Factor& front() const { return data()[0]; }
    const Factor& back() const { return data()[count - 1]; }

    void reserve(std::size_t) {}
    void clear() {
        count = 0;
        spilled.clear();
    }
    void push_back(const Factor& factor) {
        if (count < Room && spilled.empty()) {
            new (Held() + count) Factor(factor);
        } else {
            if (spilled.empty()) spilled.assign(Held(), Held() + count);
            spilled.push_back(factor);
        }
        ++count;
    }
    // Before `at`, in their order.
    template <std::input_iterator From>
    Factor* insert(const Factor* at, From first, From last) {
        const std::size_t place = static_cast<std::size_t>(at - data()), before = count;
        for (; first != last; ++first) push_back(*first);
        std::rotate(begin() + place, begin() + before, end());
        return begin() + place;
    }

private:
    void Assign(const Factor* from, std::size_t size) {
        count = size;
        if (size <= Room) {
            spilled.clear();
            if (size > 0) std::memcpy(static_cast<void*>(held), from, size * sizeof(Factor));
        } else {
            spilled.assign(from, from + size);
        }
    }

    static_assert(std::is_trivially_copyable_v<Factor> && std::is_trivially_destructible_v<Factor>);
    // Alpha's output multiplies forty factors, the companions' bonus to G-points forty-one.
    static constexpr std::size_t Room = 48;
    Factor* Held() { return std::launder(reinterpret_cast<Factor*>(held)); }
    const Factor* Held() const { return std::launder(reinterpret_cast<const Factor*>(held)); }

    alignas(Factor) std::byte held[Room * sizeof(Factor)];
    std::size_t count = 0;
    std::vector<Factor> spilled;  // all of them, once they are more than the list holds in itself
};

// Reads a formula's factors from their owners, as they are now.
using FactorList = Factors (*)(const MM&);

BD Product(BD base, std::span<const Factor> factors);
double ProductInDouble(double base, std::span<const Factor> factors);

// A product written out where it is taken, as most are, keeps its factors on the stack: the recomputation takes
// thousands of them a pass.
inline BD Product(BD base, std::initializer_list<Factor> factors) {
    return Product(base, std::span(factors.begin(), factors.size()));
}
inline BD Product(BD base, const Factors& factors) {
    return Product(base, std::span<const Factor>(factors));
}
inline BD Product(std::initializer_list<Factor> factors) {
    return Product(BD::One, factors);
}
inline BD Product(const Factors& factors) {
    return Product(BD::One, factors);
}
inline double ProductInDouble(double base, std::initializer_list<Factor> factors) {
    return ProductInDouble(base, std::span(factors.begin(), factors.size()));
}
inline double ProductInDouble(double base, const Factors& factors) {
    return ProductInDouble(base, std::span<const Factor>(factors));
}

}  // namespace orvak
