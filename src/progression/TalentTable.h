#pragma once

#include <array>
#include <string_view>

#include "core/Bonus.h"
#include "core/MM.h"
#include "kit/Theme.h"

// The two trees of fifteen talents, balance aside. The third, ME, exists only as levels in old saves.

namespace orvak {

enum class Tree { PP, IC };
inline constexpr std::array BothTrees = {Tree::PP, Tree::IC};

inline constexpr int TalentsPerTree = 15, TalentRows = 6, TalentColumns = 3;

template <class T>
using PerTree = Numbered<T, Tree::PP, Tree::IC>;
template <class T>
using PerTalent = PerTree<Numbered<T, 1, TalentsPerTree>>;

inline constexpr PerTree<std::string_view> TreeCode{{"PP", "IC"}};
inline constexpr PerTree<std::string_view> TreeName{{"Pioneering Particulator", "Interplanetary Contractor"}};

// The number of each row's first talent.
inline constexpr Numbered<int, 1, TalentRows> FirstInRow{{1, 3, 6, 9, 10, 13}};

// The quantity that a talent's bonus grows with.
struct Foundation {
    std::string_view Name;
    Bonus (*Of)(MM&) = nullptr;
};

struct Talent {
    // What is made of its value per level, its level and its foundation.
    enum class Gives {
        Percentage,       // their product
        WholePercentage,  // their product, as an int
        Hires,            // the same, added to each hiring round
        Divider,          // the same, but at least 1
        Multiplier,       // (value * level + 1) ^ foundation
    };

    Tree In;
    int Number;
    int Column;  // from 0; the row follows from the number
    std::string_view Title;
    Motif Look;
    int MaxLevel;
    std::array<int, 2> After;  // either of these opens it; 0 for none
    Foundation ScalesWith;
    Gives Effect;
    int Decimals;
    std::string_view Description;  // with {0} for the value per level

    int Row() const;
    int LPPerLevel() const { return Row() == TalentRows ? 10 : 1; }

    // By row and place: "PP2-3".
    std::string Code() const;
};

extern const PerTalent<Talent> TalentTable;

}  // namespace orvak
