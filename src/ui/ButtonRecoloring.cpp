#include "ui/ButtonRecoloring.h"

namespace orvak {

void TintReached(Image& button, bool reached) {
    button.SetTint(reached ? theme::Affordable : theme::Unaffordable);
}

void TintRow::Apply() const {
    if (!Gate() || Skip()) return;
    if (Shows)
        Shows->SetActive(Affordable());
    else
        TintReached(*Target, Affordable());
}

void ButtonRecoloring::SetColoredButtons(Tints group) const {
    const auto rows = groups.find(group);
    if (rows == groups.end()) return;
    for (const TintRow& row : rows->second) row.Apply();
}

}  // namespace orvak
