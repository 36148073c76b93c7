/*
 * Builds one row of the Cash board and fills it with text. ScoreboardRow binds the labels to the
 * struct's pointers, which start null, so the row must be built before NewScoreboardElementEnergy
 * writes through them.
 */
#include "online/ScoreboardElementEnergy.h"

#include "engine/Widgets.h"
#include "kit/Kit.h"

namespace orvak {

void ScoreboardElementEnergy::NewScoreboardElementEnergy(int _rank, std::string_view _username,
                                                         std::string_view AllTimeEnergy, std::string_view meta1,
                                                         std::string_view meta2) const {
    rankLevelText->SetText(std::to_string(_rank));
    usernameLevelText->SetText(_username);
    EnergyText->SetText(AllTimeEnergy);
    // meta1 is the level and meta2 the SE count: "12" and "3" give "Player Level: 12 / SE: 3".
    MetaText->SetText("Player Level: " + std::string(meta1) + " / SE: " + std::string(meta2));
}

View ScoreboardRow(std::string name, ScoreboardElementEnergy& row) {
    const View words = Column(
        {Strong().Named("name").Plain().Bind(row.usernameLevelText), Quiet().Named("meta").Plain().Bind(row.MetaText)});
    return Card({Row({Value().Named("rank").Ink(theme::Percentile).Bind(row.rankLevelText).Width(theme::Touch),
                      words.Grow(), Value().Named("cash").Plain().Ink(theme::Cash.Accent).Bind(row.EnergyText)})
                     .Gap(theme::Gap)})
        .Named(std::move(name));
}

}  // namespace orvak
