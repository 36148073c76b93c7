#include "ui/ButtonRecoloring.h"

namespace orvak {

void TintReached(Image& button, bool reached, const TintPair& pair) {
    button.SetTint(reached ? pair.Reached : pair.Unreached);
}

void TintRow::Apply() const {
    if (Gate() && !Skip()) TintReached(*Target, Affordable(), Pair);
}

void ButtonRecoloring::Add(Tints group, TintRow row) {
    Add(group, [row = std::move(row)] { row.Apply(); });
}

void ButtonRecoloring::SetColoredButtons(Tints group) const {
    const auto rows = groups.find(group);
    if (rows == groups.end()) return;
    for (const auto& row : rows->second) row();
}

}  // namespace orvak
