#include "effects/Install.h"

#include "core/Installer.h"
#include "effects/kappa/KappaScene.h"

namespace orvak {

// A screen among the menus that no control opens, and its manager; it hooks into no broadcast, for nothing of it is
// loaded, saved or reset.
void InstallKappaScene(Installer& in, const KappaTuning& tuning) {
    KappaWidgets& widgets = in.Widgets<KappaWidgets>();
    const int kinds = static_cast<int>(tuning.Kinds.size());
    in.Screen(Layer::Menus, [&widgets, kinds] { return KappaScreen(widgets, kinds); });
    in.Manager(in.mm.Kappa, std::cref(widgets), tuning);
}

}  // namespace orvak
