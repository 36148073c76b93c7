/*
 * Opens and folds the FAQ's three sections and picks which particle entries show. The folds'
 * toggle events lead to the Open and Close methods, and closing the menu folds everything again.
 */
#include "records/FAQ.h"

#include "ui/MenuNavigator.h"

namespace orvak {

FAQ::FAQ(MM& mm, const FAQWidgets& widgets) : Manager(mm), widgets(widgets) {
    widgets.FAQBox->OnToggled += [this](bool open) { open ? OpenFAQ() : CloseFAQ(); };
    widgets.ParticlesBox->OnToggled += [this](bool open) { open ? OpenParticles() : CloseParticles(); };
    widgets.MarketBox->OnToggled += [this](bool open) { open ? OpenMarket() : CloseMarket(); };
}

void FAQ::Start() {
    // The handlers above keep this object's address, so it must live as long as the folds can be
    // toggled.
    mm.MN->Opens(*widgets.SingularityLink, Menu::SingularityFAQ);
    CloseEverything();
    mm.MN->Attach(Menu::FAQ, {.Widgets = widgets.Panel, .Closed = [this] { CloseEverything(); }});
}

// Only what the player has met is explained: the rest would be spoilers, and Alpha is there from the start.
void FAQ::OpenParticles() {
    widgets.ParticlesBox->SetOpen(true);
    // Entry 2, say, shows if the third of EveryParticle is unlocked.
    for (std::size_t entry = 0; entry < widgets.ParticleBoxes.size(); ++entry)
        widgets.ParticleBoxes[entry]->SetActive(entry == 0 || mm.Unlocked[EveryParticle[entry]]);
}

void FAQ::CloseParticles() {
    widgets.ParticlesBox->SetOpen(false);
    for (Node* entry : widgets.ParticleBoxes) entry->Hide();
}

void FAQ::CloseEverything() {
    CloseFAQ();
    CloseParticles();
    CloseMarket();
}

}  // namespace orvak
