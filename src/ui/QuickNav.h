#pragma once

#include "core/Manager.h"
#include "ui/QuickNavBar.h"

namespace orvak {

// Steps from the open facility to its neighbours, round a ring. It comes with singularity item 4.
class QuickNav : public Manager {
public:
    QuickNav(MM& mm, const QuickNavWidgets& widgets) : Manager(mm), widgets(widgets) {}

    // A facility's menu that carries a bar of its own, in the place it chose, hands it over as it starts.
    void Attach(const QuickNavBarWidgets& bar);

private:
    void Start() override;
    std::optional<int> OpenFacility() const;
    void Step(int by);
    void Show(const QuickNavBarWidgets& bar) const;

    const QuickNavWidgets widgets;
};

}  // namespace orvak
