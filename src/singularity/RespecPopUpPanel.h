#pragma once

#include "core/Manager.h"
#include "singularity/SingularityWidgets.h"

namespace orvak {

// What the pop-up asks before: an event, a perk respec, or a Simulation Reset.
enum class RespecMode { SingularityEvent, PerkRespec, SimulationReset };
// The respecs that the pop-up's toggles ask for.
enum class RespecKind { Perks, Talents, ZAT };

View RespecPopUpScreen(RespecPopUpWidgets& widgets);

// The one pop-up in front of the three resets that can respec on the way. Showing it writes nothing: a toggle changes
// the standing choice only when the player presses it, and at once.
class RespecPopUpPanel : public Manager {
public:
    RespecPopUpPanel(MM& mm, const RespecPopUpWidgets& widgets);

    void OpenSEPopUpPanel(RespecMode mode);
    void Close(RespecMode mode);  // if it is open in that mode, as its menu closes
    void OnRespecTogglePress(RespecKind kind, bool on);
    void SetLoadoutActiveTexts();
    void SetRespecTexts();

private:
    void Start() override;
    void Confirm(RespecMode mode);

    const RespecPopUpWidgets widgets;
    RespecMode shown = RespecMode::SingularityEvent;
};

}  // namespace orvak
