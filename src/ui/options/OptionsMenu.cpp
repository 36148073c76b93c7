/*
 * Runs the options menu: it ties the widgets of each card to the option behind it and shows the
 * state on them. A tap goes to Customization, which changes the flags; its OnChanged then brings
 * the cards up to date while the menu is open, so the handlers needn't redraw anything. Shortcuts
 * from elsewhere open the menu at a page and scroll to the part they are about.
 */
#include "ui/options/OptionsMenu.h"

#include <cmath>

#include "automation/HoldToBuy.h"
#include "core/DecimalText.h"
#include "core/TimedRoutines.h"
#include "effects/VFXManager.h"
#include "loop/EventHandler.h"
#include "loop/MainScreen.h"
#include "particles/BulkBuy.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Climbs to the ancestor that lies directly in the scroll list. The part must be somewhere inside
// such a list, or the climb runs past the root.
void ScrollToSectionOf(const Node& part) {
    const Node* section = &part;
    while (section->Parent()->GetKind() != Kind::ScrollList) section = section->Parent();
    static_cast<ScrollList*>(section->Parent())->ScrollTo(*section);
}

}  // namespace

OptionsMenu::OptionsMenu(MM& mm, const OptionsWidgets& widgets)
    : Manager(mm), widgets(widgets), presets(mm, widgets.Presets) {
    for (const auto& section : widgets.Sections) {
        for (const auto& card : section.Cards) {
            const OptionEntry& entry = *card.Entry;
            if (card.Values)
                card.Values->OnChosen += [&mm, &entry](std::size_t member) { mm.CUST->Choose(*entry.Group, member); };
            if (card.Switch) {
                // A card with Off shows the reverse of its flag, so the value is turned round
                // here, and again when Show reads it. The handler keeps a reference to the entry,
                // which must outlive the widgets.
                card.Switch->OnToggled +=
                    [&mm, &entry](bool on) { entry.On ? mm.CUST->Set(entry.On, on) : mm.CUST->Set(entry.Off, !on); };
            }
        }
    }
    widgets.HoldBuyDelaySlider->OnSlid += [this, &mm](double seconds) {
        // Stored in hundredths of a second. Rounding matters: 0.29 times 100 comes out just under
        // 29 and would be cut to 28.
        mm.holdToBuyDelay = static_cast<int>(std::lround(seconds * 100));
        ShowHoldBuyDelay();
    };
}

void OptionsMenu::Start() {
    mm.MN->Attach(Menu::Options, {widgets.Menu, [this] { Opened(); }, [this] { Closed(); }});
    mm.CUST->OnChanged += [this] {
        if (mm.MN->IsOpen(Menu::Options)) ShowOptions();
    };
}

void OptionsMenu::OpenOptionsMenuBatcher(OptionPage page) {
    mm.MN->Open(Menu::Options);
    // Opened may send the menu back to the first page, so the page is picked after opening.
    widgets.Pages->Select(static_cast<std::size_t>(page));
}

void OptionsMenu::OpenSettingsMenuFromBB() {
    OpenOptionsMenuBatcher(OptionPage::Misc);
    ScrollToSectionOf(*widgets.Presets.presetParent);
}

void OptionsMenu::OpenFBQuickOptionsPanel() {
    OpenOptionsMenuBatcher(OptionPage::Ege);
    // Leaves the player on this one page; Opened shows the pages again next time.
    widgets.Pages->Hide();
}

void OptionsMenu::FastBuyTradesRatioPanelFlash() {
    mm.MN->Close(Menu::Automation);
    mm.MN->Close(Menu::Player);
    OpenOptionsMenuBatcher(OptionPage::Ege);
    ScrollToSectionOf(*widgets.FastBuyTradesRatioPanelRedFlash);
    // The flag is set as the flash starts, so later calls only scroll there while it stays set.
    if (!std::exchange(FBShortcutFlash, true))
        Run(FlashObject(0.15s, *widgets.FastBuyTradesRatioPanelRedFlash, 3, 0.2s));
}

void OptionsMenu::Opened() {
    mm.Event->OptionsMenuOpened();
    mm.CUST->CheckEverything();
    presets.SetBulkBuySettings(false);
    ShowHoldBuyDelay();
    widgets.Pages->Show();
    // The page may still be selected from before, so a player without PItem[6] is moved to the
    // first one.
    if (!mm.PItem[6] && static_cast<OptionPage>(widgets.Pages->Selected()) == OptionPage::Ege) widgets.Pages->Select(0);
}

void OptionsMenu::Closed() {
    mm.BB->SetBBValue();

    // A shortcut opened them straight over the main screen.
    if (!mm.MN->fullScreenMenuIsOpen()) {
        // If another full-screen menu is still open below, rendering has to stay paused.
        mm.RM->UnPauseRendering();
        mm.Main->UpdateAllMainScreenText(true, false);
    }
}

void OptionsMenu::ShowOptions() {
    for (const auto& section : widgets.Sections) {
        bool anyOffered = false;
        for (const auto& card : section.Cards) {
            Show(card);
            // Show has just set this box, so the section follows the current state and not the
            // last refresh.
            anyOffered |= card.Box->IsActive();
        }
        section.Whole->SetActive(anyOffered);
        section.Header->SetActive(!section.Content->Titled || section.Content->Titled(mm));
    }
}

void OptionsMenu::Show(const OptionsWidgets::Card& card) {
    const OptionEntry& entry = *card.Entry;
    card.Box->SetActive(!entry.Offered || entry.Offered(mm));
    card.Box->SetInteractable(!entry.Applies || entry.Applies(mm));
    if (card.Switch) card.Switch->SetOn(entry.On ? mm.*entry.On : !(mm.*entry.Off));
    if (entry.Titled) dynamic_cast<Label&>(*card.Box->Find("title")).SetText(entry.Titled(mm));
    // Group is read without a check below, so each card with values must name one.
    if (!card.Values) return;

    card.Box->SetAlpha(card.Box->IsInteractable() ? 1 : theme::GreyedAlpha);
    const OptionGroup& group = GroupOf(*entry.Group);
    card.Values->Select(group.Chosen(mm));
    for (std::size_t member = 0; member < group.Members.size(); ++member)
        card.Values->At(member).SetInteractable(group.IsOffered(mm, member));
}

void OptionsMenu::ShowHoldBuyDelay() {
    const double seconds = mm.holdToBuy->holdToBuyDelay().count();
    widgets.HoldBuyDelaySlider->SetValue(seconds);
    widgets.HoldBuyDelayValueText->SetText(FixedText(seconds, 2) + "s");
}

}  // namespace orvak
