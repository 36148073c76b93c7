#pragma once

#include "core/Particle.h"
#include "gcorp/GCorpTuning.h"
#include "kit/Panels.h"

namespace orvak {

struct ModuleWidgets {
    Node* Box = nullptr;  // its whole entry, which hide-maxed takes away
    Label* Bonus = nullptr;
    Label* Level = nullptr;  // "LVL 3 / 10"
    SolidButton* Buy = nullptr;
    Node* Maxed = nullptr;
};

struct ModulesWidgets {
    PanelWidgets Panel;
    Label* GPoints = nullptr;
    Toggle* HideMaxed = nullptr;
    PerModule<ModuleWidgets> Modules;
    PerParticle<Node*> Kept{};  // module 18's marks: the kinds that a reset leaves
};

// "modules", with "modules/module-00" .. "modules/module-20" (each with "buy") and "modules/hide-maxed".
View ModulesScreen(ModulesWidgets& widgets);

// The modules' names, for the menu and the summary.
std::string_view ModuleTitle(int module);

}  // namespace orvak
