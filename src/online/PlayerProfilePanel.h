#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Manager.h"
#include "engine/Color.h"
#include "engine/View.h"

namespace orvak {

class Button;
class Label;

// Which percentile line the profile shows.
enum class PercentText { Empty = 0, Ban = 1, Error = 2, Percent = 3 };

struct ProfileWidgets {
    Button* LumacornLine = nullptr;  // copies the account id line
    Label* LumacornName = nullptr;
    Label* GoogleName = nullptr;
    Label* PercentileText = nullptr;
    Label* StandingNote = nullptr;  // why the percentile line is blank or "N/A"
};

// The player menu's card of the player on the boards: "player/profile".
View ProfileCard(ProfileWidgets& widgets);

// The player's profile on the boards: the account's id and name, and where their all-time Cash stands.
class PlayerProfilePanel : public Manager {
public:
    PlayerProfilePanel(MM& mm, const ProfileWidgets& widgets);

    // A line's words and its colour.
    struct PercentCombo {
        std::string percentText;
        Color percentColor;
        bool operator==(const PercentCombo&) const = default;
    };

    Color percentColor;   // of every line but "Banned"
    std::string percent;  // the last percentile given, "7.50"
    std::string lumacornID, googleID;

    // Made afresh at each read, so that the percentile line holds the last `percent`.
    std::map<PercentText, PercentCombo> percentTextDictionary() const;
    std::map<std::string, std::string> namesTextDictionary() const;

    // `luma` is the account's id, `google` the games service's name: "NA" for both while signed out.
    void SetNameTexts(std::string_view luma, std::string_view google);
    void SetPercentileText(PercentText percentTextType, std::string_view percentValue);
    // Why the card shows no percentage, or "" when it needs no word.
    void SetStandingNote(std::string_view why);
    // The whole line goes to the clipboard, its prefix with it.
    void OnLumacornIDClick();

private:
    const ProfileWidgets widgets;
};

}  // namespace orvak
