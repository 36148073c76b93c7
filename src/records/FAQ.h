#pragma once

#include <array>

#include "core/Manager.h"
#include "kit/Choices.h"
#include "kit/Panels.h"

namespace orvak {

struct FAQWidgets {
    PanelWidgets Panel;

    // The three sections, each folded away under its heading.
    Fold* FAQBox = nullptr;
    Fold* ParticlesBox = nullptr;
    Fold* MarketBox = nullptr;

    // An entry for each particle from Alpha to Ixion: Juno explains itself.
    static constexpr std::size_t Entries = 9;
    std::array<Node*, Entries> ParticleBoxes{};

    Button* SingularityLink = nullptr;  // to the Singularity's FAQ
};

View FAQScreen(FAQWidgets& widgets);

// The answers to what a new player asks: about the station, each particle they have, and the market.
class FAQ : public Manager {
public:
    FAQ(MM& mm, const FAQWidgets& widgets);

    void OpenFAQ() { widgets.FAQBox->SetOpen(true); }
    void CloseFAQ() { widgets.FAQBox->SetOpen(false); }
    void OpenParticles();
    void CloseParticles();
    void OpenMarket() { widgets.MarketBox->SetOpen(true); }
    void CloseMarket() { widgets.MarketBox->SetOpen(false); }
    void CloseEverything();

private:
    void Start() override;

    const FAQWidgets widgets;
};

}  // namespace orvak
