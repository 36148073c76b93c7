#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "core/BD.h"

namespace orvak {

// How a number below one million is written. The default is "1,234".
struct NumberStyle {
    int DecimalPlaces = 0;
    // Decimals shown only when the value has a fraction.
    int DecIfNeeded = 0;
    // No digit groups below 100,000.
    bool NoComma = false;
    // Keeps the decimals from 100,000 up, and gives the scientific form a third.
    bool AlwaysDec = false;
};

inline constexpr NumberStyle TwoDecimals{.DecimalPlaces = 2};
inline constexpr NumberStyle TwoDecimalsIfNeeded{.DecIfNeeded = 2};

// Writes the numbers on the screen in the notation the player chose: "1.50m" or "1.50e6". Beyond the last suffix both
// notations are scientific.
class Converter {
public:
    // Follows the player's option, which must outlive it.
    explicit Converter(const bool& numbersSci) : numbersSci(numbersSci) {}
    explicit Converter(bool&&) = delete;

    std::string NumberToString(BD value, NumberStyle style = {}) const;
    std::string NumberToString(double value, NumberStyle style = {}) const;
    // An int never shows decimals below one million.
    std::string NumberToString(int value, NumberStyle style = {}) const;
    std::string NumberToString(std::integral auto value, NumberStyle style = {}) const {
        return NumberToString(static_cast<double>(value), style);
    }

    // What writes the value as NumberToString does now, in the notation chosen now, between `before` and `after` (which
    // must outlive it), for a label that makes its text when it is read (Label::SetTextLater).
    template <class Number>
    requires std::same_as<Number, BD> || std::same_as<Number, double> || std::same_as<Number, int>
        std::function<std::string()> WritesLater(Number value, NumberStyle style = {}, std::string_view before = {},
                                                 std::string_view after = {})
    const {
        return [scientific = numbersSci, from = SciThreshold, value, style, before, after] {
            Converter then(scientific);
            then.SciThreshold = from;
            return std::string(before).append(then.NumberToString(value, style)).append(after);
        };
    }

    // Where scientific notation starts when it is chosen: the first value that would show as 100,000.00.
    double SciThreshold = 99999.995;

private:
    bool WantsScientific(double value) const { return numbersSci && value >= SciThreshold; }

    const bool& numbersSci;
};

}  // namespace orvak
