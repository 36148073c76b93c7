/*
 * Owns the parts of the Kappa scene and joins the page's buttons to them. The parts don't know the
 * buttons' handlers; each click comes here and is passed on.
 */
#include "effects/kappa/KappaScene.h"

namespace orvak {

KappaScene::KappaScene(MM& mm, const KappaWidgets& widgets, const KappaTuning& tuning)
    : Manager(mm),
      widgets(widgets),
      farm(mm.MainScene, widgets, tuning),
      spawner(mm.MainScene, widgets),
      upgrades(mm.MainScene, widgets, tuning, mm.Numbers, spawner),
      swap(*widgets.kappaParticle, *widgets.particleCanvas),
      hand(mm.MainScene, widgets),
      gear(mm.MainScene, *widgets.Gear) {
    // The two need each other. Upgrades takes the spawner in its constructor, so the spawner must
    // be declared before it, and the pointer back can only be set once both exist.
    spawner.organismUpgrades = &upgrades;
    // The handlers hold this, so the scene must stay where it is for as long as the buttons can be
    // clicked.
    widgets.Panel.Close->OnClick += [this] { Close(); };
    widgets.Swap->OnClick += [this] { swap.EnableDisableKappa(); };
    widgets.Shoot->OnClick += [this] { farm.Shoot(); };
    widgets.convertButton->OnClick += [this] { farm.ConvertPlasm(); };
    widgets.Clone->OnClick += [this] { spawner.CloneOrganisms(); };
    widgets.mergeButton->OnClick += [this] { spawner.Merge(); };
}

void KappaScene::Open() {
    widgets.Panel.Panel->Show();
}

void KappaScene::Close() {
    widgets.Panel.Panel->Hide();
}

bool KappaScene::IsOpen() const {
    return widgets.Panel.Panel->IsActive();
}

}  // namespace orvak
