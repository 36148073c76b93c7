/*
 * Puts the whole game together from a table of install functions, each of which is given the same
 * Installer. Both ways of starting run the same table: one goes straight on to Finish, the other
 * builds just the layers of the first frame and leaves Finish to the caller. Finish has the
 * Installer build under the scene's root and fill the list of managers, drops it, then loads the
 * saved game and starts the scene, in that order. Between construction and Finish the pending work
 * lives in the optional Installer, whose presence also tells whether Finish still has anything to
 * do.
 */
#include "app/Game.h"

#include "automation/Install.h"
#include "core/Installer.h"
#include "effects/Install.h"
#include "events/Install.h"
#include "events/december/Install.h"
#include "events/december/InstallLanes.h"
#include "expeditions/Install.h"
#include "facilities/Install.h"
#include "gcorp/Install.h"
#include "haulermine/Install.h"
#include "infinity/Install.h"
#include "kit/Basics.h"
#include "loop/Install.h"
#include "online/Install.h"
#include "ouroboros/Install.h"
#include "particles/Install.h"
#include "progression/Install.h"
#include "records/Install.h"
#include "reset/Install.h"
#include "save/Install.h"
#include "save/SaveSystem.h"
#include "shops/Install.h"
#include "singularity/Install.h"
#include "tasks/Install.h"
#include "tuning/Automations.h"
#include "tuning/Companions.h"
#include "tuning/CrystalShop.h"
#include "tuning/DataCubes.h"
#include "tuning/Display.h"
#include "tuning/Events.h"
#include "tuning/Expeditions.h"
#include "tuning/Facilities.h"
#include "tuning/GCorp.h"
#include "tuning/HaulerMine.h"
#include "tuning/Infinity.h"
#include "tuning/InfinityMultipliers.h"
#include "tuning/Kappa.h"
#include "tuning/Ouroboros.h"
#include "tuning/Perks.h"
#include "tuning/PresentHunt.h"
#include "tuning/Production.h"
#include "tuning/Progression.h"
#include "tuning/Research.h"
#include "tuning/Shops.h"
#include "tuning/Singularity.h"
#include "tuning/StarmasLanes.h"
#include "tuning/Tasks.h"
#include "tuning/TimeAway.h"
#include "tuning/TokenShop.h"
#include "tuning/Unlocks.h"
#include "tuning/Zagreus.h"
#include "ui/Install.h"

namespace orvak {
namespace {

// Every feature of the game, with its tuning. Their managers start, and get their frames, in this order; their screens
// are drawn in the order of their layers and, within a layer, in this order.
constexpr Feature Features[] = {
    // What the others lean on.
    InstallLevelUpBoxes,
    InstallPanelQueue,
    InstallMaxBuyCircle,
    InstallHoldToBuy,
    InstallButtonTints,
    InstallBuyLines,
    InstallSaving,
    [](Installer& in) { InstallOfflineIncome(in, tuning::OfflineHrsCap); },

    // The owners of bonuses.
    [](Installer& in) { InstallPlayer(in, tuning::Player()); },
    InstallAchievements,
    [](Installer& in) { InstallTalents(in, tuning::Talents()); },
    InstallLoadouts,
    InstallSingularity,
    [](Installer& in) { InstallPerks(in, tuning::Perks()); },
    [](Installer& in) { InstallSCMilestones(in, tuning::SCMilestones()); },
    [](Installer& in) { InstallDump(in, tuning::Dump()); },
    InstallSingularityItems,
    InstallResetSimulation,
    [](Installer& in) { InstallDataCubeMilestones(in, tuning::DCMilestones()); },
    [](Installer& in) { InstallInfinityMultipliers(in, tuning::InfinityMultipliers()); },
    [](Installer& in) { InstallInfinityUpgrades(in, tuning::InfinityUpgrades()); },
    [](Installer& in) { InstallResearch(in, tuning::Researches()); },
    [](Installer& in) { InstallLaboratory(in, tuning::Facilities()); },
    [](Installer& in) { InstallArchive(in, tuning::Facilities()); },
    [](Installer& in) { InstallFenixInstitute(in, tuning::Facilities()); },
    [](Installer& in) { InstallCoT(in, tuning::GeometricLines()); },
    [](Installer& in) { InstallEgetuarium(in, tuning::Egetuarium()); },
    [](Installer& in) { InstallGCorp(in, tuning::GCorp()); },
    [](Installer& in) { InstallCompanions(in, tuning::Companions()); },
    [](Installer& in) { InstallModules(in, tuning::GCorp()); },
    [](Installer& in) { InstallCorvus(in, tuning::Corvus()); },
    [](Installer& in) { InstallTiberius(in, tuning::Tiberius()); },
    [](Installer& in) { InstallOuroboros(in, tuning::Shares()); },
    [](Installer& in) { InstallLoopTechs(in, tuning::LoopTechs()); },
    [](Installer& in) { InstallZagreus(in, tuning::Zagreus()); },
    [](Installer& in) { InstallCrystalShop(in, tuning::CrystalShop()); },
    [](Installer& in) { InstallBotHub(in, tuning::BotHub()); },
    // Inside the hub, so drawn over it.
    [](Installer& in) { InstallTokenShop(in, tuning::TokenShop()); },
    // Inside the token shop's growth tab.
    [](Installer& in) { InstallHaulerMine(in, tuning::HaulerMine()); },
    [](Installer& in) { InstallDailyRewards(in, tuning::DailyRewards()); },
    [](Installer& in) { InstallTaskCenter(in, tuning::Tasks()); },
    InstallTimeSkips,

    // Production, which reads them all.
    InstallAllParticles,
    [](Installer& in) { InstallProducers(in, tuning::ProducerOf); },
    [](Installer& in) { InstallMarket(in, tuning::EnergyMarket()); },
    InstallBulkBuy,
    [](Installer& in) { InstallParticleManager(in, tuning::ParticleUnlockCosts()); },
    [](Installer& in) { InstallAutomation(in, tuning::Automations()); },

    // Menus, records and display.
    InstallMainScreen,
    InstallNavigator,
    InstallBottomBar,
    [](Installer& in) { InstallUpgradeMenuUnlocks(in, tuning::MenuUnlockCosts()); },
    InstallSettings,
    InstallSaveSlots,
    InstallImportExport,
    InstallCustomization,
    InstallOptions,
    InstallShortcuts,
    InstallQuickNav,
    InstallFirstRunPopUps,
    InstallStatistics,
    InstallBadges,
    InstallLogbook,
    InstallTutorial,
    InstallCharacters,
    InstallSettingsTip,
    InstallChangelog,
    InstallFAQ,
    InstallSingularityFAQ,
    [](Installer& in) { InstallEffects(in, tuning::JunoVisuals()); },
    [](Installer& in) { InstallBatterySaver(in, tuning::Display); },
    InstallVisuals,
    [](Installer& in) { InstallUltraModes(in, tuning::UltraEvents); },
    InstallCameraOrbit,
    [](Installer& in) { InstallKappaScene(in, tuning::Kappa()); },
    InstallCameraMode,
    InstallSignIn,
    InstallLeaderboards,
    InstallUpdateCheck,
    [](Installer& in) { InstallEvents(in, tuning::Events()); },
    [](Installer& in) { InstallPresentHunt(in, tuning::PresentHunt()); },
    [](Installer& in) { InstallRewardLanes(in, tuning::StarmasLanes()); },
    InstallCloudSaves,

    // Start-up and the clock, once all else stands.
    InstallStartUp,
    InstallEventChecks,
    InstallClock,
};

// What the first frame shows: the start panels cover every other screen until the game has loaded.
constexpr Layer FirstFrameLayers[] = {Layer::Backdrop, Layer::StartPanels};

// Runs the game's own table first and the caller's features after it, so one passed in `more`
// comes later than InstallClock, the table's last entry, and can lean on all that the game itself
// installs. The functions get just the Installer; the scene's root is handed over later, by
// BuildFirst or Finish.
void Install(Installer& in, std::span<const Feature> more) {
    // The backdrop has no entry in the table, so it is registered here, ahead of every feature.
    // Its layer is one of FirstFrameLayers, which puts it in the first frame even when the rest
    // has to wait.
    in.Screen(Layer::Backdrop, [] { return Backdrop(); });
    // The entries that bring tuning are lambdas without captures: that lets an install function
    // with a second argument fit the one-argument type of the table.
    for (const Feature install : Features) install(in);
    for (const Feature install : more) install(in);
}

}  // namespace

// An empty span of extras gives the plain game, fully built, loaded and started by the time the
// constructor returns.
Game::Game(Platform& platform) : Game(platform, std::span<const Feature>()) {}

// The class declares `scene` before `mm`, which is made from it, and `installing` after both. That
// order lets the Installer be created here from a finished mm, and must be kept when members are
// added.
Game::Game(Platform& platform, std::span<const Feature> more) : scene(platform) {
    // `emplace` returns a reference to the new Installer, which goes straight into Install, while
    // the optional keeps the object for Finish.
    Install(installing.emplace(mm), more);
    Finish();
}

// Runs every install function but builds a part of the result. Until the caller runs Finish,
// `managers` is empty, no save is loaded and the scene is not started.
Game::Game(Platform& platform, FirstFrameFirst) : scene(platform) {
    Install(installing.emplace(mm), {});
    // Finish passes the same root again, so the layers built now and those built later end up
    // under one node.
    installing->BuildFirst(scene.Root(), FirstFrameLayers);
}

// A second call returns at once, because the first one empties `installing`. The same holds for a
// call on a game made by one of the full constructors, which have run it already.
void Game::Finish() {
    if (!installing) return;
    // Fills `managers`, which owns them. As that vector is declared after `scene` and `mm`, the
    // managers are destroyed before either of these.
    installing->Finish(scene.Root(), managers);
    // Frees the Installer, which has no more to build, and marks the game as finished for the
    // check at the top.
    installing.reset();
    // The load sits between the build and the start: the managers exist by now, and the scene
    // starts after the load has been asked for.
    mm.SS->LoadGame();
    scene.Start();
}

}  // namespace orvak
