/*
 * Measures a scrolling list of 150 purchase rows in a scene of its own, without a game. Two cases
 * time its opening, once with new texts in each round and once with the texts it had before. The
 * other two open the list first and then time single frames, either with nothing changed or with
 * one caption changed among a number of hidden nodes.
 */
#include <fmt/format.h>

#include "Case.h"
#include "TimeTap.h"
#include "harness/TestScene.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// A list of purchases, each with words of its own, and a button that opens it.
struct ListScreen : TestScene {
    // Rows has its full size before the loop hands out its elements, and Reword comes after the
    // loop because it writes through the widgets kept there. The buttons capture this, so the
    // screen must outlive their use and stay where it was built.
    explicit ListScreen(std::size_t rowCount) : Rows(rowCount) {
        const View list = View::Of<ScrollList>().Gap(theme::Gap).Hidden().Bind(List);
        for (std::size_t i = 0; i < rowCount; ++i) {
            const View buy = BuyButton("buy", theme::Cash, theme::Accent);
            list.With({PurchaseRow(std::to_string(i), fmt::format("Milestone {}", i), buy, Rows[i])});
        }
        Reword();
        Add(Stack({list, Row({TextButton("open", "Open").OnClick([this] { List->Show(); }),
                              TextButton("close", "Close").OnClick([this] { List->Hide(); }),
                              TextButton("reword", "Reword").OnClick([this] { List->Hide(), Reword(); })})
                             .AlignY(Align::End)}));
    }

    // Texts that have never been measured.
    void Reword() {
        for (PurchaseWidgets& row : Rows) {
            std::string word = std::to_string(++words);
            // Turns digits into letters, 0 to a and 9 to j, so the 150th word is "bfa". The
            // counter runs on across calls, so words don't come back: the first call uses 1 to
            // 150, the next 151 to 300.
            for (char& digit : word) digit += 'a' - '0';
            row.Title->SetText("Milestone " + word);
            row.Description->SetText("Raises what " + word
                                     + " makes by <color=green>+120%</color>, and runs on to a second line");
            row.Buy->SetCaption(fmt::format("{}.50k", words % 1000));
        }
    }

    std::vector<PurchaseWidgets> Rows;
    Node* List = nullptr;
    int words = 0;
};

void OpenListOf150NewRows(benchmark::State& state) {
    ListScreen screen(150);
    TimeTap(state, screen, "open", "reword");
}
const Registered openListOf150NewRows = Case("OpenListOf150NewRows", OpenListOf150NewRows)->Apply(InWindow);

void ReopenListOf150Rows(benchmark::State& state) {
    ListScreen screen(150);
    TimeTap(state, screen, "open", "close");
}
const Registered reopenListOf150Rows = Case("ReopenListOf150Rows", ReopenListOf150Rows)->Apply(InWindow);

// Times frames of an open list, and counts how many of them are drawn.
void TimeFrames(benchmark::State& state, ListScreen& screen, const std::function<void()>& change) {
    Viewer viewer(screen);
    screen.Tap("open");
    viewer.Run(0.4s);
    // Read once the list is open, so that the frames of its opening don't count. The counter is an
    // average: 30 frames drawn in 120 rounds give 0.25.
    const int before = viewer.FramesDrawn();
    for (auto _ : state) {
        change();
        viewer.Frame();
    }
    state.counters["drawn"] = benchmark::Counter(viewer.FramesDrawn() - before, benchmark::Counter::kAvgIterations);
}

void StillFrame(benchmark::State& state) {
    ListScreen screen(150);
    TimeFrames(state, screen, [] {});
}
const Registered stillFrame = Case("StillFrame", StillFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

void FrameWithHiddenNodes(benchmark::State& state) {
    ListScreen screen(150);
    for (auto i = state.range(); i > 0; --i) screen.Add(View::Of<Label>().Hidden());
    int price = 0;
    // A new number in each round gives the frame a changed text to show, whatever the count of
    // hidden labels.
    TimeFrames(state, screen, [&] { screen.Rows[0].Buy->SetCaption(std::to_string(++price)); });
}
const Registered frameWithHiddenNodes =
    Case("FrameWithHiddenNodes", FrameWithHiddenNodes)->Arg(0)->Arg(10'000)->Apply(InWindow);

}  // namespace
}  // namespace orvak
