#pragma once

#include "core/BD.h"
#include "core/Family.h"
#include "core/LevelUpLines.h"

namespace orvak {

struct MM;

// The Gamma Corporation's three lines, bought with Gamma: the G-Points of a conversion (its base), the conversion
// multiplier (1.5 a level) and the conversion interval. Numbered 1 to 3, as their automation switches are.
enum GpLine { GpBase = 1, GpMulti, GpInterval };

template <class T>
using PerGpLine = Numbered<T, GpBase, GpInterval>;

// A line's price: level n (counted from the first bought level) costs StartCost × Growth^n, before its divider.
struct GpLineCurve {
    int StartCost = 1;
    double Growth = 2;
};

// One line: where its bought level is kept, the free levels and the highest level that other layers give it, what
// divides its price, and what its level-up box says.
struct GpLineRow {
    int MM::*Bought;
    int (*FreeLevels)(const MM&);
    BD (*MaxLevel)(const MM&);
    double (*Divider)(const MM&);
    LevelUpLine LevelUp;
};

const GpLineRow& GpLineOf(GpLine line);

// Free levels count in the total and so in the output, the interval and what is left to buy, but never in the price.
BD TotalLevel(const MM& mm, GpLine line);
// What is still to buy; at 0 or below the line is maxed.
BD LevelsLeft(const MM& mm, GpLine line);
bool IsMaxed(const MM& mm, GpLine line);
// The levels a bulk amount buys: no more than are left, and none on a maxed line.
int LevelsBought(const MM& mm, GpLine line, int count);

// What the next `count` levels cost (no more than are left), 0 below the smallest price.
BD Price(const MM& mm, GpLine line, const GpLineCurve& curve, int count);

}  // namespace orvak
