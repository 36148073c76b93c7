/*
 * Builds the game's screens as one list of views, from the backdrop up to the darkening overlay.
 * Each builder is handed the parts of Widgets that it needs, and some also get a dot or a link
 * that belongs to another screen. The position in the list is the drawing order, so it also
 * decides which screen covers which.
 */
#include "app/Widgets.h"
#include "engine/Scene.h"
#include "kit/Basics.h"

namespace orvak {

// A new screen goes after everything it has to cover. The order matters for building too: a braced
// list is evaluated from left to right, so MainScreenView and PlayerMenuScreen have run by the
// time TalentScreens is given dots that belong to them. The darkening overlay stays last, above
// even the start screen and the save messages.
Views Screens(Widgets& widgets, MM& mm) {
    // clang-format off
    return {
        Backdrop(),

        // The particles, and the main screen over them.
        ParticleCanvas(widgets.Effects),
        MainScreenView(widgets),
        CameraModeScreen(widgets.Camera),

        // Full-screen menus; one that opens from another comes after it.
        ResetSimulationScreen(widgets.Reset, widgets.Effects.SimResetVFX),
        ResearchScreen(widgets.Research),
        SettingsScreen(widgets.Settings, widgets.SettingsTip, mm),
        SaveSlotsScreen(widgets.Slots),
        ImportExportScreen(widgets.Transfer),
        ChangelogScreen(widgets.Changelog),
        FAQScreen(widgets.Faq),
        SnekFAQScreen(widgets.SingularityFaq),
        StatisticsScreen(widgets.Statistics),
        ParticleSelectionScreen(widgets.Particles, widgets.Ultra),
        AchievementsScreen(widgets.Achievements, widgets.Main.Achievements.Dot),
        PlayerMenuScreen(widgets.Player.PlayerMenu, widgets.Main.PlayerMenu.Dot),
        ChangeUsernameScreen(widgets.Player.Rename),
        AutomationScreen(widgets.Automation),
        TalentScreens(widgets.Talents, mm, {widgets.Main.Talents.Dot, widgets.Player.PlayerMenu.LinkTo(Menu::Talents).Dot}),
        LogbookScreen(widgets.Logbook, widgets.Player.PlayerMenu.LinkTo(Menu::Logbook).Dot,
                      widgets.Player.PlayerMenu.LinkTo(Menu::Logbook).QuestDot),
        QuendalBadgesScreen(widgets.Badges),
        NotBuiltScreen(widgets.Navigator, QuickNavBar(widgets.Ring)),
        DataCubesScreen(widgets.DataCubes, widgets.DCIM),
        DCM42Screen(widgets.DataCubes.DCM42),
        OptionsScreen(widgets.Options),
        VisualsScreen(widgets.Visuals),

        // What shows over any menu.
        LevelUpBoxesScreen(widgets.LevelUps),
        MaxBuyCircleScreen(widgets.MaxBuy),
        HoldIndicator(widgets.Hold),
        AutomationQuickMenuScreen(widgets.Automation),

        ScreenSaverScreen(widgets.Camera),

        // Pop-ups and the tutorial.
        LevelUpScreen(widgets.Player.LevelUp),
        HardResetScreen(widgets.Reset),
        TutorialScreen(widgets.Tutorial),

        // Start-up.
        PopUpsScreen(widgets.PopUps),
        WelcomeBackScreen(widgets.Offline),
        StartScreen(widgets.Start, widgets.Effects.LoadScreenParticle),

        // Timed messages.
        SaveOverlays(widgets.Save, mm.MainScene.GetPlatform()),

        DarkeningOverlay(widgets.Battery),
    };
    // clang-format on
}

}  // namespace orvak
