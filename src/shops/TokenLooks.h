#pragma once

#include <string_view>

#include "kit/Theme.h"
#include "shops/TokenLines.h"

namespace orvak {

// How the token shop's rows look and what they say: a title, an icon and what opens a covered row. The screens and
// the summary go by these.
struct TokenLook {
    std::string_view Title;
    Motif Look;
    std::string_view WhatOpensIt;  // empty for a row that is always open
};

const PerTokenOutput<TokenLook>& TokenOutputLooks();
const PerTokenBotLine<TokenLook>& TokenBotLooks();

inline constexpr Numbered<std::string_view, TokenTab::Output, TokenTab::Growth> TokenTabTitle = {
    {"Output", "Supply bot", "Boost bot", "Growth"}};

}  // namespace orvak
