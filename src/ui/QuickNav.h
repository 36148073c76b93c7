#pragma once

#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

struct QuickNavWidgets {
    struct Side {
        Button* Step = nullptr;
        Label* Title = nullptr;
        Image* Icon = nullptr;
        Node* Lock = nullptr;
        Label* LockedTitle = nullptr;
    };
    struct Bar {
        Node* Place = nullptr;
        Node* Buttons = nullptr;
        Side Left, Right;
    };
    std::vector<Bar> Bars;
};

// "nav", for the foot of a facility's menu. Each has its own, which finds out where it leads when it is shown.
View QuickNavBar(QuickNavWidgets& widgets);

// Steps from the open facility to its neighbours, round a ring. It comes with singularity item 4.
class QuickNav : public Manager {
public:
    QuickNav(MM& mm, const QuickNavWidgets& widgets) : Manager(mm), widgets(widgets) {}

private:
    void Start() override;
    std::optional<int> OpenFacility() const;
    void Step(int by);
    void Show(const QuickNavWidgets::Bar& bar) const;

    const QuickNavWidgets widgets;
};

}  // namespace orvak
