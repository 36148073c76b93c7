// What the crystal shop's rows show: their covers, their texts and their tints, refreshed for the shown tab only after
// a purchase, a tab switch and a change of the bulk amount.

#include <fmt/format.h>

#include "loop/MainScreen.h"
#include "progression/PlayerManager.h"
#include "shops/CrystalLooks.h"
#include "shops/CrystalShop.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum CrystalLineName;

}  // namespace

// Brings the shown tab fully up to date. The first and third steps return at once while the shop
// is closed, but the last one still refreshes the button tints, so a call with the shop closed has
// an effect.
void CrystalShop::CommonCrystalUpgradeBatcher() {
    SetCrystalShopOverlays();
    UpdateCrystalShopRankIcons();
    SetAllCrystalShopUpdateMethods();
    UpdatePremiumCrystalShopTextsAndButtonColors(false);
}

// Rows of the other tabs keep whatever cover they last had, so a tab switch has to run this again
// for the tab it brings up.
void CrystalShop::SetCrystalShopOverlays() {
    if (!CrystalShopIsOpen()) return;
    ForEachLine([this](CrystalLineName line) {
        if (Selected(TabOf(line))) widgets.Upgrades.Lines[line].Lock->SetActive(!Opens(line));
    });
    if (!Selected(CrystalTab::OneTimer)) return;
    ForEachBoost([this](OneTimer boost) {
        const ShopBoostWidgets& row = widgets.Upgrades.Boosts[boost];
        row.Card.SetOwned(Owned(boost));
        // Ownership beats the opening rule: a boost already bought is not covered, even where
        // Opens says no. Only tiers 1 and 2 get their cover from this line; for tiers 3 and 4 the
        // loop sets just the owned mark.
        if (TierOf(boost) <= 2) row.Lock->SetActive(!Opens(boost) && !Owned(boost));
    });
    Check1TBDuoAndTrioBundlesAccess();
}

// "+150%" of an output line, "/1.63" of a cost line's divider, and a special line's percent or count.
std::string CrystalShop::BonusText(CrystalLineName line) const {
    const CrystalLine& row = lines[line];
    const int level = Level(line);
    switch (row.Bonus.Form) {
        case CrystalBonusForm::Compounding:
        case CrystalBonusForm::CompoundingPlusLevel:
            return "/" + mm.Numbers.NumberToString(Bonus(line), {.DecimalPlaces = 2});
        // Here the level is itself the percent: level 7 reads "+7%", and PerLevel is not used.
        case CrystalBonusForm::SingleFactor: return fmt::format("+{}%", mm.Numbers.NumberToString(level));
        case CrystalBonusForm::AddedEach: {
            // The cast cuts the fraction off and doesn't round: 3 levels at 0.5 each make 1.5 and
            // read "+1".
            const std::string count = "+" + mm.Numbers.NumberToString(static_cast<int>(level * row.Bonus.PerLevel));
            if (line == S_InfMulti) return count + " ML";
            if (line == S_LP) return count + " LP";
            return count;
        }
        case CrystalBonusForm::SinglePercentEach:
            // Keeps one decimal where the PercentEach return at the end drops it: 5 levels at 0.5
            // make 2.5 here and 2 there. The product is taken in float and only then widened, so
            // it has float's precision.
            return fmt::format(
                "+{}%", mm.Numbers.NumberToString(
                            static_cast<double>(static_cast<float>(level) * static_cast<float>(row.Bonus.PerLevel)),
                            {.DecimalPlaces = 1}));
        case CrystalBonusForm::PercentEach: break;
    }
    return fmt::format("+{}%", mm.Numbers.NumberToString(static_cast<int>(level * row.Bonus.PerLevel)));
}

void CrystalShop::SetAllCrystalShopUpdateMethods() {
    if (!CrystalShopIsOpen()) return;
    // Read once, so that each row's price and level count are worked out for the same bulk amount.
    const int bulk = CrystalOutBBval();
    ForEachLine([this, bulk](CrystalLineName line) {
        if (!Selected(TabOf(line))) return;
        ShowShopRow(widgets.Upgrades.Lines[line],
                    {.Bonus = BonusText(line),
                     .Level = Level(line),
                     .Cap = Cap(line),
                     .Price = Price(line, bulk),
                     .Levels = LevelsToBuy(bulk, Level(line), Cap(line))},
                    mm.Numbers);
    });
    if (Selected(CrystalTab::Cost))
        widgets.Upgrades.TotalCostUpgradesText->SetText(mm.Numbers.NumberToString(TotalCostUpgradeLevels())
                                                        + "\nTOTAL LEVELS");
    if (!Selected(CrystalTab::OneTimer)) return;
    for (int tier = 1; tier <= 4; ++tier) {
        // The mark below needs an exact match, so OneTimersInTier has to agree with what
        // OwnedInTier can count: with 20 in the table, 19 owned leaves the mark off and 20 turns
        // it on.
        const int owned = OwnedInTier(tier);
        widgets.Upgrades.Tiers[tier].Body->SetSummary(
            fmt::format("{} / {}", mm.Numbers.NumberToString(owned), OneTimersInTier[tier]));
        widgets.Upgrades.Tiers[tier].Maxed->SetActive(owned == OneTimersInTier[tier]);
    }
    widgets.Upgrades.Total1TBUpgradesText->SetText(mm.Numbers.NumberToString(CurrentOTs_All()) + "\nTOTAL OWNED");
}

// A boost's price never changes, so its button is written once, and so is what the tuned boosts give.
void CrystalShop::SetAllStaticCostsTexts() {
    const auto gives = [this](OneTimer boost, const std::string& text) {
        widgets.Upgrades.Boosts[boost].Card.Description->SetText(text);
    };
    gives(OneTimer::OTB_BU, fmt::format("+{}% buyers at the market", tuning.OTBuyersBonus));
    gives(OneTimer::OTB_AP, fmt::format("+{}% output from every particle", tuning.OTParticleOutBonus));
    gives(OneTimer::OTB_DC, fmt::format("+{}% Data Cubes from every reset", tuning.OTDCBonus));
    gives(OneTimer::OTB_SC, fmt::format("+{}% Singularity Cubes from every event", tuning.OTSCBonus));
    // Each particle's boost quotes the same tuned percent as the all-particles one. The 20 is
    // typed into the text, so changing that discount elsewhere doesn't change what the row says.
    for (const Particle particle : EveryParticle)
        gives(ParticleBoost(particle), fmt::format("+{}% {} output; its upgrades cost 20 times less",
                                                   tuning.OTParticleOutBonus, ParticleName[particle]));
    ForEachBoost([this](OneTimer boost) {
        widgets.Upgrades.Boosts[boost].Card.Buy->SetCaption(mm.Numbers.NumberToString(Price(boost)));
    });
}

void CrystalShop::UpdatePremiumCrystalShopTextsAndButtonColors(bool force) {
    // force stands in for the main screen being on show, but not for MainScreenPremiumList: while
    // that is unset, even a forced call leaves the main screen's amounts alone.
    if (mm.MainScreenPremiumList && (mm.MN->isOnMainScreenCalc() || force)) mm.Main->ShowPremiumAmounts();
    if (mm.MN->IsOpen(Menu::PremiumShop)) {
        const std::string crystals = mm.Numbers.NumberToString(mm.Premium);
        widgets.Premium.PremiumText->SetText(crystals);
        widgets.Upgrades.PremiumText->SetText(crystals);
    }
    mm.PM->PMTextUpdater();
    mm.BR->SetColoredButtons(Tints::CrystalUpgrades);
}

// The rows' buttons buy the shop's own bulk amount on a tap, with no hold; each is bright while the crystals on hand
// cover it. A row at its cap is dim; a bought boost keeps the tint of its price, under its tick.
void CrystalShop::BindRows() {
    // Meant to run once, after the rows are built: += adds a handler, so a second run would make
    // one tap buy twice. The line is captured by value because the handlers outlive this loop.
    ForEachLine([this](CrystalLineName line) {
        const ShopRowWidgets& row = widgets.Upgrades.Lines[line];
        row.Buy->OnClick += [this, line] { static_cast<void>(Buy(line)); };
        mm.BR->Add(Tints::CrystalUpgrades,
                   TintRow{.Target = row.Buy,
                           .Affordable =
                               [this, line] {
                                   // The cap is tested first, so a full row, say 50 of 50, is dim
                                   // whatever is on hand and its price isn't asked for. The bulk
                                   // amount is read each time this runs, so a new amount needs
                                   // fresh tinting but no new binding.
                                   return Level(line) < Cap(line) && mm.Premium >= Price(line, CrystalOutBBval());
                               },
                           .Gate = [this, line] { return CrystalShopIsOpen() && Selected(TabOf(line)); }});
    });
    ForEachBoost([this](OneTimer boost) {
        const ShopBoostWidgets& row = widgets.Upgrades.Boosts[boost];
        // The OneTimer argument picks the overloads of Buy and Price that take no bulk amount,
        // since a boost is bought singly.
        row.Card.Buy->OnClick += [this, boost] { static_cast<void>(Buy(boost)); };
        mm.BR->Add(Tints::CrystalUpgrades,
                   TintRow{.Target = row.Card.Buy,
                           .Affordable = [this, boost] { return mm.Premium >= Price(boost); },
                           .Gate = [this] { return CrystalShopIsOpen() && Selected(CrystalTab::OneTimer); }});
    });
}

}  // namespace orvak
