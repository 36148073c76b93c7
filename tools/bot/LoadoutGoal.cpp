#include <algorithm>

#include <fmt/format.h>

#include "Bot.h"
#include "engine/Widgets.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityDump.h"

namespace orvak {
namespace {

// The bot keeps its perks in the first slot, under this name.
constexpr int Slot = 0;
constexpr std::string_view SlotName = "Every perk";

bool Holds(const Numbered<bool, 1, 7>& kept, const Numbered<bool, 1, 12>& owned) {
    for (int perk = 1; perk <= 7; ++perk)
        if (kept[perk] != owned[perk]) return false;
    return true;
}

// Whether the slot, saved, holds every perk owned and nothing else, as saving it again would write it.
bool HoldsTheTree(const MM& mm, const std::optional<PerkLoadout>& slot) {
    if (!slot || !slot->loadoutIsSet) return false;
    const PerkLoadout& kept = *slot;
    for (int perk = 1; perk <= 10; ++perk)
        if (kept.whitePerks[perk] != mm.Perk_W[perk]) return false;
    return Holds(kept.redPerks, mm.Perk_R) && Holds(kept.bluePerks, mm.Perk_B) && Holds(kept.yellowPerks, mm.Perk_Y)
           && Holds(kept.limePerks, mm.Perk_L) && Holds(kept.pinkPerks, mm.Perk_P) && Holds(kept.orangePerks, mm.Perk_O)
           && Holds(kept.greenPerks, mm.Perk_G) && Holds(kept.burgundyPerks, mm.Perk_Bu)
           && Holds(kept.tealPerks, mm.Perk_T) && kept.whiteInfLevel == mm.InfPLvl[1]
           && kept.redInfLevel == mm.InfPLvl[2] && kept.blueInfLevel == mm.InfPLvl[3]
           && kept.yellowInfLevel == mm.InfPLvl[4] && kept.whiteAttachment == mm.WIA && kept.redAttachment == mm.RIA
           && kept.blueAttachment == mm.BIA && kept.yellowAttachment == mm.YIA;
}

}  // namespace

// The first loadout saved and chosen.
void Bot::NoticeLoadouts() {
    const MM& state = mm();
    const bool set = state.perkLoadouts[Slot] && state.perkLoadouts[Slot]->loadoutIsSet;
    if (!loadoutSaved && set) Print("loadout saved"), loadoutSaved = true;
    if (!loadoutChosen && set && state.currentPerkLoadout == Slot) Print("loadout chosen"), loadoutChosen = true;
}

// Once every prism is spent, the perks owned are saved into the bot's slot, and the slot chosen: only a respec buys a
// loadout again, and the choice is cleared once it has, so it is chosen again after each. The slot opens from the
// perk tree; its save asks for a name (LoadoutQuestion).
std::optional<Bot::Goal> Bot::LoadoutGoal() {
    const MM& state = mm();
    if (state.ChargedPrisms > 0 || state.PS->TotalPerksOwnedCounter < 1) return {};
    const std::string slot = fmt::format("loadouts/perks/slot-{}/", Slot + 1);
    const std::string target = !HoldsTheTree(state, state.perkLoadouts[Slot]) ? slot + "save"
                               : state.currentPerkLoadout != Slot             ? slot + std::to_string(Slot + 1)
                                                                              : std::string();
    if (target.empty() || GivenUp(target)) return {};
    // Through the tree, where the perks are; the talents' way may still be shut.
    Goal save = GoalOf(target);
    std::erase_if(save.Ways, [](const Routes::Route& way) {
        return std::ranges::find(way, std::string("perks/extras/loadouts")) == way.end();
    });
    return save;
}

// The question before the slot is written: its name is typed into the field, as a player types, and then saved.
std::optional<std::string> Bot::LoadoutQuestion() {
    const Node* question = session.Find("loadout-name");
    if (!question || !question->IsVisible()) return {};
    if (session.CanTap("loadout-name/apply")) return "loadout-name/apply";
    auto* name = dynamic_cast<TextField*>(session.Find("loadout-name/name"));
    if (!name || !name->Text().empty() || !session.GetInput().Type(*name, SlotName))
        return session.CanTap("loadout-name/cancel") ? std::optional<std::string>("loadout-name/cancel") : std::nullopt;
    return std::string();
}

// The bot respecs its perks at an event when its loadout, chosen, holds every perk it owns, and the dump holds cubes:
// the respec gives them back, to join the event's for the milestones, and the loadout buys the perks again at once.
// Otherwise a respec would only undo the perks. The event's pop-up holds the switch, which stays as it was left.
bool Bot::WantsRespec() const {
    const MM& state = mm();
    return state.currentPerkLoadout == Slot && HoldsTheTree(state, state.perkLoadouts[Slot])
           && state.SD->TotalSCDumped() > 0;
}

std::optional<std::string> Bot::RespecSwitch() {
    if (!session.CanTap("respec-popup/singularity") || !session.CanTap("respec-popup/perks")) return {};
    if (mm().respecPerks == WantsRespec()) return {};
    return "respec-popup/perks";
}

}  // namespace orvak
