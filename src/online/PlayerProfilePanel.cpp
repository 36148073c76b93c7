#include "online/PlayerProfilePanel.h"

#include "engine/Platform.h"
#include "engine/Widgets.h"
#include "kit/Theme.h"

namespace orvak {

PlayerProfilePanel::PlayerProfilePanel(MM& mm, const ProfileWidgets& widgets)
    : Manager(mm), percentColor(theme::Percentile), widgets(widgets) {
    widgets.LumacornLine->OnClick += [this] { OnLumacornIDClick(); };
}

std::map<PercentText, PlayerProfilePanel::PercentCombo> PlayerProfilePanel::percentTextDictionary() const {
    return {
        {PercentText::Empty, {"", percentColor}},
        {PercentText::Ban, {"Banned", theme::Legible(theme::Banned)}},
        {PercentText::Error, {"N/A", percentColor}},
        {PercentText::Percent, {"Top " + percent + "%", percentColor}},
    };
}

std::map<std::string, std::string> PlayerProfilePanel::namesTextDictionary() const {
    return {{"LUMAID", "LUMACORN ID: " + lumacornID}, {"GOOGLE", "GOOGLE USERNAME: " + googleID}};
}

void PlayerProfilePanel::SetNameTexts(std::string_view luma, std::string_view google) {
    lumacornID = luma;
    googleID = google;
    const std::map<std::string, std::string> names = namesTextDictionary();
    widgets.LumacornName->SetText(names.at("LUMAID"));
    widgets.GoogleName->SetText(names.at("GOOGLE"));
    // A device with a games service names its player here, "NA" while none is signed in. A desktop has no such service:
    // its line could only ever say "NA", or give the e-mail account's name as a games-service user name.
    widgets.GoogleName->SetActive(platform.Games() != nullptr);
}

void PlayerProfilePanel::SetPercentileText(PercentText percentTextType, std::string_view percentValue) {
    percent = percentValue;
    const PercentCombo line = percentTextDictionary().at(percentTextType);
    widgets.PercentileText->SetText(line.percentText);
    widgets.PercentileText->SetInk(line.percentColor);
}

void PlayerProfilePanel::SetStandingNote(std::string_view why) {
    widgets.StandingNote->SetText(std::string(why));
    widgets.StandingNote->SetActive(!why.empty());
}

void PlayerProfilePanel::OnLumacornIDClick() {
    platform.CopyToClipboard(widgets.LumacornName->Text());
}

}  // namespace orvak
