#include "ui/ButtonRecoloring.h"

namespace orvak {

void ButtonRecoloring::SetColoredButtons(Tints group) const {
    const auto rows = groups.find(group);
    if (rows == groups.end()) return;
    for (const TintRow& row : rows->second)
        if (row.Gate() && !row.Skip()) row.Target->SetTint(row.Affordable() ? row.Bright : row.Dim);
}

}  // namespace orvak
