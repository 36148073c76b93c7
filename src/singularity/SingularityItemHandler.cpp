#include "singularity/SingularityItemHandler.h"

#include <fmt/format.h>

#include "core/Converter.h"
#include "kit/Theme.h"
#include "loop/StartGameSetter.h"
#include "reset/ResetSimulation.h"
#include "reset/ResetSteps.h"
#include "singularity/ItemTable.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityWidgets.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr int GiftCrystals = 3000;
// A claimed item leaves the list this long after its claim, once its mark has turned, while claimed items are hidden.
constexpr Seconds HideDelay = 2.55s;
// A tapped cover lifts once it has shown that it took the tap.
constexpr Seconds CoverLift = 0.35s;
// Past the last item within reach, this many more can be looked at.
constexpr int PreviewsAhead = 5;
constexpr int GreetingEvents = 10;

const ItemRow& RowAt(int position) {
    return ItemTable()[position - 1];
}

// The three texts of item 100: a perk's colour and what each of its levels gives, then the bonus.
struct Item100Text {
    std::string_view Lead;
    std::string_view Prefix;
};
constexpr Item100Text Item100Texts[] = {
    {"EVERY LEVEL IN THE <color=#FFD575>YELLOW INFINITY PERK</color> GIVES YOU +1 MAX ARCHEOLOGY EXPERT(S).<b> "
     "Current Bonus: ",
     "+"},
    {"EVERY LEVEL IN THE <color=#45CAFF>BLUE INFINITY PERK</color> GIVES YOU +1 MAX COOL SCIENTIST(S).<b> Current "
     "Bonus: ",
     "+"},
    {"EVERY LEVEL IN THE <color=#FF6487>RED INFINITY PERK</color> INCREASES ALL PARTICLES OUTPUT BY x1.1 "
     "(COMPOUNDING).<b> Current Bonus: ",
     "x"},
};

}  // namespace

SingularityItemHandler::SingularityItemHandler(MM& mm, const SingularityItemWidgets& widgets,
                                               const SingularityWidgets& singularity, const ResetSimWidgets& reset)
    : Manager(mm),
      widgets(widgets),
      siItemNotificationDot(singularity.Doors[static_cast<int>(SingularityDoor::Items)].Dot),
      siMenuNotificationDot(reset.SingularityDot),
      singularityParticle(singularity.Vortex) {
    for (int position = 1; position <= ItemCount; ++position) {
        const ItemCardWidgets& card = widgets.Cards[position - 1];
        card.Row.Buy->OnClick += [this, position] { (void)Claim(position); };
        card.Reveal->OnClick += [this, position] { UnlockLockedOverlay(position); };
    }
    widgets.HideItemsButton->OnClick += [this] { HideClaimedItemsToggle(false); };
    widgets.ShowItemsButton->OnClick += [this] { HideClaimedItemsToggle(false); };
    // The dots are worked out afresh wherever the way to the items opens. A way out that passes the items' close (a
    // jump to the main screen) leaves the vortex to come back with the menu.
    singularity.Menu.Panel->OnShown() += [this] {
        if (!MenuIsOpen()) singularityParticle->Show();
        CheckNotificationDots();
    };
    reset.Menu.Panel->OnShown() += [this] { CheckNotificationDots(); };
}

void SingularityItemHandler::Start() {
    mm.MN->Attach(Menu::SingularityItems,
                  {widgets.Menu, [this] { OpenSingularityItemMenu(); }, [this] { CloseSingularityItemMenu(); }});
    SetSingularityItemsOnStart();
}

bool SingularityItemHandler::Claimed(int position) const {
    return mm.PItemClaimed[RowAt(position).Requirement];
}

bool SingularityItemHandler::Reached(int position) const {
    return mm.SENumber >= GetSERequirement(position);
}

bool SingularityItemHandler::Revealed(int position) const {
    return position == 1 || mm.PItemUnlocked[RowAt(position).Requirement] || Claimed(position);
}

int SingularityItemHandler::ClaimedCount() const {
    int count = 0;
    for (int position = 1; position <= ItemCount; ++position) count += Claimed(position) ? 1 : 0;
    return count;
}

void SingularityItemHandler::SetSingularityItemsOnStart() {
    CheckIfItemIsUnlockedAtWrongSE();
    CheckNotificationDots();
}

// Items 12 and 18 may stand claimed in a save whose events are fewer; only the mark goes, so that item 18's bonus
// stays and either can be claimed again once the events are there.
void SingularityItemHandler::CheckIfItemIsUnlockedAtWrongSE() {
    if (mm.SENumber <= 11) mm.PItemClaimed[12] = false;
    if (mm.SENumber <= 17) mm.PItemClaimed[18] = false;
}

bool SingularityItemHandler::Claim(int position) {
    if (position < 1 || position > ItemCount || !Claimable(position)) return false;
    const ItemRow& row = RowAt(position);
    if (row.HasBonusFlag) mm.PItem[row.Requirement] = true;
    mm.PItemClaimed[row.Requirement] = true;
    PaySideEffect(position);
    // The bonuses that are kept between recomputations take the item in at once.
    mm.SGS->UpdateVitalThings();
    SetItemsClaimStatus(position, true);
    if (mm.claimedItemsHidden) Run(DisableItemIfItemsHiddenCoroutine(position));
    return true;
}

void SingularityItemHandler::PaySideEffect(int position) {
    switch (RowAt(position).SideEffect) {
        case ItemSideEffect::None: break;
        case ItemSideEffect::EmptiesMarket: ResetEgetuarium(mm); break;
        case ItemSideEffect::PaysCrystals:
            if (std::exchange(mm.PItem70Crystals, true)) break;
            mm.Premium += GiftCrystals;
            mm.AllTimePremiumGained += GiftCrystals;
            break;
        case ItemSideEffect::RewritesTexts: SetItemSE100BonusTexts(); break;
    }
}

void SingularityItemHandler::SetItemsClaimStatus(int position, bool playAni) {
    const ItemCardWidgets& card = widgets.Cards[position - 1];
    const bool claimed = Claimed(position);
    card.Row.SetOwned(claimed);
    if (claimed) card.Row.Tick->Children().front()->Play(playAni ? &theme::Spin : nullptr);
    if (!claimed) {
        card.Row.Buy->SetInteractable(Reached(position));
        TintReached(*card.Row.Buy, Reached(position));
        card.Row.Buy->SetCaption(Reached(position) ? "Claim" : EventsText(GetSERequirement(position)));
    }
    SetItemAmountText();
    CheckNotificationDots();
}

Routine SingularityItemHandler::DisableItemIfItemsHiddenCoroutine(int position) {
    co_await Wait(HideDelay);
    if (mm.claimedItemsHidden) widgets.Cards[position - 1].Card->Hide();
}

// Every item within reach, and the next five, can be looked at by a tap; the rest stay covered. The pages open by
// the items that can be looked at.
void SingularityItemHandler::SetLockedOverlays() {
    int last = 0;
    for (int position = 1; position <= ItemCount && Reached(position); ++position) last = position - 1;
    int counted = 0;
    for (int index = 0; index < ItemCount; ++index) {
        const ItemCardWidgets& card = widgets.Cards[index];
        const int position = index + 1;
        const bool revealable = index <= last + PreviewsAhead;
        card.Cover->SetActive(!Revealed(position));
        card.Reveal->SetInteractable(!Revealed(position) && revealable);
        const bool beckons = !Revealed(position) && revealable;
        card.CoverLock->SetColor(beckons ? theme::Legible(theme::SingularityCubes.Accent) : theme::QuietText);
        card.CoverLock->Play(beckons ? &theme::Breathe : nullptr);
        const int events = RowAt(position).Requirement;
        card.CoverText->SetText(revealable ? fmt::format("{} events: tap to look", events)
                                           : fmt::format("{} events", events));
        if (Revealed(position) || revealable) ++counted;
    }
    SetPageButtons(counted);
}

void SingularityItemHandler::SetPageButtons(int counted) {
    for (int page = 0; page < ItemPages; ++page) {
        widgets.Pages->At(page).SetInteractable(static_cast<float>(counted) / ItemsAPage > static_cast<float>(page));
    }
}

// The preview is written to the save at once; its cover lifts a moment later.
void SingularityItemHandler::UnlockLockedOverlay(int position) {
    if (position < 1 || position > ItemCount) return;
    mm.PItemUnlocked[RowAt(position).Requirement] = true;
    for (int other = 1; other <= ItemCount; ++other) {
        if (Revealed(other)) mm.PItemUnlocked[RowAt(other).Requirement] = true;
    }
    widgets.Cards[position - 1].Reveal->SetInteractable(false);
    widgets.Cards[position - 1].CoverLock->Play(nullptr);
    Run(HideRevealedCover());
}

Routine SingularityItemHandler::HideRevealedCover() {
    co_await Wait(CoverLift);
    SetLockedOverlays();
}

void SingularityItemHandler::CheckNotificationDots() {
    const bool claimable = ItemIsClaimable();
    siItemNotificationDot->SetActive(claimable);
    siMenuNotificationDot->SetActive(claimable || mm.Sing->VaultDotShown());
}

bool SingularityItemHandler::ItemIsClaimable() {
    for (int position = 1; position <= ItemCount; ++position) {
        if (Claimable(position)) return true;
    }
    return false;
}

// The vortex turns on behind the items unseen: it rests until they close.
void SingularityItemHandler::OpenSingularityItemMenu() {
    singularityParticle->Hide();
    SetItemSE100BonusTexts();
    InitializeItemMenu();
}

void SingularityItemHandler::CloseSingularityItemMenu() {
    singularityParticle->Show();
    CheckNotificationDots();
}

void SingularityItemHandler::InitializeItemMenu() {
    for (int position = 1; position <= ItemCount; ++position) SetItemsClaimStatus(position, false);
    SetLockedOverlays();
    SetItemAmountText();
    SetTotalPerksText();
    HideClaimedItemsToggle(true);
    widgets.Pages->Select(0);
    SetMessageItemMenu();
}

bool SingularityItemHandler::MenuIsOpen() const {
    return mm.MN->IsOpen(Menu::SingularityItems);
}

void SingularityItemHandler::HideClaimedItemsToggle(bool onEnterMenu) {
    if (!onEnterMenu) mm.claimedItemsHidden = !mm.claimedItemsHidden;
    const bool hidden = mm.claimedItemsHidden;
    for (int position = 1; position <= ItemCount; ++position) {
        widgets.Cards[position - 1].Card->SetActive(!hidden || !Claimed(position));
    }
    widgets.ShowItemsButton->SetActive(hidden);
    widgets.HideItemsButton->SetActive(!hidden);
}

void SingularityItemHandler::SetItemAmountText() {
    widgets.ItemAmountText->SetText(fmt::format("{} / {}", ClaimedCount(), ItemCount));
}

void SingularityItemHandler::SetTotalPerksText() {
    widgets.TotalPerksText->SetText(fmt::format("{}", mm.SENumber));
}

void SingularityItemHandler::SetItemSE100BonusTexts() {
    const double bonuses[] = {static_cast<double>(Si100ArcheologistExpertBonus()),
                              static_cast<double>(Si100CoolScientistBonus()), Si100AllParticlesBonus()};
    for (std::size_t text = 0; text < std::size(Item100Texts); ++text) {
        const Item100Text& shown = Item100Texts[text];
        // Before the claim, the sentence and a note stand where the bonus will.
        const std::string_view sentence = shown.Lead.substr(0, shown.Lead.find("Current Bonus"));
        widgets.Item100Texts[text]->SetText(mm.PItemClaimed[100]
                                                ? fmt::format("{}{}{}</b>", shown.Lead, shown.Prefix,
                                                              mm.Numbers.NumberToString(bonuses[text], TwoDecimals))
                                                : fmt::format("{}\n Claim item to view bonus</b>", sentence));
    }
}

void SingularityItemHandler::SetMessageItemMenu() {
    typewriter.TypeSentence(*widgets.BotText,
                            mm.SENumber < GreetingEvents
                                ? "Hello. The further you progress, the more Singularity Items we'll be able to "
                                  "provide you with."
                                : "Hello my friend nice to see you.",
                            0.02s);
}

}  // namespace orvak
