#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "engine/Widgets.h"

namespace orvak {

// The line of the scientist's that the settings menu shows.
struct SettingsTipWidgets {
    Label* Tip = nullptr;
};

// The Fact Man's tips, one of which the settings menu shows each time it opens.
class MonologueOptionsMenu : public Manager {
public:
    // A tip, and whether it may be shown now. The condition is worked out when the list is made.
    struct Monologue {
        std::string text;
        bool requirement = false;
    };

    MonologueOptionsMenu(MM& mm, Label* monologueText) : Manager(mm), monologueText(monologueText) {}

    // Makes the list afresh and shows one of the tips that may be shown, each as likely as the next.
    void Initialize();

    const std::vector<Monologue>& allClasses() const { return tips; }
    const std::vector<std::string>& availableStrings() const { return available; }

private:
    void InitializeClasses();
    void InitializeAvailableStrings();
    void SetRandomMonologueText();

    Label* monologueText;
    std::vector<Monologue> tips;
    std::vector<std::string> available;
};

}  // namespace orvak
