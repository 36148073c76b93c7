/*
 * Keeps a list of folds and their saved flags equal. Taps, Open and Close all go through Set,
 * which writes the flag and then the fold, while ShowSaved goes the other way and only reads the
 * flags.
 */
#include "ui/TierFolds.h"

#include <utility>

namespace orvak {

TierFolds::TierFolds(int count, FlagOf flag, FoldOf fold) : count(count), flag(std::move(flag)), fold(std::move(fold)) {
    // The folds must already exist, as each is fetched here; this->fold is needed because the
    // parameter of that name has been moved from.
    for (int tier = 1; tier <= count; ++tier)
        this->fold(tier).OnToggled += [this, tier](bool open) { Set(tier, open); };
}

void TierFolds::Set(int tier, bool open) {
    if (tier < 1 || tier > count) return;
    flag(tier) = open;
    fold(tier).SetOpen(open);
}

void TierFolds::OpenAll() {
    for (int tier = 1; tier <= count; ++tier) Open(tier);
}

void TierFolds::CloseAll() {
    for (int tier = 1; tier <= count; ++tier) Close(tier);
}

void TierFolds::ShowSaved() {
    for (int tier = 1; tier <= count; ++tier) fold(tier).SetOpen(flag(tier));
}

}  // namespace orvak
