#pragma once

#include <span>

#include "core/Manager.h"
#include "core/Typewriter.h"
#include "singularity/ItemWidgets.h"

namespace orvak {

struct SingularityWidgets;
struct ResetSimWidgets;

// The bonuses that the items give, each read from one item's flag. A value applies while the flag is set, and
// `Otherwise` while it is clear.
enum class ItemBonus {
    Si006IMMaxLVLBonus,
    Si008IMMaxLVLBonus,
    Si009IMMaxLVLBonus,
    Si010IMMaxLVLBonus,
    Si065IMMaxLVLBonus,
    Si085IMMaxLVLBonus,
    Si95InfinityMaxLVLBonus,
    Si105InfinityMaxLVLBonus,
    Si002ResearchesBonus,
    Si025ResearchesBonus,
    Si030ResearchesBonus,
    Si080ResearchesBonus,
    Si115ResearchesBonus,
    Si003LabBonus,
    Si004DCMPurchasedBonus,
    Si004FoundationsBonus,
    Si005RebirthologistAndInstutesBonus,
    Si006SolutionsBonus,
    Si007FreeAndMaxLevel,
    Si007EgeDCBonus,
    Si008ArchiveBonus,
    Si009HelionBonus,
    Si010ExtractionsBonus,
    Si015ExtractionsBonus,
    Si015GPBonus,
    Si018DeltaOutputBonus,
    Si020EmblemsBonus,
    Si025EgeDCBonus,
    Si030SuppliesMaxLVLBonus,
    Si033ExoticCompanionNerf,
    Si035DCSCBonus,
    Si037RadarBonus,
    Si045SpecialistBonus,
    Si055ArchBotsBonus,
    Si070GPBonus,
    Si075RebirthDNABonus,
    Si090DCMPurchasedBonus,
    Si095ExtractionsBonus,
    Si100EmblemsBonus,
    Si105SolutionsBonus,
    Si110DCMilestonesBonus,
    Si110DCReplicatorBuildUpBonus,
    Si115SupplyBotParticleBonusMaxLVLBonus,
    Si120SCReplicatorBuildUpBonus,
    Si120SCReplicatorMaxSCBonus,
};

// The families that a formula reads whole.
enum class ItemBonusGroup { None, InfinityMaxLevels, Researches };

struct ItemBonusRow {
    ItemBonus Getter;
    int Item;  // whose flag it reads: the bonus flag, or the claimed mark of an item that has none
    double Value;
    double Otherwise = 0;
    ItemBonusGroup Group = ItemBonusGroup::None;
};
std::span<const ItemBonusRow> ItemBonusTable();

// The items that are earned by the number of Singularity Events done, their menu and what they give.
class SingularityItemHandler : public Manager {
public:
    SingularityItemHandler(MM& mm, const SingularityItemWidgets& widgets, const SingularityWidgets& singularity,
                           const ResetSimWidgets& reset);

    // Whether an item's flag is set; for items 12, 33, 37 and 67, their claimed mark.
    bool Holds(int item) const;
    double Bonus(ItemBonus getter) const;

    // Extra levels for every infinity multiplier: the sum of the eight rows that give them.
    int IMultMaxLevelBonus() const;
    // Percent more research from that item's row.
    double ResearchesBonus(int item) const;

    int Si006IMMaxLVLBonus() const { return Whole(ItemBonus::Si006IMMaxLVLBonus); }
    int Si008IMMaxLVLBonus() const { return Whole(ItemBonus::Si008IMMaxLVLBonus); }
    int Si009IMMaxLVLBonus() const { return Whole(ItemBonus::Si009IMMaxLVLBonus); }
    int Si010IMMaxLVLBonus() const { return Whole(ItemBonus::Si010IMMaxLVLBonus); }
    int Si065IMMaxLVLBonus() const { return Whole(ItemBonus::Si065IMMaxLVLBonus); }
    int Si085IMMaxLVLBonus() const { return Whole(ItemBonus::Si085IMMaxLVLBonus); }
    int Si95InfinityMaxLVLBonus() const { return Whole(ItemBonus::Si95InfinityMaxLVLBonus); }
    int Si105InfinityMaxLVLBonus() const { return Whole(ItemBonus::Si105InfinityMaxLVLBonus); }
    int Si002ResearchesBonus() const { return Whole(ItemBonus::Si002ResearchesBonus); }
    int Si025ResearchesBonus() const { return Whole(ItemBonus::Si025ResearchesBonus); }
    int Si030ResearchesBonus() const { return Whole(ItemBonus::Si030ResearchesBonus); }
    int Si080ResearchesBonus() const { return Whole(ItemBonus::Si080ResearchesBonus); }
    int Si115ResearchesBonus() const { return Whole(ItemBonus::Si115ResearchesBonus); }
    int Si003LabBonus() const { return Whole(ItemBonus::Si003LabBonus); }
    int Si004DCMPurchasedBonus() const { return Whole(ItemBonus::Si004DCMPurchasedBonus); }
    // Item 5 doubles the foundations once more under this name: it reads item 5's flag, not item 4's.
    int Si004FoundationsBonus() const { return Whole(ItemBonus::Si004FoundationsBonus); }
    int Si005RebirthologistAndInstutesBonus() const { return Whole(ItemBonus::Si005RebirthologistAndInstutesBonus); }
    int Si006SolutionsBonus() const { return Whole(ItemBonus::Si006SolutionsBonus); }
    // A free level and a level more on each of the three G-Point lines.
    int Si007FreeAndMaxLevel() const { return Whole(ItemBonus::Si007FreeAndMaxLevel); }
    int Si007EgeDCBonus() const { return Whole(ItemBonus::Si007EgeDCBonus); }  // Data Cubes a market level
    int Si008ArchiveBonus() const { return Whole(ItemBonus::Si008ArchiveBonus); }
    int Si009HelionBonus() const { return Whole(ItemBonus::Si009HelionBonus); }
    int Si010ExtractionsBonus() const { return Whole(ItemBonus::Si010ExtractionsBonus); }
    int Si015ExtractionsBonus() const { return Whole(ItemBonus::Si015ExtractionsBonus); }
    int Si015GPBonus() const { return Whole(ItemBonus::Si015GPBonus); }
    int Si018DeltaOutputBonus() const { return Whole(ItemBonus::Si018DeltaOutputBonus); }
    int Si020EmblemsBonus() const { return Whole(ItemBonus::Si020EmblemsBonus); }
    int Si025EgeDCBonus() const { return Whole(ItemBonus::Si025EgeDCBonus); }
    // Levels more for the supply bot's particle lines in the token shop.
    int Si030SuppliesMaxLVLBonus() const { return Whole(ItemBonus::Si030SuppliesMaxLVLBonus); }
    // Divides the exotic companions' bonuses until item 33 lifts it.
    int Si033ExoticCompanionNerf() const { return Whole(ItemBonus::Si033ExoticCompanionNerf); }
    int Si035DCSCBonus() const { return Whole(ItemBonus::Si035DCSCBonus); }
    double Si037RadarBonus() const { return Bonus(ItemBonus::Si037RadarBonus); }  // added to each radar level's
    int Si045SpecialistBonus() const { return Whole(ItemBonus::Si045SpecialistBonus); }
    int Si055ArchBotsBonus() const { return Whole(ItemBonus::Si055ArchBotsBonus); }
    int Si070GPBonus() const { return Whole(ItemBonus::Si070GPBonus); }
    int Si075RebirthDNABonus() const { return Whole(ItemBonus::Si075RebirthDNABonus); }
    int Si090DCMPurchasedBonus() const { return Whole(ItemBonus::Si090DCMPurchasedBonus); }
    int Si095ExtractionsBonus() const { return Whole(ItemBonus::Si095ExtractionsBonus); }
    int Si100EmblemsBonus() const { return Whole(ItemBonus::Si100EmblemsBonus); }
    int Si105SolutionsBonus() const { return Whole(ItemBonus::Si105SolutionsBonus); }
    int Si110DCMilestonesBonus() const { return Whole(ItemBonus::Si110DCMilestonesBonus); }
    int Si110DCReplicatorBuildUpBonus() const { return Whole(ItemBonus::Si110DCReplicatorBuildUpBonus); }
    int Si115SupplyBotParticleBonusMaxLVLBonus() const {
        return Whole(ItemBonus::Si115SupplyBotParticleBonusMaxLVLBonus);
    }
    // Item 120 lets the Singularity Cube catch-up grow a third faster, and twice as far.
    int Si120SCReplicatorBuildUpBonus() const { return Whole(ItemBonus::Si120SCReplicatorBuildUpBonus); }
    int Si120SCReplicatorMaxSCBonus() const { return Whole(ItemBonus::Si120SCReplicatorMaxSCBonus); }

    // Item 100: per level of the yellow, blue and red infinity perks.
    int Si100ArcheologistExpertBonus() const;
    int Si100CoolScientistBonus() const;
    double Si100AllParticlesBonus() const;  // 1.1 to the red perk's level, compounding; 1 without the item

    // The item at each place, from 1.
    bool Claimed(int position) const;
    bool Reached(int position) const;  // the events done reach its requirement
    bool Claimable(int position) const { return Reached(position) && !Claimed(position); }
    bool Revealed(int position) const;  // its preview shows, under no cover

    // The one claim: it needs the events and an item not yet claimed, and says whether it claimed.
    [[nodiscard]] bool Claim(int position);
    void UnlockLockedOverlay(int position);

    // At start and after a load: items 12 and 18 below their events lose their claimed mark.
    void SetSingularityItemsOnStart();
    void CheckIfItemIsUnlockedAtWrongSE();
    void CheckNotificationDots();
    bool ItemIsClaimable();
    int ClaimedCount() const;

    // The menu.
    void OpenSingularityItemMenu();
    void CloseSingularityItemMenu();
    void InitializeItemMenu();
    void SetLockedOverlays();
    void HideClaimedItemsToggle(bool onEnterMenu);
    void SetItemSE100BonusTexts();
    bool MenuIsOpen() const;

private:
    void Start() override;
    int Whole(ItemBonus getter) const { return static_cast<int>(Bonus(getter)); }
    // A claim's tick turns as the claim lands (`playAni`); at an opening it stands as it ends.
    void SetItemsClaimStatus(int position, bool playAni);
    void SetItemAmountText();
    void SetTotalPerksText();
    void SetPageButtons(int counted);
    void PaySideEffect(int position);
    void SetMessageItemMenu();
    Routine DisableItemIfItemsHiddenCoroutine(int position);
    Routine HideRevealedCover();

    const SingularityItemWidgets widgets;
    Node* siItemNotificationDot = nullptr;  // on the Singularity menu's items door
    Node* siMenuNotificationDot = nullptr;  // on the reset menu's way to the Singularity menu
    Node* singularityParticle = nullptr;    // the Singularity menu's vortex, out of sight behind the items
    Typewriter typewriter{scene};
};

}  // namespace orvak
