// The options' pages, and what they do to the main screen.

#include "particles/Producer.h"
#include "shots/Shots.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/options/OptionsMenu.h"

namespace orvak {
namespace {

// The fields are written after the skip to level 5, and Refresh comes last so that the screen
// takes them all up.
void LateGame(TestGame& game) {
    game.SkipToLevel(5);
    MM& mm = game.mm;
    for (const int item : {3, 4, 5, 6, 15}) mm.PItem[item] = true;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = WidestAmount;
    }
    mm.Cash_Amt = WidestAmount;
    mm.hasUsedCameraMode = mm.LabP = mm.ArchiveP = true;
    mm.bulkBuyPresetValues = {1, 5, 10, 25, 1000};
    game.Refresh();
}

// Returns a setup that can stand in the table or be called at once, as in Page(page)(game). The
// page is captured by value because the parameter is gone by the time the setup runs.
auto Page(OptionPage page) {
    return [=](TestGame& game) {
        LateGame(game);
        game.mm.Options->OpenOptionsMenuBatcher(page);
    };
}

// The screen saver's cards and the camera's return button, at the foot of the page.
void CameraReturn(TestGame& game) {
    Page(OptionPage::Misc)(game);
    game.Run(0.5s);
    // Climbs from the button to the list that scrolls it. The loop ends only at a ScrollList, so
    // the button must have one above it; that also makes the static_cast below valid.
    Node* list = &game.Find("options/camera-return");
    while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
    static_cast<ScrollList*>(list)->ScrollTo(game.Find("options/camera-return"));
    game.Run(0.5s);
}

// 0 for Normal, 1 for Compact, 2 for Mini.
auto Sized(std::size_t size, const char* sheet) {
    // The capture copies the pointer and not the characters, so sheet must outlive the setup, as a
    // string literal does.
    return [=](TestGame& game) {
        LateGame(game);
        for (const Option option : {Option::ResourceList, Option::ParticlePanel, Option::UpgradeMenu})
            game.mm.CUST->Choose(option, size);
        // With "alpha" this taps main/bar/alpha/open. The std::string in front is needed because
        // two character pointers can't be added.
        game.Tap(std::string("main/bar/") + sheet + "/open");
    };
}

void WidestRate(TestGame& game) {
    LateGame(game);
    game.mm.CUST->Choose(Option::ResourceList, 2);
    // Paused before the label is written, so that the running game doesn't put its own rate back.
    game.scene.Pause();
    game.Find<Label>("main/goo/rate").SetText("9.99e9,998/s");
}

// The sheet is already open when the flags are set, so the picture shows the options acting on a
// screen in use.
void Rearranged(TestGame& game) {
    Sized(0, "alpha")(game);
    game.mm.CUST->Choose(Option::Gains, 0);
    for (const OptionFlag flag : std::initializer_list<OptionFlag>{
             &MM::LockSellEnergy, &MM::SwapPSMandTB, &MM::NarrowMenu_Particle_Disabled, &MM::MainScreenPremiumList,
             &MM::ParticleBulkBuyButtonRight, &MM::MainScreenAutomations, &MM::ResourceListCollapsible, &MM::PQCPLocked,
             &MM::MainScreenFPSBool}) {
        // Each flag points to a member of MM, so one call serves every option in the list.
        game.mm.CUST->Set(flag, true);
    }
}

auto Landscape(std::size_t width) {
    return [=](TestGame& game) {
        Page(OptionPage::OtherUI)(game);
        game.mm.CUST->Set(&MM::Landscape_On, true);
        game.mm.CUST->Choose(Option::LandscapeWidth, width);
        // Once both landscape options are set, the options are opened afresh by way of the
        // settings.
        game.mm.MN->Open(Menu::Settings);
        game.Tap("settings/options");
    };
}

// Relies on LateGame having set LabP and PItem[4] before the lab is opened.
void Ring(TestGame& game) {
    LateGame(game);
    game.mm.MN->Open(Menu::Lab);
}

void Notices(TestGame& game) {
    game.PassStartUp();
    // Cleared only after the start-up has been passed; the Refresh then lets the notice come up.
    game.mm.popUpMainSeen = false;
    game.Refresh();
}

const Shots shots{
    {"options-page-screen", Page(OptionPage::MainScreen)},
    {"options-page-panels", Page(OptionPage::OtherUI)},
    {"options-page-misc", Page(OptionPage::Misc)},
    {"options-page-fast-buy", Page(OptionPage::Ege)},
    {"options-camera-return", CameraReturn},
    {"options-size-normal", Sized(0, "alpha")},
    {"options-size-compact", Sized(1, "alpha")},
    {"options-size-mini", Sized(2, "alpha")},
    {"options-upgrades-normal", Sized(0, "upgrades")},
    {"options-upgrades-compact", Sized(1, "upgrades")},
    {"options-upgrades-mini", Sized(2, "upgrades")},
    {"options-widest", WidestRate},
    {"options-rearranged", Rearranged},
    {"options-landscape-normal", Landscape(0)},
    {"options-landscape-extra", Landscape(2)},
    {"options-ring", Ring},
    {"options-notice", Notices},
};

}  // namespace
}  // namespace orvak
