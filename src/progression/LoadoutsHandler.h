#pragma once

#include "core/Manager.h"
#include "progression/LoadoutWidgets.h"

namespace orvak {

// The player's presets of perks, talents and Zagreus nodes: three named slots of each kind, one of which may be chosen
// to be bought again after that tree's next respec.
class LoadoutsHandler : public Manager {
public:
    LoadoutsHandler(MM& mm, const LoadoutWidgets& widgets);

    // A new game, like a save from before loadouts, has no slot chosen; every slot holds at least a placeholder.
    void Initialize();

    void OpenLoadoutPanel();
    void ReturnButton();
    void SelectLoadout(LoadoutType type, int slot);             // a set slot: chosen, or no longer
    void SetLoadoutToCurrentPanel(LoadoutType type, int slot);  // asks for the name first
    void ApplyLoadoutButtonPress(LoadoutType type, int slot);

    // What the respecs call once the tree is cleared and its points given back. Each buys what the chosen slot holds,
    // in an order that gives every perk its way in, and then clears the choice.
    void ApplyPerkLoadout();
    void ApplyTalentLoadout();
    void ApplyZATLoadout();

private:
    void Start() override;

    void SetOrOverwritePerkLoadout(int slot);
    void SetOrOverwriteTalentLoadout(int slot);
    void SetOrOverwriteZATLoadout(int slot);
    void SetLoadoutBoxes(LoadoutType type);
    void SetNames();
    void SetLockedOverlays();
    void CheckApplyButtonAccess();
    bool IsSet(LoadoutType type, int slot) const;
    int& Current(LoadoutType type) const;

    const LoadoutWidgets widgets;
    LoadoutType askedType = LoadoutType::perks;
    int askedSlot = 0;
};

}  // namespace orvak
