#include "singularity/PerkTexts.h"

#include <fmt/format.h>

#include "core/MM.h"

namespace orvak {

PerkTexts PerkTooltipText(const MM& mm, Perk perk) {
    (void)mm;
    const PerkRow& row = RowOf(perk);
    PerkTexts texts;
    texts.Title = fmt::format("{} · {}", row.Code, PathOf(row.Path).Name);
    return texts;
}

}  // namespace orvak
