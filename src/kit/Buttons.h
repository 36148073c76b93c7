#pragma once

#include <string>
#include <string_view>

#include "kit/Basics.h"

namespace orvak {

// A button of one solid colour. Whatever it is tinted or recoloured to, the texts and icons in it stay readable.
class SolidButton : public Button {
public:
    SolidButton(Color color, float corner);

    // Its first text: the price, on a buy button.
    void SetCaption(std::string_view text);

    static View Make(std::string name, Color color, float corner, const Views& content);

private:
    Label* caption = nullptr;
};

// The main action of a screen.
View ActionButton(std::string name, std::string_view text, Color accent = theme::Accent);

// A price, with its currency's icon.
View BuyButton(std::string name, const Motif& currency, Color color);

// A short word in place of a price: "Claim", "Load".
View SmallButton(std::string name, std::string_view text, Color color = theme::Raised);

// Any other action.
View TextButton(std::string name, std::string_view text, std::string_view icon = {});
View IconButton(std::string name, std::string_view icon);
View PillButton(std::string name, Label*& text);

// A row or column of anything that can be tapped.
View Tappable(std::string name, Surface surface, const Views& content = {});

// Named "close"; it answers Escape and Back.
View CloseButton();

// Lies over its parent, keeps input from all of it and says what opens it.
View LockCover(std::string_view whatOpensIt);

// The same, with what opens it for sale: its content is a row that ends in the button.
View PriceCover(const Views& content);

// One place on the bottom bar. `Close` lies over `Open` while its panel shows, and `Lock` over both.
struct BarSlot {
    Node* Slot = nullptr;
    Button* Open = nullptr;
    Button* Close = nullptr;
    Button* Lock = nullptr;  // a tap on it asks what opens it
};
View BarButton(std::string name, std::string_view text, const Motif& motif, std::string_view whatOpensIt,
               BarSlot& slot);
// A lock as the bar's own, which a place may need beside it: its name, and what opens it, whose words its owner may
// change as they are met.
View LockFace(std::string name, std::string_view text, std::string_view whatOpensIt, Label** requirement);
View BottomBar(const Views& buttons);

}  // namespace orvak
