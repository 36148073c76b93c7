#pragma once

#include <functional>

#include "kit/Choices.h"

namespace orvak {

// A list of folding tiers, numbered from 1, each of which remembers in the save whether the player left it open. The
// list finds a tier's saved flag and its fold by the tier's number, so that the flags may be an array or fields of
// their own. A tap on a heading is remembered like an open or a close; a number outside the list changes nothing.
class TierFolds {
public:
    using FlagOf = std::function<bool&(int tier)>;
    using FoldOf = std::function<Fold&(int tier)>;

    TierFolds(int count, FlagOf flag, FoldOf fold);
    TierFolds(const TierFolds&) = delete;  // the headings' taps come back to this one
    TierFolds& operator=(const TierFolds&) = delete;

    void Open(int tier) { Set(tier, true); }
    void Close(int tier) { Set(tier, false); }
    void OpenAll();
    void CloseAll();

    // Each fold as its flag says, the flags as they are: after a load, and when the screen is first filled.
    void ShowSaved();

private:
    void Set(int tier, bool open);

    int count;
    FlagOf flag;
    FoldOf fold;
};

}  // namespace orvak
