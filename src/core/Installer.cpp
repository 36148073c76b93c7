#include "core/Installer.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Node.h"

namespace orvak {

void Installer::Finish(Node& root, std::vector<std::unique_ptr<Component>>& managers) {
    std::ranges::stable_sort(screens, {}, &PendingScreen::layer);
    for (const PendingScreen& screen : screens) root.Add(screen.build());
    for (const auto& make : makers) managers.push_back(make(mm));
    screens.clear();
    makers.clear();
}

}  // namespace orvak
