#include "ui/ButtonRecoloring.h"

namespace orvak {

void TintRow::Apply() const {
    if (!Gate() || Skip()) return;
    if (Shows)
        Shows->SetActive(Affordable());
    else
        Target->SetTint(Affordable() ? Bright : Dim);
}

void ButtonRecoloring::SetColoredButtons(Tints group) const {
    const auto rows = groups.find(group);
    if (rows == groups.end()) return;
    for (const TintRow& row : rows->second) row.Apply();
}

}  // namespace orvak
