// The assistant's advice in the crystal shop: two strengths of mark on the rows that suit the player's stage, worked
// out again for the shown tab at each refresh. The stages are named, as the G-Corp's booster reads two of them.

#include <algorithm>

#include "expeditions/TiberiusColony.h"
#include "infinity/DCUInfinite.h"
#include "progression/TalentTrees.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using enum OneTimer;
using enum CrystalLineName;

// A whole-number division done as the shop always did, in single precision and cut toward zero.
int Steps(int level, int per) {
    return static_cast<int>(static_cast<float>(level) / static_cast<float>(per));
}

}  // namespace

// The shorthands of the rules below.
int CrystalShop::A() const {
    // These read through Level, so the rules see the same levels as the rows themselves.
    return Level(Out_A);
}
int CrystalShop::AP() const {
    return Level(Out_AP);
}
int CrystalShop::DC() const {
    return Level(S_DC);
}
int CrystalShop::Art() const {
    return Level(S_Art);
}
int CrystalShop::SE() const {
    return mm.PS->SENumber();
}
// An empty list counts as owned.
bool CrystalShop::AllOwned(std::initializer_list<OneTimer> list) const {
    return std::ranges::all_of(list, [this](OneTimer boost) { return Owned(boost); });
}

// Holds exactly when A_AP_DC_ArtLevel is at least 1, so a change to one of these thresholds needs
// the matching change there.
bool CrystalShop::OutputBaseline() const {
    return A() >= 100 && AP() >= 20 && DC() >= 10 && Art() >= 3;
}

// Measures the four lines on one scale and returns the step of the one furthest behind. Levels of
// 160, 45, 18 and 7 give steps 2, 2, 1 and 2, so the answer is 1 and DC is the line to raise. The
// alpha line counts one step less, which puts its level 100 beside AP 20; below level 50 it stands
// at -1 and is always the one behind.
int CrystalShop::A_AP_DC_ArtLevel() const {
    return std::min({Steps(A(), 50) - 1, Steps(AP(), 20), Steps(DC(), 10), Steps(Art(), 3)});
}

bool CrystalShop::EarlyGame1TBs() const {
    // The Corvus boost is required from singularity 7 on. The GC boost and booster level 6 are
    // asked for at singularities 4 and 5 alone, and no longer from 6 on.
    return AllOwned({OTB_Ege, OTB_Lab, OTB_COT, OTB_A}) && (SE() <= 6 || Owned(OTB_CF))
           && ((SE() != 4 && SE() != 5) || (Owned(OTB_GC) && mm.GpBoosterLevel > 5));
}

bool CrystalShop::EarlyGameBuys() const {
    // The same singularity conditions as in EarlyGame1TBs, with the AP, SC and DC boosts required
    // as well.
    return AllOwned({OTB_Ege, OTB_Lab, OTB_COT, OTB_A, OTB_AP, OTB_SC, OTB_DC})
           && ((SE() != 4 && SE() != 5) || (Owned(OTB_GC) && mm.GpBoosterLevel >= 6)) && (SE() < 7 || Owned(OTB_CF));
}

// Below level 90, or with the late boosts owned and the six late special lines at their caps.
bool CrystalShop::EarlyOrLateLinesMaxed() const {
    return mm.PlayerLevel < 90 || (AllOwned({OTB_TO, OTB_IM, OTB_IU}) && ERM_Maxed() && ERM2_Maxed());
}

bool CrystalShop::MidLateGameCrys2() const {
    return EarlyGameBuys() && EarlyOrLateLinesMaxed();
}

// The demands pile up with the player's level: nothing below 100, then TO, from 180 also IU, from
// 200 also IM. At level 190 the player needs TO and IU, but not yet IM.
bool CrystalShop::MidGameBuys2() const {
    if (mm.PlayerLevel < 100) return true;
    return Owned(OTB_TO) && (mm.PlayerLevel < 180 || Owned(OTB_IU)) && (mm.PlayerLevel < 200 || Owned(OTB_IM));
}

bool CrystalShop::APSC1TBs() const {
    return AllOwned({OTB_AP, OTB_SC});
}

// Works on the visible tab alone, and the Cost tab has no marks. Marks of a hidden tab keep their
// last state until that tab is refreshed.
void CrystalShop::UpdateCrystalShopRankIcons() {
    if (!CrystalShopIsOpen()) return;
    if (Selected(CrystalTab::Output)) OutputAdvice();
    if (Selected(CrystalTab::Special)) SpecialAdvice();
    if (Selected(CrystalTab::OneTimer)) OneTimerAdvice();
}

void CrystalShop::OutputAdvice() {
    const auto marks = [this](CrystalLineName line) -> const ShopRowWidgets& { return widgets.Upgrades.Lines[line]; };
    const int step = A_AP_DC_ArtLevel();
    const bool early = EarlyGame1TBs();
    const bool apsc = APSC1TBs();
    const bool midLate = MidLateGameCrys();

    // Without both the AP and SC boosts the advice ends at level 10. With them it runs to 20, and
    // past that only in the mid-late stage.
    const bool apAdvised = early && (apsc ? AP() < 20 || midLate : AP() < 10);
    const bool apInStep = Steps(AP(), 20) == step;
    // Rank3 needs both reasons, being advised and being the line furthest behind; Rank2 is content
    // with either.
    marks(Out_AP).Rank3->SetActive(apAdvised && apInStep);
    marks(Out_AP).Rank2->SetActive(apAdvised || apInStep);

    const bool aInStep = Steps(A(), 50) - 1 == step;
    // Until the later tabs are unlocked this line is marked at any level, and after that up to
    // level 50 regardless of the boosts.
    marks(Out_A).Rank3->SetActive(!mm.CrystalSubMenusUnlocked || A() < 50 || (early && A() < 100)
                                  || (early && apsc && midLate && aInStep));
    marks(Out_A).Rank2->SetActive((early && (A() < 100 || (apsc && midLate))) || aInStep);

    const int ep = Level(Out_EP);
    marks(Out_EP).Rank3->SetActive(early && apsc && OutputBaseline() && ep <= 24 && SE() <= 5 && Owned(OTB_DC));

    // Each of the four lines at its mark or its cap.
    const bool balanced = (A() >= 150 || A() == Cap(Out_A)) && (AP() >= 30 || AP() == Cap(Out_AP))
                          && (DC() >= 15 || DC() == Cap(S_DC)) && (Art() >= 5 || Art() == Cap(S_Art));
    // These lines are led one after another: G up to 40, then H up to 40, and D up to 60 only once
    // EP has 50 and both G and H have 40. With EP at 30, G and H at 40, D still waits while EP
    // keeps its Rank2.
    const int g = Level(Out_G), h = Level(Out_H), d = Level(Out_D);
    marks(Out_EP).Rank2->SetActive(balanced && ep < 100);
    marks(Out_G).Rank3->SetActive(balanced && g < 40);
    marks(Out_H).Rank3->SetActive(balanced && h < 40 && g >= 40);
    marks(Out_D).Rank3->SetActive(balanced && d < 60 && ep >= 50 && g >= 40 && h >= 40);
    marks(Out_D).Rank2->SetActive(balanced && mm.CorvusPAT);
}

void CrystalShop::SpecialAdvice() {
    const auto marks = [this](CrystalLineName line) -> const ShopRowWidgets& { return widgets.Upgrades.Lines[line]; };
    marks(S_SC).Rank2->SetActive(Level(S_SC) < 50);
    marks(S_Emblem).Rank2->SetActive(Level(S_Emblem) < 10);
    marks(S_Sol).Rank2->SetActive(Level(S_Sol) < 10);
    // The scientists that come from elsewhere. Past its first five levels the line is marked only
    // while this sum is 100 or less.
    const BD otherScientists =
        BD(1) + mm.DCU->DCUBonus(15) + BD(mm.DCUI->TotalSciBonus()) + BD(mm.TT->ICBonus(3, 2).ToDouble());
    marks(S_Sci).Rank2->SetActive(Level(S_Sci) < 5 || otherScientists <= BD(100));

    // Extractions, research and Data Cube milestones: advised while one is not five levels ahead of the others.
    const int ext = Level(S_EXT), rsch = Level(S_Rsch), dcm = Level(S_DCM);
    // Below these player levels the line counts as 50, so it can't hold the others back. At player
    // level 120, with extractions at 30 and research at 0, the reference is 50 and 25 is below it;
    // at level 130 it would be 0 and the mark would go.
    const int rschSeen = mm.PlayerLevel < 130 ? 50 : rsch;
    const int dcmSeen = mm.PlayerLevel < 140 ? 50 : dcm;
    // The checks go from strongest to weakest. Under 10 a line is always advised; above 20 it
    // waits, from player level 190, until S_InfMulti has 5 levels, and this outranks the rule for
    // level 50. Otherwise the lead decides: against a reference of 20, level 24 is advised and 25
    // isn't.
    const auto advised = [this](int level, int reference) {
        if (level < 10) return true;
        if (level > 20 && mm.PlayerLevel >= 190 && Level(S_InfMulti) <= 4) return false;
        return level == 50 || level - 5 < reference;
    };
    marks(S_EXT).Rank3->SetActive(advised(ext, std::min(rschSeen, dcmSeen)));
    marks(S_Rsch).Rank3->SetActive(advised(rsch, std::min(ext, dcmSeen)));
    marks(S_DCM).Rank3->SetActive(advised(dcm, std::min(ext, rsch)));

    const int step = A_AP_DC_ArtLevel();
    const bool base = EarlyGame1TBs() && APSC1TBs();
    const bool midLate = MidLateGameCrys();
    const bool dcAdvised = base && (DC() < 10 || midLate);
    const bool dcInStep = Steps(DC(), 10) == step;
    marks(S_DC).Rank3->SetActive(dcAdvised && dcInStep);
    marks(S_DC).Rank2->SetActive(dcAdvised || dcInStep);
    const bool artAdvised = base && (Art() < 3 || midLate);
    const bool artInStep = Steps(Art(), 3) == step;
    // The very first level is marked once the alpha line reaches 50, without any of the boosts
    // that the other rule asks for.
    marks(S_Art).Rank3->SetActive((artAdvised && artInStep) || (Art() == 0 && A() >= 50));
    marks(S_Art).Rank2->SetActive(artAdvised || artInStep);

    const bool milestones = mm.TC->ActualMilestones() >= 25;
    const int em = Level(S_EM);
    marks(S_EM).Rank2->SetActive(milestones);
    // A sum of 150 lights Rank3 even with fewer than 25 milestones, whereas Rank2 goes by the
    // milestones alone.
    marks(S_EM).Rank3->SetActive(ext + rsch + dcm == 150 || ((em < 5 || em == 50) && milestones));
}

void CrystalShop::OneTimerAdvice() {
    const auto marks = [this](OneTimer boost) -> const ShopBoostWidgets& { return widgets.Upgrades.Boosts[boost]; };
    const bool corvus = mm.CorvusPAT;
    const bool ermMaxed = Level(S_EXT) + Level(S_Rsch) + Level(S_DCM) == 150;
    marks(OTB_D).Rank2->SetActive(A() >= 100 && corvus);
    marks(OTB_D).Rank3->SetActive(A() >= 100 && corvus && Owned(OTB_I)
                                  && (Level(Out_D) < 100 || (ermMaxed && Level(S_InfAmp) > 2)));
    marks(OTB_I).Rank2->SetActive(Owned(OTB_D) && mm.BeaconPAT);
    marks(OTB_A).Rank3->SetActive(A() >= 100 && Owned(OTB_Ege));
    marks(OTB_Arch).Rank2->SetActive(mm.PS->YellowPerks > 4);
    marks(OTB_FInst).Rank2->SetActive(mm.PS->OrangePerks > 4);

    const bool midLate2 = MidLateGameCrys2();
    const bool m = EarlyGameBuys() && OutputBaseline() && MidGameBuys2();
    // Two ways lead here: owning B lowers the levels required from 225, 70, 35 and 10 to 150, 40,
    // 20 and 6.
    marks(OTB_AB).Rank3->SetActive(midLate2
                                   && ((Owned(OTB_B) && A() >= 150 && AP() >= 40 && DC() >= 20 && Art() >= 6)
                                       || (A() >= 225 && AP() >= 70 && DC() >= 35 && Art() >= 10)));
    marks(OTB_AB).Rank2->SetActive(m);
    const bool ab = Owned(OTB_AB), bc = Owned(OTB_BC);
    // The more of its duos are owned, the less the trio asks: alpha level 25 with both, the output
    // baseline with one, and much higher levels plus the mid-late stage with none.
    marks(OTB_ABC).Rank3->SetActive((ab && bc && A() >= 25) || ((ab || bc) && OutputBaseline())
                                    || (midLate2 && A() >= 164 && AP() >= 45 && DC() >= 22 && Art() >= 6));
    marks(OTB_ABC).Rank2->SetActive(ab || bc || m);
    const bool gh = Owned(OTB_GH), hi = Owned(OTB_HI);
    marks(OTB_GHI).Rank3->SetActive(gh && hi && m);
    // The unequal test means exactly one of the two duos; that case needs the stage in m too,
    // while both duos are enough by themselves.
    marks(OTB_GHI).Rank2->SetActive((gh && hi) || ((gh != hi) && m));

    const bool tasks = mm.BaseTasksDone >= 1000 && SE() > 34;
    const bool stage = EarlyGame1TBs() && MidLateGameCrys() && APSC1TBs() && OutputBaseline();
    marks(OTB_TM).Rank3->SetActive(tasks && stage);
    marks(OTB_TM).Rank2->SetActive(tasks || stage);

    const bool c = A() >= 100 && AllOwned({OTB_Ege, OTB_A}) && AP() >= 15;
    // From singularity 4 on the G-Point booster has to keep pace: level 2 here, 3 for s and 4 for
    // k. Before that its level doesn't matter.
    const bool b = SE() < 4 || mm.GpBoosterLevel >= 2;
    const bool s = AllOwned({OTB_Lab, OTB_COT}) && (SE() < 4 || mm.GpBoosterLevel >= 3) && Art() >= 3;
    marks(OTB_Lab).Rank3->SetActive(b && c);
    marks(OTB_COT).Rank3->SetActive(b && c);
    marks(OTB_SC).Rank3->SetActive(s && c);
    marks(OTB_DC).Rank3->SetActive(s && c);

    const bool i = AllOwned({OTB_Lab, OTB_COT, OTB_SC, OTB_DC, OTB_Ege, OTB_A}) && OutputBaseline();
    const bool k = i && (SE() < 4 || mm.GpBoosterLevel >= 4);
    // Past singularity 9 the mark no longer depends on anything else; from 7 to 9 it needs the
    // boosts and levels gathered in i.
    marks(OTB_CF).Rank3->SetActive(SE() > 9 || (i && SE() > 6));
    marks(OTB_AP).Rank3->SetActive(k);
    marks(OTB_G).Rank3->SetActive(k);
    marks(OTB_GC).Rank3->SetActive(k);
    // Comes last in the chain, since three boosts marked just above must already be owned.
    marks(OTB_TO).Rank3->SetActive(k && AllOwned({OTB_CF, OTB_GC, OTB_AP}));
}

}  // namespace orvak
