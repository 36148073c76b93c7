#include "automation/HoldToBuy.h"
#include "kit/Kit.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "particles/Producer.h"

namespace orvak {

View ParticleSheet(Particle particle, ProducerWidgets&, BulkBuyWidgets&) {
    std::string name(ParticleName[particle]);
    name[0] = static_cast<char>('a' + IndexOf(particle));
    return Sheet(name, ParticleName[particle], theme::Particles[IndexOf(particle)].Accent, {});
}

std::string_view StatTitle(Particle, int) {
    return "Spawn rate";
}

View MarketSheet(MarketWidgets&, BulkBuyWidgets&) {
    return Sheet("market", "MARKET", theme::Cash.Accent, {});
}

View SellButton(MarketWidgets& widgets) {
    return ActionButton("sell", "SELL ENERGY", theme::Cash.Accent).Bind(widgets.Sell);
}

View BulkAmountPill(BulkBuyWidgets& widgets) {
    BulkBuyWidgets::Pill& pill = widgets.Pills.emplace_back();
    return PillButton("bulk", pill.Amount).Bind(pill.Step);
}

View HoldIndicator(HoldToBuyWidgets& widgets) {
    return Column().Hidden().Bind(widgets.HoldToBuyAnimation);
}

}  // namespace orvak
