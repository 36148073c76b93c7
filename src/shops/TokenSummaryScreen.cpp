/*
 * Builds the token summary dialog from top to bottom: the player's facts, the token outputs, one
 * section for each of the two bot tabs, the side counts, the time skips and the closing facts.
 * Titles and their order come from the look tables, while the changing parts are bound to fields
 * of TokenSummaryWidgets, through which their values are set later. LineOf makes one row with its
 * progress mark, and Section puts a heading over a card of such rows.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "shops/TokenLooks.h"
#include "shops/TokenShopWidgets.h"

namespace orvak {
namespace {

constexpr float Mark = 24;  // the coloured square of a line's progress

// The star and the lock start hidden, so a row shows neither until something turns them on. With
// star false no star is made and line.Star is not bound here, which is the case for the bot lines.
View LineOf(std::string_view title, std::string name, TokenSummaryLine& line, bool star) {
    Views parts{Box({.Base = theme::TalentUnbought, .Corner = 6}).Size(Mark).Named("mark").Bind(line.Fill),
                Small(title)};
    if (star) parts.push_back(Icon("star", theme::Notice, Mark).Named("star").Hidden().Bind(line.Star));
    // The spacer takes the free width and so pushes the lock and the level to the right end of the
    // row.
    parts.push_back(Spacer().Grow());
    parts.push_back(Icon("lock", theme::QuietText, Mark).Named("lock").Hidden().Bind(line.Lock));
    parts.push_back(Small().Named("level").Bind(line.Level));
    return Row(parts).Gap(theme::SmallGap).Named(std::move(name)).MinHeight(52);
}

View Section(std::string_view title, std::string name, const Views& lines) {
    return Column({Heading(Capitals(title), theme::Tokens.Accent),
                   Card(lines).Padding(theme::Inset, theme::Gap).Gap(0).Named(std::move(name))})
        .Gap(theme::SmallGap);
}

}  // namespace

View TokenSummaryScreen(TokenSummaryWidgets& widgets) {
    Views body{FactList({
        Fact("name", "Name", widgets.UserName),
        Fact("level", "Level", widgets.PlayerLevel),
        Fact("singularity-events", "Singularity Events", widgets.SENumber),
        Fact("spent", "Tokens spent", widgets.TokensSpent),
    })};
    Views outputs;
    // The index is cast straight to the enum, so TokenOutput must count up from 0 without gaps.
    for (int index = 0; index < PerTokenOutput<int>::Count; ++index) {
        const auto line = static_cast<TokenOutput>(index);
        const std::string_view title = TokenOutputLooks()[line].Title;
        outputs.push_back(LineOf(title, NodeName(title), widgets.Outputs[line], true));
    }
    body.push_back(Section("Output", "output", outputs));
    for (const TokenTab tab : {TokenTab::Supplies, TokenTab::BBBot}) {
        Views lines;
        for (int index = 0; index < PerTokenBotLine<int>::Count; ++index) {
            if ((index < 13) != (tab == TokenTab::Supplies)) continue;
            const auto line = static_cast<TokenBotLineName>(index);
            const std::string_view title = TokenBotLooks()[line].Title;
            lines.push_back(LineOf(title, NodeName(title), widgets.Bots[line], false));
        }
        body.push_back(Section(TokenTabTitle[tab], NodeName(TokenTabTitle[tab]), lines));
    }
    body.push_back(Heading("ON THE SIDE", theme::Tokens.Accent));
    body.push_back(FactList({
        Fact("daily", "Daily rewards claimed", widgets.DailyClaims),
        Fact("tasks", "Tasks done", widgets.TasksDone),
        Fact("memory-cards", "Memory cards", widgets.Tasks[0]),
        Fact("tile-order", "Tile order", widgets.Tasks[1]),
        Fact("data-input", "Data input", widgets.Tasks[2]),
        Fact("quiz", "Quiz", widgets.Tasks[3]),
        Fact("simon-says", "Repeat after me", widgets.Tasks[4]),
        Fact("trophies", "Achievement trophies", widgets.Trophies),
    }));
    body.push_back(Heading("TIME SKIPS: HELD / EVER GAINED", theme::Tokens.Accent));
    Views skips;
    constexpr std::array SkipNames = {"3 minutes", "5 minutes", "12 minutes", "60 minutes"};
    // One index ties the name, both counts and the node name together: size 2 is "12 minutes",
    // SkipsHeld[2], SkipsGained[2] and "skips-2".
    for (int size = 0; size < 4; ++size)
        skips.push_back(Row({Quiet(SkipNames[size]).Grow(), Strong().Named("held").Bind(widgets.SkipsHeld[size]),
                             Quiet("/"), Strong().Named("gained").Bind(widgets.SkipsGained[size])})
                            .Gap(theme::SmallGap)
                            .Named(fmt::format("skips-{}", size))
                            .MinHeight(52));
    body.push_back(FactList(skips));
    body.push_back(FactList({
        Fact("basic-chests", "Basic chests opened", widgets.Chests[0]),
        Fact("rare-chests", "Rare chests opened", widgets.Chests[1]),
        Fact("epic-chests", "Epic chests opened", widgets.Chests[2]),
        Fact("started", "Game started", widgets.StartGameDate),
    }));
    return Dialog("token-summary", {.Title = "SUMMARY",
                                    .Accent = theme::Tokens.Accent,
                                    .Body = body,
                                    .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

}  // namespace orvak
