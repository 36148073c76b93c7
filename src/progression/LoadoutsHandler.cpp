/*
 * Stores what the player owns of perks, talents and the Zagreus tree in named slots, and buys a
 * chosen slot back later. A save button raises the question, applying it writes a snapshot and
 * marks the slot as set, and selecting a set slot makes it the current one of its kind. The Apply
 * methods buy through the managers of the trees instead of writing ownership themselves, then
 * clear the choice, so that it serves once. Slots and choices live in MM; the handler itself
 * remembers which slot the question is about.
 */
#include "progression/LoadoutsHandler.h"

#include "core/EnumText.h"
#include "ouroboros/OuroborosZagreus.h"
#include "progression/TalentTrees.h"
#include "singularity/PerksSingularity.h"
#include "singularity/RespecPopUpPanel.h"
#include "singularity/Singularity.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr LoadoutType Kinds[] = {LoadoutType::perks, LoadoutType::talents, LoadoutType::zatTree};

// The enum's value is the first index into widgets.Slots, which the screen fills with perks at 0,
// talents at 1 and Zagreus at 2. Reordering LoadoutType would connect the buttons to the wrong
// kind.
int IndexOf(LoadoutType type) {
    return static_cast<int>(type);
}

// Buys one perk after another; the same perk may come twice, once a perk of its other way in is owned.
void BuyEach(PerksSingularity& tree, const PerkLoadout& loadout, std::initializer_list<Perk> perks) {
    for (const Perk perk : perks) {
        const PerkRow& row = RowOf(perk);
        bool wanted = false;
        switch (row.Path) {
            case PerkPath::Red: wanted = loadout.redPerks[row.Number]; break;
            case PerkPath::Blue: wanted = loadout.bluePerks[row.Number]; break;
            case PerkPath::White: wanted = loadout.whitePerks[row.Number]; break;
            case PerkPath::Yellow: wanted = loadout.yellowPerks[row.Number]; break;
            case PerkPath::Lime: wanted = loadout.limePerks[row.Number]; break;
            // The purple path is saved under the name pinkPerks; the snapshot fills it from
            // Perk_P.
            case PerkPath::Purple: wanted = loadout.pinkPerks[row.Number]; break;
            case PerkPath::Orange: wanted = loadout.orangePerks[row.Number]; break;
            case PerkPath::Green: wanted = loadout.greenPerks[row.Number]; break;
            case PerkPath::Burgundy: wanted = loadout.burgundyPerks[row.Number]; break;
            case PerkPath::Teal: wanted = loadout.tealPerks[row.Number]; break;
        }
        // A refusal is ignored on purpose: the loop goes on, and a perk listed twice gets its
        // second try after the others.
        if (wanted) (void)tree.Purchase(perk);
    }
}

}  // namespace

LoadoutsHandler::LoadoutsHandler(MM& mm, const LoadoutWidgets& widgets) : Manager(mm), widgets(widgets) {
    for (const LoadoutType type : Kinds) {
        for (int slot = 0; slot < LoadoutSlots; ++slot) {
            const LoadoutSlotWidgets& row = widgets.Slots[IndexOf(type)][slot];
            // The type and slot are captured by value, so each button keeps its own pair after the
            // loops have moved on.
            row.Select->OnClick += [this, type, slot] { SelectLoadout(type, slot); };
            row.Save->OnClick += [this, type, slot] { SetLoadoutToCurrentPanel(type, slot); };
        }
    }
    widgets.Close->OnClick += [this] { ReturnButton(); };
    widgets.Back->OnClick += [this] { ReturnButton(); };
    // The asked type and slot are read at the press, not here, so the one button serves whichever
    // slot the question was last raised for.
    widgets.Apply->OnClick += [this] { ApplyLoadoutButtonPress(askedType, askedSlot); };
    widgets.Name->OnEdited += [this] { CheckApplyButtonAccess(); };
    // Either opener may be null, and the panel then opens from the other alone.
    for (Button* opener : {widgets.FromTalents, widgets.FromPerks})
        if (opener) opener->OnClick += [this] { OpenLoadoutPanel(); };
}

void LoadoutsHandler::Start() {
    for (Button* opener : {widgets.FromTalents, widgets.FromPerks})
        if (opener) mm.MN->Leads(*opener, *widgets.Panel);
    mm.MN->HideOnLoad(*widgets.Panel);
    mm.MN->HideOnLoad(*widgets.Confirm);
}

// Runs at each opening of the panel but changes only what is still lacking. Afterwards each slot
// of each kind holds a loadout, which SetNames relies on when it reads them without a check. A
// slot filled here holds what is owned now, yet it isn't marked as set, so it reads "UNUSED" and
// can't be selected.
void LoadoutsHandler::Initialize() {
    // The flag lets this happen once for a game; without it, each opening of the panel would wipe
    // the player's choices.
    if (!mm.oneTimeSetCurrentLoadouts) {
        mm.currentPerkLoadout = mm.currentTalentLoadout = mm.currentZATLoadout = NoLoadout;
        mm.oneTimeSetCurrentLoadouts = true;
    }
    for (int slot = 0; slot < LoadoutSlots; ++slot) {
        if (!mm.perkLoadouts[slot]) SetOrOverwritePerkLoadout(slot);
        if (!mm.talentsLoadouts[slot]) SetOrOverwriteTalentLoadout(slot);
        if (!mm.zatLoadouts[slot]) SetOrOverwriteZATLoadout(slot);
    }
}

// Snapshots of what is owned now, under the name typed; a slot keeps whether it was set.
void LoadoutsHandler::SetOrOverwritePerkLoadout(int slot) {
    PerkLoadout loadout;
    loadout.loadoutName = widgets.Name->Text();
    // The old slot's flag has to be read before the assignment at the end replaces the slot. An
    // empty slot counts as not set.
    loadout.loadoutIsSet = mm.perkLoadouts[slot] && mm.perkLoadouts[slot]->loadoutIsSet;
    // Perks are numbered from 1. White has ten where the other paths have seven, hence its own
    // loop.
    for (int perk = 1; perk <= 7; ++perk) {
        loadout.redPerks[perk] = mm.Perk_R[perk];
        loadout.bluePerks[perk] = mm.Perk_B[perk];
        loadout.yellowPerks[perk] = mm.Perk_Y[perk];
        loadout.limePerks[perk] = mm.Perk_L[perk];
        loadout.pinkPerks[perk] = mm.Perk_P[perk];
        loadout.orangePerks[perk] = mm.Perk_O[perk];
        loadout.greenPerks[perk] = mm.Perk_G[perk];
        loadout.burgundyPerks[perk] = mm.Perk_Bu[perk];
        loadout.tealPerks[perk] = mm.Perk_T[perk];
    }
    for (int perk = 1; perk <= 10; ++perk) loadout.whitePerks[perk] = mm.Perk_W[perk];
    // The levels are numbered white, red, blue, yellow, and ApplyPerkLoadout pairs them with INF1
    // to INF4 in that same order. Changing one side alone would buy the wrong colour's levels.
    loadout.whiteInfLevel = mm.InfPLvl[1];
    loadout.redInfLevel = mm.InfPLvl[2];
    loadout.blueInfLevel = mm.InfPLvl[3];
    loadout.yellowInfLevel = mm.InfPLvl[4];
    loadout.whiteAttachment = mm.WIA;
    loadout.redAttachment = mm.RIA;
    loadout.blueAttachment = mm.BIA;
    loadout.yellowAttachment = mm.YIA;
    mm.perkLoadouts[slot] = loadout;
}

void LoadoutsHandler::SetOrOverwriteTalentLoadout(int slot) {
    TalentLoadout loadout;
    loadout.loadoutName = widgets.Name->Text();
    loadout.loadoutIsSet = mm.talentsLoadouts[slot] && mm.talentsLoadouts[slot]->loadoutIsSet;
    // The levels of both trees are copied whole, so one talent loadout always covers the two
    // together.
    loadout.PPLevels = mm.PPLVL;
    loadout.ICLevels = mm.ICLVL;
    mm.talentsLoadouts[slot] = loadout;
}

void LoadoutsHandler::SetOrOverwriteZATLoadout(int slot) {
    ZATLoadout loadout;
    loadout.loadoutName = widgets.Name->Text();
    loadout.loadoutIsSet = mm.zatLoadouts[slot] && mm.zatLoadouts[slot]->loadoutIsSet;
    loadout.zatLevels = mm.ZATLevel;
    mm.zatLoadouts[slot] = loadout;
}

// The panel.

void LoadoutsHandler::OpenLoadoutPanel() {
    widgets.Panel->Show();
    // This must come before the names are set, because it fills the empty slots that SetNames
    // dereferences. ReturnButton calls the whole method again to redraw the panel after the
    // question.
    Initialize();
    for (const LoadoutType type : Kinds) SetLoadoutBoxes(type);
    SetNames();
    SetLockedOverlays();
}

void LoadoutsHandler::SetLoadoutBoxes(LoadoutType type) {
    const int selected = Current(type);
    for (int slot = 0; slot < LoadoutSlots; ++slot) {
        const LoadoutSlotWidgets& row = widgets.Slots[IndexOf(type)][slot];
        // When nothing is chosen, the current value is NoLoadout, which matches no slot, and no
        // row is marked.
        row.Selected->SetActive(slot == selected);
        row.NotSet->SetActive(!IsSet(type, slot));
    }
}

void LoadoutsHandler::SetNames() {
    for (const LoadoutType type : Kinds) {
        for (int slot = 0; slot < LoadoutSlots; ++slot) {
            const std::string* name = nullptr;
            switch (type) {
                case LoadoutType::perks: name = &mm.perkLoadouts[slot]->loadoutName; break;
                case LoadoutType::talents: name = &mm.talentsLoadouts[slot]->loadoutName; break;
                case LoadoutType::zatTree: name = &mm.zatLoadouts[slot]->loadoutName; break;
            }
            // The stored name of a slot that isn't set is passed over, since Initialize may have
            // filled that slot without the player asking.
            widgets.Slots[IndexOf(type)][slot].Name->SetText(IsSet(type, slot) ? *name : "UNUSED");
        }
    }
}

void LoadoutsHandler::SetLockedOverlays() {
    widgets.TalentLocked->SetActive(!mm.TalentsP);
    widgets.ZATLocked->SetActive(!mm.ZagreusUnlocked);
}

void LoadoutsHandler::SelectLoadout(LoadoutType type, int slot) {
    if (!IsSet(type, slot)) return;
    int& current = Current(type);
    // Pressing the chosen slot again drops the choice: with slot 1 current, a press on 1 gives
    // NoLoadout, and a press on 2 gives 2. There is one value for each kind, so two slots of a
    // kind can't be chosen at once.
    current = current == slot ? NoLoadout : slot;
    SetLoadoutBoxes(type);
}

void LoadoutsHandler::SetLoadoutToCurrentPanel(LoadoutType type, int slot) {
    constexpr const char* Kind[] = {"perks", "talents", "zatTree"};
    widgets.Confirm->Show();
    widgets.Question->SetText(std::string(slot == NoLoadout
                                              ? "ARE YOU SURE YOU WANT TO SET YOUR LOADOUT WITH YOUR CURRENT SELECTED "
                                              : "ARE YOU SURE YOU WANT TO OVERWRITE YOUR LOADOUT WITH YOUR CURRENT "
                                                "SELECTED ")
                              + FormatEnumString(Kind[IndexOf(type)]) + "?");
    widgets.Name->SetText("");
    // The Apply button takes these two as its target, so they must be set whenever the question is
    // raised.
    askedType = type;
    askedSlot = slot;
    // Called directly, so that SAVE starts out disabled with the name just cleared, whether or not
    // SetText counts as an edit.
    CheckApplyButtonAccess();
}

// A loadout needs a name.
void LoadoutsHandler::CheckApplyButtonAccess() {
    widgets.Apply->SetInteractable(!widgets.Name->Text().empty());
}

void LoadoutsHandler::ApplyLoadoutButtonPress(LoadoutType type, int slot) {
    // A slot out of range writes nothing, but the question still closes.
    if (slot >= 0 && slot < LoadoutSlots) {
        switch (type) {
            case LoadoutType::perks:
                // The snapshot comes first and the flag after it, in all three cases. The snapshot
                // copies the slot's old flag, which is false at a first save, and it also makes
                // sure that the slot holds a loadout to mark. The choice isn't touched: if this
                // slot is the current one, its new content is what will be bought.
                SetOrOverwritePerkLoadout(slot);
                mm.perkLoadouts[slot]->loadoutIsSet = true;
                break;
            case LoadoutType::talents:
                SetOrOverwriteTalentLoadout(slot);
                mm.talentsLoadouts[slot]->loadoutIsSet = true;
                break;
            case LoadoutType::zatTree:
                SetOrOverwriteZATLoadout(slot);
                mm.zatLoadouts[slot]->loadoutIsSet = true;
                break;
        }
    }
    ReturnButton();
}

// Serves both Close and Back, and ends a save as well. While the question is up it closes just
// that and refreshes the panel, so a new name shows at once; otherwise it closes the panel.
void LoadoutsHandler::ReturnButton() {
    if (widgets.Confirm->IsActive()) {
        widgets.Confirm->SetActive(false);
        OpenLoadoutPanel();
    } else {
        widgets.Panel->SetActive(false);
    }
    mm.RPP->SetLoadoutActiveTexts();
    mm.RPP->SetRespecTexts();
}

bool LoadoutsHandler::IsSet(LoadoutType type, int slot) const {
    // The range check comes before any indexing, so callers can pass the current choice as it is,
    // NoLoadout or a damaged save's number included. Both give false.
    if (slot < 0 || slot >= LoadoutSlots) return false;
    switch (type) {
        case LoadoutType::perks: return mm.perkLoadouts[slot] && mm.perkLoadouts[slot]->loadoutIsSet;
        case LoadoutType::talents: return mm.talentsLoadouts[slot] && mm.talentsLoadouts[slot]->loadoutIsSet;
        case LoadoutType::zatTree: return mm.zatLoadouts[slot] && mm.zatLoadouts[slot]->loadoutIsSet;
    }
    return false;
}

// Returns a reference into MM, through which SelectLoadout changes the choice. Perks leave the
// switch and use the last return, so that each path has a variable to refer to.
int& LoadoutsHandler::Current(LoadoutType type) const {
    switch (type) {
        case LoadoutType::talents: return mm.currentTalentLoadout;
        case LoadoutType::zatTree: return mm.currentZATLoadout;
        case LoadoutType::perks: break;
    }
    return mm.currentPerkLoadout;
}

// Applying.

void LoadoutsHandler::ApplyPerkLoadout() {
    const int slot = mm.currentPerkLoadout;
    if (!IsSet(LoadoutType::perks, slot)) return;
    // A copy, so that the list being bought stays the same while purchases change the game's
    // state.
    const PerkLoadout loadout = *mm.perkLoadouts[slot];
    PerksSingularity& tree = *mm.PS;
    using enum Perk;
    BuyEach(tree, loadout, {R1, R2, R3, R4, R5, R6, R7, B1, B2, B3, B4, B5, B6, B7});
    BuyEach(tree, loadout, {W1, W2, W3, W4, W5, W6, W7, W8, W9, W10});
    // Y4 and Y5 come round again after Y6 and Y7. If Y4 is refused at its first turn for want of a
    // neighbour and Y7 is then bought, the second try can succeed.
    BuyEach(tree, loadout, {Y1, Y2, Y3, Y4, Y5, Y6, Y7, Y4, Y5});
    BuyEach(tree, loadout, {L1, L2, L3, L5, L4, L6, L7});
    BuyEach(tree, loadout, {P1, P2, P3, P4, P5, P6, P7, O1, O2, O3, O4, O5, O6, O7});
    // The second round goes backwards, so a G6 bought in it is already owned when G5 is tried.
    BuyEach(tree, loadout, {G1, G2, G3, G4, G5, G6, G7, G6, G5});
    BuyEach(tree, loadout, {Bu1, Bu2, Bu3, Bu4, Bu5, Bu6, Bu7});
    BuyEach(tree, loadout, {T1, T2, T3, T4, T5, T6, T7, T5, T6});
    // A damaged save's count could run for ever: each stops at its first refusal, which would refuse the rest too.
    const std::pair<Perk, int> levels[] = {{INF1, loadout.whiteInfLevel},
                                           {INF2, loadout.redInfLevel},
                                           {INF3, loadout.blueInfLevel},
                                           {INF4, loadout.yellowInfLevel}};
    // The purchase is part of the loop's condition: with a count of 3 and a refusal at the second
    // try, one level is bought and the next perk follows. A count of zero or less buys nothing.
    for (const auto& [perk, count] : levels)
        for (int level = 0; level < count && tree.Purchase(perk); ++level) {
        }
    const std::pair<const Numbered<bool, 1, 3>*, Perk> attachments[] = {{&loadout.whiteAttachment, WIA1},
                                                                        {&loadout.redAttachment, RIA1},
                                                                        {&loadout.blueAttachment, BIA1},
                                                                        {&loadout.yellowAttachment, YIA1}};
    // The tier is added to the first perk's value: for white, tier 3 gives WIA1 + 2. The three
    // attachments of a colour must therefore stay next to each other in Perk.
    for (const auto& [wanted, first] : attachments)
        for (int tier = 1; tier <= 3; ++tier)
            if ((*wanted)[tier]) (void)tree.Purchase(static_cast<Perk>(static_cast<int>(first) + tier - 1));
    // The choice is spent even if some purchases were refused, so the next respec buys nothing
    // until the player selects a slot again.
    mm.currentPerkLoadout = NoLoadout;
}

void LoadoutsHandler::ApplyTalentLoadout() {
    const int slot = mm.currentTalentLoadout;
    if (!IsSet(LoadoutType::talents, slot)) return;
    const TalentLoadout loadout = *mm.talentsLoadouts[slot];
    for (const Tree tree : {Tree::PP, Tree::IC}) {
        for (const Talent& talent : TalentTable[tree]) {
            // A reference to the live level, not a copy, so the loop below can see whether a
            // purchase went through.
            int& level = (tree == Tree::PP ? mm.PPLVL : mm.ICLVL)[talent.Number];
            const int wanted = (tree == Tree::PP ? loadout.PPLevels : loadout.ICLevels)[talent.Number];
            // Buys one level at a time and stops when the level no longer moves: if 5 are wanted
            // and the points pay for 3, the fourth try changes nothing and the next talent
            // follows. The loop counts purchases, not the level reached, so it ends at the saved
            // level only if the talent starts from zero.
            for (int bought = 0; bought < wanted; ++bought) {
                const int before = level;
                mm.TT->Buy(talent, 1);
                if (level == before) break;
            }
        }
    }
    mm.currentTalentLoadout = NoLoadout;
}

void LoadoutsHandler::ApplyZATLoadout() {
    const int slot = mm.currentZATLoadout;
    if (!IsSet(LoadoutType::zatTree, slot)) return;
    const ZATLoadout loadout = *mm.zatLoadouts[slot];
    // Nodes run from 0 to 16, both included, and are bought in that order. A refusal ends that
    // node's levels and moves on to the next node.
    for (int node = 0; node <= 16; ++node)
        for (int level = 0; level < loadout.zatLevels[node] && mm.OZ->BuyZAT(node); ++level) {
        }
    mm.currentZATLoadout = NoLoadout;
}

}  // namespace orvak
