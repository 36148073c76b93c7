#include "ui/ButtonRecoloring.h"

namespace orvak {

void TintReached(Image& button, bool reached) {
    button.SetTint(reached ? theme::Affordable : theme::Unaffordable);
}

void TintRow::Apply() const {
    if (Gate() && !Skip()) TintReached(*Target, Affordable());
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
