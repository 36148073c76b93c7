#pragma once

#include <optional>
#include <span>
#include <string>

#include "ui/options/OptionTable.h"

namespace orvak {

struct MM;

enum class OptionPage { MainScreen, OtherUI, Misc, Ege };

// One card of the options menu.
struct OptionEntry {
    enum class Kinds { Listed, Presets, HoldDelay };
    using Test = bool (*)(const MM&);

    std::string_view Name, Title, Note = {};

    // A switch, which shows as on while its flag is set (On) or clear (Off); or a choice of values; or an editor.
    OptionFlag On = nullptr, Off = nullptr;
    std::optional<Option> Group = {};
    Kinds Kind = Kinds::Listed;

    Test Offered = nullptr;  // or else it is hidden
    Test Applies = nullptr;  // or else it is greyed out

    std::string (*Titled)(const MM&) = nullptr;  // a title that says how things stand
    bool Worded = false;                         // a switch that says "ON" or "OFF"
};

// Shown while any of its entries is.
struct OptionSection {
    OptionPage Page;
    std::string_view Title;
    std::vector<OptionEntry> Entries;
    OptionEntry::Test Titled = nullptr;  // or else its entries run on from the section before
};

std::span<const OptionSection> OptionSections();

}  // namespace orvak
