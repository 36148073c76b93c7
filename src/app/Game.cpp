#include "app/Game.h"

#include "app/Widgets.h"
#include "automation/Automation.h"
#include "effects/BatterySettings.h"
#include "effects/CameraOrbit.h"
#include "effects/VFXManager.h"
#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/Archive.h"
#include "facilities/CoT.h"
#include "facilities/Egetuarium.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "infinity/DCUInfinite.h"
#include "loop/EventHandler.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "online/InAppUpdate.h"
#include "online/Leaderboards.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/AllParticles.h"
#include "particles/ParticleManager.h"
#include "progression/Achievements.h"
#include "progression/LoadoutsHandler.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "records/Changelog.h"
#include "records/FAQ.h"
#include "records/Logbook.h"
#include "records/MonologueOptionsMenu.h"
#include "records/NPCs.h"
#include "records/QuendalBadges.h"
#include "records/SnekFAQ.h"
#include "records/Statistics.h"
#include "records/TutorialHandler.h"
#include "reset/DCIM.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "shops/AdManager.h"
#include "shops/CrystalShop.h"
#include "shops/DailyRewards.h"
#include "shops/TokenShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SCMilestones.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"
#include "singularity/SingularityItemHandler.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "tasks/TimeSkips.h"
#include "tuning/Automations.h"
#include "tuning/DataCubes.h"
#include "tuning/Display.h"
#include "tuning/InfinityMultipliers.h"
#include "tuning/Production.h"
#include "tuning/Progression.h"
#include "tuning/Research.h"
#include "tuning/TimeAway.h"
#include "tuning/Unlocks.h"
#include "ui/BottomMenuHandler.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

Game::Game(Platform& platform) : scene(platform) {
    Widgets widgets;
    for (const View& screen : Screens(widgets, mm)) scene.Root().Add(screen);
    AddManagers(widgets);
    mm.SS->LoadGame();
    scene.Start();
}

template <class T, class... Args>
void Game::Add(T*& slot, Args&&... args) {
    auto manager = std::make_unique<T>(mm, std::forward<Args>(args)...);
    slot = manager.get();
    managers.push_back(std::move(manager));
}

// They start, and get their frames, in this order.
void Game::AddManagers(const Widgets& widgets) {
    // What the others lean on.
    Add(mm.GFM, widgets.LevelUps, [this] { return mm.MN->isOnMainScreenCalc(); });
    Add(mm.MBC, widgets.MaxBuy);
    Add(mm.holdToBuy, widgets.Hold);
    Add(mm.BR);
    Add(mm.Lines);
    Add(mm.SS, widgets.Save);
    Add(mm.OI, widgets.Offline, tuning::OfflineHrsCap);

    // The owners of bonuses.
    Add(mm.PM, widgets.Player, tuning::Player());
    Add(mm.ACH, widgets.Achievements);
    Add(mm.TT, widgets.Talents, tuning::Talents());
    Add(mm.Loadouts);
    Add(mm.Sing);
    Add(mm.PS);
    Add(mm.SCM);
    Add(mm.SD);
    Add(mm.SIHandler);
    Add(mm.RS, widgets.Reset);
    Add(mm.DCU, widgets.DataCubes, tuning::DCMilestones());
    Add(mm.DCIM, widgets.DCIM, tuning::InfinityMultipliers());
    Add(mm.DCUI);
    Add(mm.Rsch, widgets.Research, tuning::Researches());
    Add(mm.Lab);
    Add(mm.Archive);
    Add(mm.Inst);
    Add(mm.CoT);
    Add(mm.Ege);
    Add(mm.GC, widgets.Main.GPnts);
    Add(mm.CU);
    Add(mm.Mods);
    Add(mm.CF);
    Add(mm.TC);
    Add(mm.OB);
    Add(mm.OLT);
    Add(mm.OZ);
    Add(mm.PU);
    Add(mm.TokenShop);
    Add(mm.AdMan);
    Add(mm.DR);
    Add(mm.TSR);
    Add(mm.TimeSkips);

    // Production, which reads them all.
    Add(mm.AllP);
    for (Particle particle : EveryParticle)
        Add(mm.Producers[particle], particle, widgets.Producers[particle], tuning::ProducerOf(particle));
    Add(mm.MarketMan, widgets.Market, tuning::EnergyMarket());
    Add(mm.BB, widgets.Bulk);
    Add(mm.PartMan, widgets.Particles, tuning::ParticleUnlockCosts());
    AutomationWidgets automation = widgets.Automation;
    automation.QuickMenuOpeners = {widgets.Main.Automations.Open,
                                   widgets.Player.PlayerMenu.LinkTo(Menu::Automation).Open};
    Add(mm.Auto, automation, tuning::Automations());

    // Menus, records and display.
    Add(mm.Main, widgets.Main);
    Add(mm.MN, widgets.Navigator);
    Add(mm.BMH, widgets.Bar);
    Add(mm.UMU, widgets.Upgrades, tuning::MenuUnlockCosts());
    Add(mm.SettingsList, widgets.Settings);
    Add(mm.Slots, widgets.Slots);
    Add(mm.Transfer, widgets.Transfer);
    Add(mm.CUST, widgets.Custom);
    Add(mm.Options, widgets.Options);
    Add(mm.Holds, widgets.Holds);
    Add(mm.Ring, widgets.Ring);
    Add(mm.PopUps, widgets.PopUps);
    Add(mm.Stats, widgets.Statistics);
    Add(mm.CBs, widgets.Badges);
    Add(mm.Log, widgets.Logbook);
    Add(mm.TUT, widgets.Tutorial);
    Add(mm.NPC);
    Add(mm.monologueInOptionsMenu, widgets.SettingsTip);
    Add(mm.Changelog, widgets.Changelog);
    Add(mm.Faq, widgets.Faq);
    Add(mm.SingularityFaq, widgets.SingularityFaq);
    Add(mm.RM, widgets.Effects, tuning::JunoVisuals());
    Add(mm.BS, widgets.Battery, tuning::Display);
    Add(mm.Visuals, widgets.Visuals);
    Add(mm.Ultra, widgets.Ultra);
    Add(mm.Orbit, OrbitWidgets{widgets.StagePad, widgets.Camera.OrbitPad});
    Add(mm.Cam, widgets.Camera);
    Add(mm.BackendLeaderboard);
    Add(mm.IAU);

    // Start-up and the clock, once all else stands.
    Add(mm.SGS, widgets.Start);
    Add(mm.Event);
    Add(mm.TH, widgets.Clock);
}

}  // namespace orvak
