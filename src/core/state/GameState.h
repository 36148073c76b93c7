/*
 * Joins the state of each feature into one object by inheritance, so code reaches a field straight
 * through the game state, while a function that needs one feature can take just that base. Field
 * names must therefore be unique across the bases: the same name in two of them makes plain access
 * ambiguous. Resets work on a whole base at a time, so which struct a field sits in decides what
 * is cleared with it. Equality covers unsaved fields too, such as `timeInMainScene`, so two states
 * that differ only there are unequal.
 */
#pragma once

#include "core/state/AchievementState.h"
#include "core/state/AutomationState.h"
#include "core/state/BotState.h"
#include "core/state/ClockState.h"
#include "core/state/CrystalShopState.h"
#include "core/state/DailyRewardState.h"
#include "core/state/DayClockState.h"
#include "core/state/DisplayState.h"
#include "core/state/ExpeditionState.h"
#include "core/state/FacilityState.h"
#include "core/state/FixUpState.h"
#include "core/state/GCorpState.h"
#include "core/state/HaulerMineState.h"
#include "core/state/InfinityState.h"
#include "core/state/LoadoutState.h"
#include "core/state/LogbookState.h"
#include "core/state/MarketState.h"
#include "core/state/MenuUnlockState.h"
#include "core/state/OnlineState.h"
#include "core/state/OptionState.h"
#include "core/state/OuroborosState.h"
#include "core/state/ParticleState.h"
#include "core/state/PerkState.h"
#include "core/state/PlayerState.h"
#include "core/state/PresentHuntState.h"
#include "core/state/ResearchState.h"
#include "core/state/ResetState.h"
#include "core/state/SaveFileState.h"
#include "core/state/SingularityState.h"
#include "core/state/StatisticsState.h"
#include "core/state/SummerEventState.h"
#include "core/state/TalentState.h"
#include "core/state/TaskState.h"
#include "core/state/TokenShopState.h"
#include "core/state/TutorialState.h"

namespace orvak {

// Everything the game remembers, as one plain value. Every field is saved unless its comment says otherwise; a new
// field needs a row in save/ (docs/save-format.md).
struct GameState : ClockState,
                   SaveFileState,
                   FixUpState,
                   ParticleState,
                   MarketState,
                   MenuUnlockState,
                   MenuUnlockAllTimeState,
                   OptionState,
                   DisplayState,
                   PlayerState,
                   TalentState,
                   LoadoutState,
                   AchievementState,
                   ResetState,
                   DataCubeState,
                   InfinityLevelState,
                   InfinityMenuState,
                   ResearchState,
                   FacilityState,
                   GCorpState,
                   PerkState,
                   SingularityState,
                   CorvusState,
                   TiberiusState,
                   OuroborosState,
                   CrystalUpgradeState,
                   CrystalShopState,
                   TokenUpgradeState,
                   TokenShopState,
                   BotState,
                   DailyRewardState,
                   DayClockState,
                   TaskState,
                   TaskShopState,
                   HaulerMineState,
                   AutomationState,
                   AutomationLineState,
                   StatisticsState,
                   BadgeState,
                   TutorialState,
                   LogbookState,
                   OnlineState,
                   PresentHuntState,
                   SummerEventState {  // not saved yet
    // Puts one feature's fields back to those of a new game: `mm.Clear<FacilityState>()`.
    template <class Feature>
    void Clear() {
        // Assigns through a reference to the one base, so the other bases keep their values:
        // clearing `CrystalUpgradeState` drops the bought levels but leaves `Premium`, which is in
        // `CrystalShopState`. The fresh value comes from the member initializers, not from zeroes:
        // `TierOpenState_DCUI_ES_Lab` goes back to true. What is set up after construction is lost
        // as well: clearing `LoadoutState` leaves `currentPerkLoadout` at 0, the first slot,
        // rather than `NoLoadout` (-1), with `oneTimeSetCurrentLoadouts` false again.
        static_cast<Feature&>(*this) = Feature{};
    }

    bool operator==(const GameState&) const;
};

}  // namespace orvak
