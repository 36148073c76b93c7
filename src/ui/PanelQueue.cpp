#include "ui/PanelQueue.h"

#include <algorithm>

#include "engine/Scene.h"
#include "records/TutorialHandler.h"
#include "ui/MenuNavigator.h"

namespace orvak {

void PanelQueue::Open(OwnPanel which, Node& panel) {
    panels[Index(which)] = &panel;
    if (panel.IsActive()) return;
    waiting[Index(which)] = true;
    ShowNext();
}

void PanelQueue::Close(OwnPanel which) {
    waiting[Index(which)] = false;
    if (Node* panel = panels[Index(which)]) panel->Hide();
}

bool PanelQueue::IsDue(OwnPanel which) const {
    const Node* panel = panels[Index(which)];
    return waiting[Index(which)] || (panel && panel->IsActive());
}

bool PanelQueue::AnyStands() const {
    return std::ranges::any_of(panels, [](const Node* panel) { return panel && panel->IsActive(); });
}

// What waits comes up in the frame after the hands are free and the last panel closed: not at once, so that a panel's
// button can put up the one it leads to (the welcome's, its gains) before any other.
void PanelQueue::Frame(Seconds) {
    if (std::ranges::find(waiting, true) != waiting.end()) ShowNext();
}

void PanelQueue::ShowNext() {
    if (!scene.GetInput().HandsFree()) return;
    if (AnyStands() || (mm.TUT && mm.TUT->TutorialIsOpen())) return;
    for (std::size_t i = 0; i < OwnPanelCount; ++i) {
        if (!waiting[i]) continue;
        // The first in the order comes first: one that may not come yet holds up those after it.
        if (!MayShow(static_cast<OwnPanel>(i))) return;
        waiting[i] = false;
        panels[i]->Show();
        return;
    }
}

bool PanelQueue::MayShow(OwnPanel which) const {
    const bool answersAReturn = which == OwnPanel::Welcome || which == OwnPanel::OfflineGains;
    return answersAReturn || !mm.MN->fullScreenMenuIsOpen();
}

}  // namespace orvak
