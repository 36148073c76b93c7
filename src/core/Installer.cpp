#include "core/Installer.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Node.h"

namespace orvak {

void Installer::BuildFirst(Node& root, std::span<const Layer> layers) {
    std::ranges::stable_sort(screens, {}, &PendingScreen::layer);
    for (PendingScreen& screen : screens)
        if (std::ranges::find(layers, screen.layer) != layers.end()) screen.built = &root.Add(screen.build());
}

void Installer::Finish(Node& root, std::vector<std::unique_ptr<Component>>& managers) {
    std::ranges::stable_sort(screens, {}, &PendingScreen::layer);
    // Each screen goes after the last one before it in drawing order, whether it was built first or just now.
    std::size_t at = 0;
    for (PendingScreen& screen : screens) {
        if (!screen.built) {
            screen.built = &root.Add(screen.build());
            root.Move(*screen.built, at);
        }
        at = screen.built->Index() + 1;
    }
    for (const auto& make : makers) managers.push_back(make(mm));
    screens.clear();
    makers.clear();
}

}  // namespace orvak
