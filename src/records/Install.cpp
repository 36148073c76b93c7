/*
 * Registers the records and help features with the Installer. Most functions follow one path:
 * fetch the feature's widgets struct, register a screen that fills it, register the manager that
 * works through it, then hook the manager to loading, timers or resets. Screen and manager share
 * the same struct, which is how the pointers bound by one reach the other.
 */
#include "records/Install.h"

#include "core/Installer.h"
#include "progression/PlayerWidgets.h"
#include "records/Changelog.h"
#include "records/FAQ.h"
#include "records/Logbook.h"
#include "records/MonologueOptionsMenu.h"
#include "records/NPCs.h"
#include "records/QuendalBadges.h"
#include "records/SnekFAQ.h"
#include "records/Statistics.h"
#include "records/TutorialHandler.h"
#include "reset/ResetSteps.h"

namespace orvak {

// A Simulation Reset rolls the run's statistics over; a new game starts them from nothing.
void InstallStatistics(Installer& in) {
    MM& mm = in.mm;
    StatisticsWidgets& widgets = in.Widgets<StatisticsWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return StatisticsScreen(widgets); });
    // The std::cref passes on the struct itself and not a copy made now, so pointers that the
    // screen binds later are still seen.
    in.Manager(mm.Stats, std::cref(widgets));

    // Here mm is a reference, so the hooks refer to the MM object and not to a local of this
    // function, and stay valid after it returns.
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        if (mm.Stats->StatisticsMenuIsOpen()) mm.Stats->UpdateAllMainStatisticsTexts();
    });
    in.hooks.Reset.Add(ResetPhase::Statistics, [&mm](ResetDepth depth) {
        // The depths exclude each other: a Simulation Reset rolls the figures over, a hard one
        // zeroes them, and any other depth would leave them alone.
        if (depth == ResetDepth::Simulation) mm.Stats->StatisticsUpdateAndReset_SR();
        if (depth == ResetDepth::Hard) mm.Stats->ResetStatisticsToZero();
    });
}

void InstallBadges(Installer& in) {
    MM& mm = in.mm;
    QuendalBadgesWidgets& widgets = in.Widgets<QuendalBadgesWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return QuendalBadgesScreen(widgets); });
    in.Manager(mm.CBs, std::cref(widgets));
    in.hooks.EveryFiveMinutes.Add(PeriodicPhase::Checks, [&mm] { mm.CBs->CheckQuendalBadges(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetQuendalBadges(mm);
    });
}

// Its dots are on the player menu's link.
void InstallLogbook(Installer& in) {
    MM& mm = in.mm;
    LogbookWidgets& widgets = in.Widgets<LogbookWidgets>();
    PlayerWidgets& player = in.Widgets<PlayerWidgets>();
    in.Screen(Layer::Menus, [&widgets, &player] {
        // Looked up when the screen is built, not at installation, so the player menu must have
        // its Logbook link by then.
        const auto& link = player.PlayerMenu.LinkTo(Menu::Logbook);
        return LogbookScreen(widgets, link.Dot, link.QuestDot);
    });
    in.Manager(mm.Log, std::cref(widgets));
    // Checks once after loading, and from then on the timer keeps the dots up to date.
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.Log->CheckEverything(); });
    in.hooks.EveryFiveMinutes.Add(PeriodicPhase::Checks, [&mm] { mm.Log->CheckLogNotificationDotsState(); });
}

// A new game plays the tutorials again and locks the logbook's notes.
void InstallTutorial(Installer& in) {
    MM& mm = in.mm;
    TutorialWidgets& widgets = in.Widgets<TutorialWidgets>();
    in.Screen(Layer::PopUps, [&widgets] { return TutorialScreen(widgets); });
    in.Manager(mm.TUT, std::cref(widgets));
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.TUT->CheckEverything(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetAllTutorialsAndLogbook(mm);
    });
}

// LoZekk forgets how often he was pestered, and the others' moods pass with every reset.
void InstallCharacters(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.NPC);
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        ResetNPCMoods(mm);
        // A Simulation Reset ends here, with the moods gone and the pestering kept. A hard reset
        // goes on to clear both the flag in the game's state and the count in the manager.
        if (depth != ResetDepth::Hard) return;
        mm.NPC_pesterLoZekk = false;
        mm.NPC->pesterLoZekk = 0;
    });
}

void InstallSettingsTip(Installer& in) {
    // This maker holds the Installer itself, so it must run while the Installer is alive. It reads
    // Tip at that moment.
    in.MakeManager(in.mm.monologueInOptionsMenu, [&in] {
        return std::make_unique<MonologueOptionsMenu>(in.mm, in.Widgets<SettingsTipWidgets>().Tip);
    });
}

void InstallChangelog(Installer& in) {
    ChangelogWidgets& widgets = in.Widgets<ChangelogWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return ChangelogScreen(widgets); });
    in.Manager(in.mm.Changelog, std::cref(widgets));
}

void InstallFAQ(Installer& in) {
    FAQWidgets& widgets = in.Widgets<FAQWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return FAQScreen(widgets); });
    // FAQ's constructor copies the widgets and uses the three folds at once, so FAQScreen must
    // have run before the manager is made.
    in.Manager(in.mm.Faq, std::cref(widgets));
}

void InstallSingularityFAQ(Installer& in) {
    SnekFAQWidgets& widgets = in.Widgets<SnekFAQWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return SnekFAQScreen(widgets); });
    in.Manager(in.mm.SingularityFaq, std::cref(widgets));
}

}  // namespace orvak
