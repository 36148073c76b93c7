/*
 * Gathers in one struct the widgets through which the managers reach their screens, and declares
 * the two functions that take it. Both take it by reference and not const, so what they write is
 * there for the caller afterwards. A part has to be filled before it is copied, since a copy made
 * earlier doesn't see later writes.
 */
#pragma once

#include "automation/Automation.h"
#include "automation/HoldToBuy.h"
#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "effects/BatterySettings.h"
#include "effects/UltraModes.h"
#include "effects/VFXManager.h"
#include "effects/VisualsPanel.h"
#include "facilities/ResearchWidgets.h"
#include "loop/CameraMode.h"
#include "loop/MainScreen.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "progression/AchievementWidgets.h"
#include "progression/PlayerWidgets.h"
#include "progression/TalentWidgets.h"
#include "records/Changelog.h"
#include "records/FAQ.h"
#include "records/Logbook.h"
#include "records/QuendalBadges.h"
#include "records/SnekFAQ.h"
#include "records/Statistics.h"
#include "records/TutorialHandler.h"
#include "reset/DCIM.h"
#include "reset/DCUWidgets.h"
#include "reset/ResetSimulation.h"
#include "save/ImportExport.h"
#include "save/SaveSlots.h"
#include "save/SaveSystem.h"
#include "ui/BottomMenuHandler.h"
#include "ui/Customization.h"
#include "ui/FirstRunPopUps.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"
#include "ui/SettingsMenu.h"
#include "ui/Shortcuts.h"
#include "ui/UpgradeMenuUnlocker.h"
#include "ui/options/OptionsMenu.h"

namespace orvak {

// What each manager writes to. The screens fill it in, and each manager keeps a copy of its share.
struct Widgets {
    LevelUpWidgets LevelUps;
    MaxBuyCircleWidgets MaxBuy;
    HoldToBuyWidgets Hold;
    AutomationWidgets Automation;
    BulkBuyWidgets Bulk;

    // Kept once per particle, where the other members are single.
    PerParticle<ProducerWidgets> Producers;
    MarketWidgets Market;
    ParticleManagerWidgets Particles;

    // The particle canvas gets this whole; the reset simulation and start screens take one member
    // each.
    EffectWidgets Effects;
    BatteryWidgets Battery;
    VisualsWidgets Visuals;
    UltraModeWidgets Ultra;
    CameraModeWidgets Camera;
    // Null until it is assigned, so it may be followed only after that.
    TouchPad* StagePad = nullptr;

    MainScreenWidgets Main;
    NavigatorWidgets Navigator;
    BottomMenuWidgets Bar;
    UpgradeSelectionWidgets Upgrades;
    CustomizationWidgets Custom;
    OptionsWidgets Options;
    ShortcutWidgets Holds;
    QuickNavWidgets Ring;
    PopUpWidgets PopUps;

    ClockWidgets Clock;
    TutorialWidgets Tutorial;
    StartWidgets Start;
    OfflineWidgets Offline;
    SaveWidgets Save;
    SaveSlotWidgets Slots;
    ImportExportWidgets Transfer;
    PanelWidgets Settings;
    // Null at first, like StagePad. SettingsScreen takes it as an argument of its own, beside
    // Settings.
    Label* SettingsTip = nullptr;
    ChangelogWidgets Changelog;
    FAQWidgets Faq;
    SnekFAQWidgets SingularityFaq;

    // Shared by several screens: the player menu, renaming and level-up each take a member, and
    // the talent and logbook screens take dots from its menu's links.
    PlayerWidgets Player;
    AchievementWidgets Achievements;
    TalentWidgets Talents;
    LogbookWidgets Logbook;
    QuendalBadgesWidgets Badges;
    StatisticsWidgets Statistics;

    ResetSimWidgets Reset;
    DCIMWidgets DCIM;
    DCUWidgets DataCubes;
    ResearchWidgets Research;
};

// Gets the whole struct, not one part, and Screens places its view right over the particle canvas.
View MainScreenView(Widgets& widgets);

// Every screen of the game, from the bottom layer to the top.
Views Screens(Widgets& widgets, MM& mm);

}  // namespace orvak
