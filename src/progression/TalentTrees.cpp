/*
 * Sells talent levels for level points and turns those levels into bonuses. The levels and the
 * tally of points spent live in the shared MM; Buy changes both together and then has
 * LevelPointsChanged bring the dots and the open menu up to date. Bonuses aren't stored: BonusOf
 * works them out from level, value per level and foundation whenever they are asked for.
 */
#include "progression/TalentTrees.h"

#include "engine/Saturate.h"
#include "progression/PlayerManager.h"
#include "singularity/PerksSingularity.h"
#include "ui/MenuNavigator.h"

namespace orvak {

TalentTrees::TalentTrees(MM& mm, const TalentWidgets& widgets, const TalentTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    HookUpMenu();
    HookUpRefunds();
}

void TalentTrees::Start() {
    mm.MN->Attach(
        Menu::Talents,
        {.Widgets = widgets.Panel, .Opened = [this] { LevelPointsChanged(); }, .Closed = [this] { CloseSubMenus(); }});
    CheckEverything();
}

void TalentTrees::CheckEverything() {
    // Saves from before the trees were laid out anew get their points back.
    if (!std::exchange(mm.OneTimeTalentRespec2, true)) ClearTalents();
    CloseSubMenus();
    LevelPointsChanged();
}

void TalentTrees::LevelPointsChanged() {
    constexpr int WorthADot = 5;
    for (Node* dot : widgets.LPNotificationDots)
        dot->SetActive(mm.TalentsP && mm.PM->LevelPointsUnspent() >= WorthADot);
    // A closed menu is left as it is, since its Opened handler comes through here again.
    if (mm.MN->IsOpen(Menu::Talents)) Refresh();
}

// Row 6 asks for ten levels in the talent before it; the other rows for all.
bool TalentTrees::LeadsOn(const Talent& talent, int from) const {
    const Talent& before = TalentTable[talent.In][from];
    return talent.Row() == TalentRows ? Level(before) >= 10 : IsMaxed(before);
}

bool TalentTrees::IsUnlocked(const Talent& talent) const {
    // One level anywhere in row 5 keeps the whole row open.
    if (talent.Row() == 5 && CurrentProgress(talent.In, 5) > CurrentProgress(talent.In, 6)) return true;

    // A 0 in After must be skipped before LeadsOn, which would look it up in a table numbered from
    // 1.
    const auto opensIt = [&](int from) { return from != 0 && LeadsOn(talent, from); };
    return mm.LevelPointsSpent >= LPReq(talent) && (talent.Row() == 1 || std::ranges::any_of(talent.After, opensIt));
}

bool TalentTrees::CanBuy(const Talent& talent, int levels) const {
    // Subtracting from the maximum keeps a huge request from overflowing, and as this test comes
    // first, the product below stays small too.
    return levels > 0 && Level(talent) <= talent.MaxLevel - levels
           && mm.PM->LevelPointsUnspent() >= levels * talent.LPPerLevel();
}

void TalentTrees::Buy(const Talent& talent, int levels) {
    if (!CanBuy(talent, levels)) return;
    Level(talent) += levels;
    mm.LevelPointsSpent += levels * talent.LPPerLevel();
    LevelPointsChanged();
}

int TalentTrees::CurrentProgress(Tree tree, int fromRow) const {
    double points = 0;
    for (const Talent& talent : TalentTable[tree]) {
        if (talent.Row() >= fromRow) points += 1.0 * Level(talent) * talent.LPPerLevel();
    }
    // The sum is a double so that outsized levels end at the limit of int instead of overflowing.
    return Saturate<int>(points);
}

// An ME level cost 5 points; those of ME13 and ME16 cost 5, 6, 7 and so on.
int TalentTrees::CurrentProgress_All() const {
    double points = 1.0 * CurrentProgress(Tree::PP) + CurrentProgress(Tree::IC);
    for (int number = 1; mm.MELVL.Has(number); ++number) {
        const double level = mm.MELVL[number];
        // Three levels of ME13 cost 5 + 6 + 7 = 18, which is 3 * (3 + 9) / 2.
        points += number == 13 || number == 16 ? level * (level + 9) / 2 : 5 * level;
    }
    return Saturate<int>(points);
}

// Perk G5 gives IC10 a better value.
bool TalentTrees::HasPerk(const Talent& talent) const {
    return talent.In == Tree::IC && talent.Number == 10 && mm.Perk_G[5];
}

double TalentTrees::BonusPerLevel(const Talent& talent) const {
    return HasPerk(talent) ? mm.PS->GREEN5_3() : tuning.Talents[talent.In][talent.Number].BonusPerLevel;
}

Bonus TalentTrees::BonusOf(const Talent& talent) const {
    const double strength = BonusPerLevel(talent) * Level(talent);
    const Bonus foundation = talent.ScalesWith.Of(mm);
    // With a BD foundation the product stays a BD, and Effect plays no part.
    if (std::holds_alternative<BD>(foundation.Value)) return Level(talent) > 0 ? BD(strength) * foundation : BD::Zero;

    const double count = foundation.ToDouble();
    switch (talent.Effect) {
        using enum Talent::Gives;
        case Percentage: break;
        case WholePercentage:
        case Hires: return Saturate<int>(strength * count);
        // At level 0 the product is 0, and the floor of 1 then leaves a cost unchanged.
        case Divider: return std::max(Saturate<int>(strength * count), 1);
        // With 0.02 per level, level 5 and a foundation of 10 this is 1.1 ^ 10, about 2.59. At
        // level 0 it is 1, the factor that changes nothing.
        case Multiplier: return Level(talent) > 0 ? Pow(BD(strength + 1), Saturate<std::int64_t>(count)) : BD::One;
    }
    return strength * count;
}

double TalentTrees::IC5_2Bonus2() const {
    return tuning.IC11BonusPerLevel2 * mm.ICLVL[11] * mm.PS->ColoredPerksOwned;
}

}  // namespace orvak
