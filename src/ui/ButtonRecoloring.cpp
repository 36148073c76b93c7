#include "ui/ButtonRecoloring.h"

#include <memory>

namespace orvak {

void TintReached(Image& button, bool reached, const TintPair& pair) {
    button.SetTint(reached ? pair.Reached : pair.Unreached);
}

void TintRow::Apply() const {
    if (Target->IsVisible() && Gate() && !Skip()) TintReached(*Target, Affordable(), Pair);
}

void ButtonRecoloring::Add(Tints group, TintRow row) {
    // A button out of sight is tinted as it shows, so that a price is worked out only for a button someone sees.
    Image& target = *row.Target;
    auto apply = std::make_shared<const TintRow>(std::move(row));
    target.OnShown() += [apply] { apply->Apply(); };
    Add(group, [apply] { apply->Apply(); });
}

void ButtonRecoloring::SetColoredButtons(Tints group) const {
    const auto rows = groups.find(group);
    if (rows == groups.end()) return;
    for (const auto& row : rows->second) row();
}

}  // namespace orvak
