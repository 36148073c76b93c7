#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FactorRow.h"
#include "engine/View.h"

namespace orvak {

class Label;

// Every bonus to the Data Cubes that a Simulation Reset pays is a term of one product. Each row below is one bonus, or
// a few that the reset menu's panel shows together.
using DCFactorRow = FactorRow;

std::span<const DCFactorRow> DCFactorRows();

// The product of all the rows' terms: the factor of every Data Cube that a reset pays.
BD TotalDCMultiplier(const MM& mm);

// The panel of the reset menu that lists the factors, with one fact for each row that has a title.
struct DCMultiplierWidgets {
    struct Row {
        const DCFactorRow* Source = nullptr;
        Node* Line = nullptr;
        Label* Value = nullptr;
    };
    std::vector<Row> Rows;
    Label* Total = nullptr;
};

View DCMultiplierPanel(DCMultiplierWidgets& widgets);  // "dc-multiplier"

// All rows, their visibility and the total; or only the values that move during play.
enum class PanelRefresh { Full, Partial };
void UpdateDCPerMinDetailsTexts(const MM& mm, const DCMultiplierWidgets& widgets, PanelRefresh refresh);

// A row's value as the panel writes it.
std::string DCFactorText(const MM& mm, const DCFactorRow& row);

}  // namespace orvak
