/*
 * Shows purchases of levels as small animated boxes in two columns. LevelFX first lets Gather add
 * the count to a standing box or a waiting message with the same caption. Failing that, it queues
 * a message and starts a Place routine, which searches the boxes over time, fills a free one and
 * hides it after its show time. A box's node, its Shown message and its Renewed count share one
 * index, and the node's active state marks the box as taken.
 */
#include "core/GeneralFunctionManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "kit/Basics.h"

namespace orvak {
namespace {

// Between the particle panel and the resource list a phone has room for three boxes.
constexpr std::size_t ParticleAreaRoom = 3;

constexpr Pose Entering{.Alpha = 0, .Scale = 0.9f};
constexpr Animation::Key ParkedKeys[] = {{0ms, Entering}, {60ms, {}}, {400ms, {}}, {500ms, {.Alpha = 0}}};
// Each key is a whole pose, so the fading key must name its offset too, or the box would drift
// back. Both legs keep nearly one speed: 90 units in 390 ms, then 35 in 150 ms.
constexpr Animation::Key ScrollingKeys[] = {
    {0ms, Entering}, {60ms, {}}, {450ms, {.Offset = {0, -90}}}, {600ms, {.Alpha = 0, .Offset = {0, -125}}}};
constexpr Animation::Key TallKeys[] = {
    {0ms, Entering}, {60ms, {}}, {650ms, {.Offset = {0, -280}}}, {800ms, {.Alpha = 0, .Offset = {0, -350}}}};

constexpr Animation ParkedBox{.Keys = ParkedKeys, .Ease = Animation::Easing::Linear};
constexpr Animation ScrollingBox{.Keys = ScrollingKeys, .Ease = Animation::Easing::Linear};
constexpr Animation TallBox{.Keys = TallKeys, .Ease = Animation::Easing::Linear};

View BoxColumn(std::string name, LevelUpWidgets::Boxes& boxes, Align side) {
    const View column = Column().Named(std::move(name)).Gap(theme::SmallGap).Bind(boxes.Container);
    for (auto& [node, bar, text] : boxes.All) {
        const Views content{Box({.Corner = theme::Round}).Width(8).Height(theme::SmallSize).Bind(bar),
                            Small().Ink(theme::Text).Bind(text)};
        column.With({Box(OutlinedSurface(theme::Glass, theme::Gap), content)
                         .Arranged(Flow::Row)
                         .Padding(theme::Gap, theme::SmallGap)
                         .Gap(theme::SmallGap)
                         .AlignX(side)
                         .Hidden()
                         .Bind(node)});
    }
    return column;
}

// Clear of the bottom bar, and of the sell button that rides on the panel.
View ClearOfTheBar(std::string name, View column) {
    const View screen = Stack({column.AlignY(Align::End)});
    screen.As().SetInteractable(false);
    return screen.Named(std::move(name)).Padding(0, 2 * theme::BarHeight + theme::Touch);
}

}  // namespace

View ParticleAreaLevelUpBoxes(LevelUpWidgets& widgets) {
    return ClearOfTheBar("level-ups",
                         Column({BoxColumn("particles", widgets.ParticleArea, Align::End).Padding(theme::Margin, 0),
                                 Column().Bind(widgets.LUBAnchorPanel)}));
}

View MenuLevelUpBoxes(LevelUpWidgets& widgets) {
    return ClearOfTheBar("menu-level-ups", BoxColumn("menus", widgets.Menus, Align::Center));
}

// Each show time equals the last key of its animation: 500, 600 and 800 ms. Change them together,
// as a shorter time would hide a box before its fade ends.
const GeneralFunctionManager::Style GeneralFunctionManager::Parked{&ParkedBox, {0.06s, 0.03s, 0.02s}, 0.5s};
const GeneralFunctionManager::Style GeneralFunctionManager::Scrolling{&ScrollingBox, {0.06s, 0.03s, 0.02s}, 0.6s};
const GeneralFunctionManager::Style GeneralFunctionManager::ScrollingTall{&TallBox, {0.07s, 0.05s, 0.03s}, 0.8s};

GeneralFunctionManager::GeneralFunctionManager(MM& mm, const LevelUpWidgets& widgets,
                                               std::function<bool()> isOnMainScreen)
    : Manager(mm),
      anchorPanel(*widgets.LUBAnchorPanel),
      particleArea{widgets.ParticleArea, Scrolling, true, ParticleAreaRoom},
      menus{widgets.Menus, Scrolling, false, widgets.Menus.All.size()},
      isOnMainScreen(std::move(isOnMainScreen)) {}

void GeneralFunctionManager::LevelFX(const LevelUpLine& line, std::int64_t upCount) {
    const bool inMenus = line.Column == LevelUpColumn::Menus;
    if (upCount == 0 || (inMenus ? !mm.LUBm_Enabled : mm.LUBp_Disabled)) return;
    Column& column = inMenus ? menus : particleArea;
    if (Gather(column, line, upCount)) return;
    // Place looks its message up by caption and counts on finding it, so the message must be
    // queued before the routine starts.
    column.Waiting.push_back({line.Caption, upCount});
    Run(Place(column, line.Bar, line.Caption));
}

// Adds the levels to the line's box that stands, or to its message that waits for one.
bool GeneralFunctionManager::Gather(Column& column, const LevelUpLine& line, std::int64_t upCount) {
    for (std::size_t i = 0; i < column.Boxes.All.size(); ++i) {
        const LevelUpWidgets::Box& box = column.Boxes.All[i];
        Message& shown = column.Shown[i];
        if (!box.LUBox->IsActive() || shown.Caption != line.Caption) continue;
        shown.Count += upCount;
        box.Text->SetText(Text(shown));
        box.LUBox->Play(column.Pace.Movement);
        ++column.Renewed[i];
        return true;
    }
    const auto waiting = std::ranges::find(column.Waiting, line.Caption, &Message::Caption);
    if (waiting == column.Waiting.end()) return false;
    waiting->Count += upCount;
    return true;
}

std::string GeneralFunctionManager::Text(const Message& message) const {
    return fmt::format("+{}{}", mm.Numbers.NumberToString(message.Count), message.Caption);
}

// Tries one box per wait, in five passes, then drops the message. With Scrolling the first pass
// waits 5 × 0.06 + 5 × 0.03 + 5 × 0.02 + 0.01 = 0.56 s and the four others 16 × 0.01 = 0.16 s
// each, nominally 1.2 s if no box comes free and no menu closes meanwhile. Boxes past Room are not
// taken but still cost their wait.
Routine GeneralFunctionManager::Place(Column& column, Color bar, std::string_view caption) {
    constexpr int Passes = 5;
    bool wasCovered = false;
    for (int pass = 0; pass < Passes; ++pass) {
        for (std::size_t i = 0; i < column.Boxes.All.size(); ++i) {
            // Under a menu every box is busy; once it closes, the message looks from the top again.
            const bool covered = column.OnMainScreen && !isOnMainScreen();
            // True just at the step where the cover goes. The pass number stays, so a search
            // restarted in a later pass keeps the short waits.
            if (std::exchange(wasCovered, covered) && !covered) i = 0;
            const LevelUpWidgets::Box& box = column.Boxes.All[i];
            if (!covered && i < column.Room && !box.LUBox->IsActive()) {
                const auto waiting = std::ranges::find(column.Waiting, caption, &Message::Caption);
                column.Shown[i] = *waiting;
                column.Waiting.erase(waiting);
                ++column.Renewed[i];  // a routine that still waits on the box's last message waits on
                box.Text->SetText(Text(column.Shown[i]));
                box.Bar->SetColor(bar);
                box.LUBox->Play(column.Pace.Movement);
                box.LUBox->Show();
                // The -1 matches no count, so at least one wait is certain. If Renewed goes from 4
                // to 5 during a wait, another full ShowTime follows; if it is still 4, the box is
                // hidden.
                for (int renewed = -1; renewed != column.Renewed[i];) {
                    renewed = column.Renewed[i];
                    co_await Wait(column.Pace.ShowTime);
                }
                box.LUBox->Hide();
                co_return;
            }
            const bool graded = pass == 0 && i / 5 < column.Pace.Passing.size();
            // Not inside the co_await, where GCC 12 would work out both branches.
            const Seconds passing = graded ? column.Pace.Passing[i / 5] : Seconds(0.01);
            co_await Wait(passing);
        }
    }
    // The message must go when its search ends, or Gather would keep adding levels to an entry
    // that no routine places any more.
    std::erase_if(column.Waiting, [caption](const Message& message) { return message.Caption == caption; });
    if (!isOnMainScreen()) DisableLUBoxes();
}

void GeneralFunctionManager::SetLUB_Condition() {
    particleArea.Boxes.Container->SetActive(!mm.LUBp_Disabled);
    menus.Boxes.Container->SetActive(mm.LUBm_Enabled);

    particleArea.Pace = mm.LUBp_Parked ? Parked : mm.LUBp_ScrollingTall ? ScrollingTall : Scrolling;
    menus.Pace = mm.LUBm_Parked ? Parked : mm.LUBm_ScrollingTall ? ScrollingTall : Scrolling;
    if (menus.Pace.Movement == &ScrollingBox) menus.Pace.Passing.back() = 0.03s;

    anchorPanel.SetSize({0, AnchorHeight()});
}

// With the automatic anchor, a compact particle panel and its ribbon give 450 + 110 = 560, while
// the compact upgrade menu gives 640 whatever the panel. Without it, low wins over high, and
// neither gives 0.
float GeneralFunctionManager::AnchorHeight() const {
    if (!mm.LUB_AnchorAuto) return mm.LUB_AnchorLow ? 400 : mm.LUB_AnchorHigh ? 850 : 0;
    if (mm.UpgradeMenuCompactBool) return 640;
    const float panel = mm.ParticlePanelNormal ? 520 : mm.ParticlePanelCompact ? 450 : 360;
    return panel + (mm.ParticleRibbon_Disabled ? 0 : 110);
}

// Hides the boxes but leaves waiting messages queued and their routines running, so a hidden box
// can be taken again while an earlier routine still waits on it.
void GeneralFunctionManager::DisableLUBoxes() {
    for (const Column* column : {&particleArea, &menus}) {
        for (const LevelUpWidgets::Box& box : column->Boxes.All) box.LUBox->Hide();
    }
}

}  // namespace orvak
