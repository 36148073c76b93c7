#pragma once

#include <array>
#include <vector>

#include "engine/Layout.h"
#include "ui/HostPlaces.h"

namespace orvak {

// What a present holds, and how big it is drawn: the larger, the more it holds.
enum class PresentKind { Crystal, Token, Timeskip };
enum class PresentSize { Small, Medium, Large };

inline constexpr std::array EveryPresentKind{PresentKind::Crystal, PresentKind::Token, PresentKind::Timeskip};

// One hiding place of a present: the page it hides on, where on it (the centre, as fractions of the page) and how big
// it is. A kind's places are numbered by their order in its list.
struct PresentSpot {
    PresentKind Kind = PresentKind::Crystal;
    int Index = 0;
    HostPage Host;
    Point At{0.5f, 0.5f};
    PresentSize Size = PresentSize::Small;
};

// Amounts by size, in the order of PresentSize.
template <class T>
using BySize = std::array<T, 3>;

// The December present hunt's balance.
struct PresentHuntTuning {
    int PresentsPerDay = 8;    // of each kind: the day's texts count three kinds to 24
    int MaxPresentClaims = 0;  // over the whole hunt
    int NotificationDate = 4;  // the day of December it begins, as its announcement says

    BySize<int> crystal{};
    BySize<double> tokens{};                                  // before the token bonus
    BySize<double> timeskip03{}, timeskip05{}, timeskip12{};  // cut toward zero as they are set

    std::vector<PresentSpot> Spots;
};

}  // namespace orvak
