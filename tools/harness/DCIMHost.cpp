/*
 * Shows the "dcim" page inside a menu built for it, moving the page there on the first call and
 * only showing it again on later ones.
 */
#include "harness/DCIMHost.h"

#include "kit/Kit.h"

namespace orvak {

void OpenDCIMPage(TestGame& game) {
    Node& page = game.Find("dcim");
    if (page.Parent()->Name != "tab") {
        // Removal may drop the parent's hold on the page, so this pointer keeps the reference
        // valid until the new tab takes it.
        const std::shared_ptr<Node> kept = page.shared_from_this();
        page.Parent()->Remove(page);

        PanelWidgets widgets;
        Label* amount = nullptr;
        const View host = FullMenu("dcim-host",
                                   {.Title = "DATA CUBES",
                                    .Header = {AmountChip("Data Cubes", theme::DataCubes, amount)},
                                    .Body = {Column({}).Named("tab").Grow()}},
                                   widgets);
        amount->SetText(game.mm.Numbers.NumberToString(game.mm.DC_Amt, TwoDecimals));
        host.As().Find("tab")->Add(kept);
        game.scene.Root().Add(host.As().shared_from_this());
        widgets.Panel->Show();
    }
    page.Show();
    game.Frame();
}

}  // namespace orvak
