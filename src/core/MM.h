#pragma once

#include "core/Converter.h"
#include "core/Hooks.h"
#include "core/Recomputed.h"
#include "core/StepMemo.h"
#include "core/state/GameState.h"

namespace orvak {

class Scene;

// One running game as its managers see it: everything it remembers, and the way to every other manager. The pointers
// are all set before any manager starts.
struct MM : GameState {
    explicit MM(Scene& scene) : MainScene(scene) {}
    MM(const MM&) = delete;
    MM& operator=(const MM&) = delete;

    // The state alone, to copy it or to replace it whole.
    GameState& State() { return *this; }

    Scene& MainScene;
    Converter Numbers{NumbersSci};

    // What the features hook into: the load, the recomputation, the clock's periodic work, resets, closing.
    Broadcasts Hooks;
    // The recomputation's step that is running, for the figures it reads many times a step (core/StepMemo.h).
    RecomputeStep Step;
    // What the recomputation writes in the managers, so that a copy of it can be kept beside a copy of the state.
    Recomputed Computed;

    // Shared services.
    class GeneralFunctionManager* GFM = nullptr;
    class MaxBuyCircle* MBC = nullptr;

    // The clock, start-up and saving.
    class TickHandler* TH = nullptr;
    class StartGameSetter* SGS = nullptr;
    class OfflineIncome* OI = nullptr;
    class EventHandler* Event = nullptr;
    class SaveSystem* SS = nullptr;
    class SaveSlots* Slots = nullptr;
    class ImportExport* Transfer = nullptr;

    // Particles and the market.
    PerParticle<class Producer*> Producers;
    class AllParticles* AllP = nullptr;
    class Market* MarketMan = nullptr;
    class ParticleManager* PartMan = nullptr;
    class BulkBuy* BB = nullptr;
    class BuyLines* Lines = nullptr;

    // Menus and options.
    class MainScreen* Main = nullptr;
    class MenuNavigator* MN = nullptr;
    class BottomMenuHandler* BMH = nullptr;
    class UpgradeMenuUnlocker* UMU = nullptr;
    class ButtonRecoloring* BR = nullptr;
    class SettingsMenu* SettingsList = nullptr;
    class Customization* CUST = nullptr;
    class OptionsMenu* Options = nullptr;
    class Shortcuts* Holds = nullptr;
    class QuickNav* Ring = nullptr;
    class FirstRunPopUps* PopUps = nullptr;
    class PanelQueue* Panels = nullptr;

    // The player.
    class PlayerManager* PM = nullptr;
    class Achievements* ACH = nullptr;
    class TalentTrees* TT = nullptr;
    class LoadoutsHandler* Loadouts = nullptr;

    // The Simulation Reset and what Data Cubes buy.
    class ResetSimulation* RS = nullptr;
    class DCU* DCU = nullptr;
    class DCIM* DCIM = nullptr;
    class DCUInfinite* DCUI = nullptr;

    // Research and the facilities.
    class Research* Rsch = nullptr;
    class Laboratory* Lab = nullptr;
    class Archive* Archive = nullptr;
    class FenixInstitute* Inst = nullptr;
    class CoT* CoT = nullptr;
    class Egetuarium* Ege = nullptr;

    // The Gamma Corporation.
    class GCorp* GC = nullptr;
    class Companions* CU = nullptr;
    class Modules* Mods = nullptr;

    // The Singularity layer.
    class Singularity* Sing = nullptr;
    class PerksSingularity* PS = nullptr;
    class SCMilestones* SCM = nullptr;
    class SingularityDump* SD = nullptr;
    class SingularityItemHandler* SIHandler = nullptr;
    class ItemChecklist* SIChecklist = nullptr;  // a compact view of the items, which no control opens
    class RespecPopUpPanel* RPP = nullptr;

    // Expeditions and Ouroboros.
    class Corvus* CF = nullptr;
    class TiberiusColony* TC = nullptr;
    class OuroborosBase* OB = nullptr;
    class OuroborosLoopTech* OLT = nullptr;
    class OuroborosZagreus* OZ = nullptr;

    // Shops, bots and tasks.
    class CrystalShop* PU = nullptr;
    class TokenShop* TokenShop = nullptr;
    class AdManager* AdMan = nullptr;
    class DailyRewards* DR = nullptr;
    class TaskSelectorAndRewards* TSR = nullptr;
    class TimeSkips* TimeSkips = nullptr;

    // The hauler mine, in the token shop's growth tab.
    class HaulerMineBase* HaulerMine = nullptr;
    class HaulerMineMilestones* HaulerMilestones = nullptr;
    class HaulerMineNavigation* HaulerNav = nullptr;

    // Buying by itself.
    class HoldToBuy* holdToBuy = nullptr;
    class Automation* Auto = nullptr;

    // Records and help.
    class Statistics* Stats = nullptr;
    class QuendalBadges* CBs = nullptr;
    class Logbook* Log = nullptr;
    class TutorialHandler* TUT = nullptr;
    class NPCs* NPC = nullptr;
    class MonologueOptionsMenu* monologueInOptionsMenu = nullptr;
    class CreateChangelog* Changelog = nullptr;
    class FAQ* Faq = nullptr;
    class SnekFAQ* SingularityFaq = nullptr;

    // Effects and display.
    class VFXManager* RM = nullptr;
    class BatterySettings* BS = nullptr;
    class VisualsPanel* Visuals = nullptr;
    class UltraModes* Ultra = nullptr;
    class CameraOrbit* Orbit = nullptr;
    class KappaScene* Kappa = nullptr;
    class CameraMode* Cam = nullptr;

    // Online.
    class Authenticate* Auth = nullptr;
    class CloudServiceAccountPanel* CloudPanel = nullptr;
    class BackendCloud* Cloud = nullptr;
    class Bans* Bans = nullptr;
    class Leaderboards* BackendLeaderboard = nullptr;
    class PlayerProfilePanel* Profile = nullptr;
    class InAppUpdate* IAU = nullptr;

    // The seasonal events.
    class EventManager* EventMan = nullptr;
    class EventsGeneralFunctions* EGF = nullptr;
    class SceneManager_Events* EventSwitch = nullptr;
    class AtnasLogisticConsultancy* ALC = nullptr;  // the December present hunt
    class RewardLane* AtnasLanes = nullptr;         // and the reward lanes its presents move on

    // The cloud saves.
    class ConfirmSaveLoadPanel* SaveLoad = nullptr;
    class DataSlotHandler* CloudSlots = nullptr;
    class SaveDataPanel* SaveData = nullptr;
    class Backups* CloudBackups = nullptr;
};

}  // namespace orvak
