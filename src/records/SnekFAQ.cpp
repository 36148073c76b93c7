/*
 * Runs a paged help book whose chapters open as the player progresses. Opening the menu reads the
 * locks, works out how many pages can be reached and sets everything to the first page. From then
 * on the paging buttons and the chapter banners both go through PageChange, which updates the
 * shared page and banner indexes and then redraws texts, pictures, colours and buttons from them.
 * The indexes must be changed before the redraw, because the drawing methods read them and take
 * little as arguments.
 */
#include "records/SnekFAQ.h"

#include <optional>

#include <fmt/format.h>

#include "kit/Basics.h"
#include "singularity/Singularity.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr int None = -1;

// How a page looks when the player steps onto it, and when a banner takes them there. Pages 1 and 5 differ.
constexpr std::optional<SnekFAQ::PageState> Stepped(int page) {
    // A page without a case gives no value, and PageChange then leaves before it draws anything. A
    // new page needs a case here as well as its texts.
    switch (page) {
        case 0: return {{0, 0, 0, None}};
        case 1: return {{1, 1, None, 0}};
        case 2: return {{0, 0, 1, None}};
        case 3: return {{0, 2, 2, None}};
        case 4: return {{0, 2, 3, None}};
        case 5: return {{0, 0, None, None}};
        default: return std::nullopt;
    }
}

constexpr std::optional<SnekFAQ::PageState> Jumped(int page) {
    switch (page) {
        case 1: return {{0, 0, None, 0}};
        case 5: return {{0, 1, None, None}};
        default: return Stepped(page);
    }
}

// What opens each chapter after the first.
constexpr std::string_view Openers[] = {
    "The Items chapter opens after your first Singularity Event.",
    "The Active Bonuses chapter opens with your first perk.",
    "The Singularity Cube chapter opens with your first source of Singularity Cube bonuses.",
    "The Vortex Vault chapter opens once item 3 is claimed and no prism is charged.",
};

// A banner lowers a little while its chapter is open.
constexpr float Lowered = theme::SmallGap;

}  // namespace

SnekFAQ::SnekFAQ(MM& mm, const SnekFAQWidgets& widgets)
    : Manager(mm), widgets(widgets), banners(widgets.BannerScripts) {
    // The banner number is captured by value, so each tab keeps its own. The handlers also hold
    // this, so the object must stay where it is for as long as the buttons can be clicked.
    for (int banner = 0; banner < static_cast<int>(banners.size()); ++banner) {
        banners[banner].Index = banner;
        banners[banner].Tab->OnClick += [this, banner] { MoveBanner(banner); };
    }
    widgets.Button_NextPage->OnClick += [this] { PageChange("next"); };
    widgets.Button_PrevPage->OnClick += [this] { PageChange("prev"); };
    for (Node* spoiler : widgets.SpoilerObjects) {
        // Only spoilers that are buttons can be clicked away; the cast gives null for other nodes,
        // and they are passed over.
        if (auto* cover = dynamic_cast<Button*>(spoiler)) cover->OnClick += [cover] { cover->Hide(); };
    }
}

void SnekFAQ::Start() {
    mm.MN->Attach(Menu::SingularityFAQ,
                  {.Widgets = widgets.Panel, .Opened = [this] { StartFAQMenu(); }, .Closed = [this] { ResetFAQ(); }});
}

void SnekFAQ::StartFAQMenu() {
    // The locks come first because the page total is read from the lock icons, and the total must
    // be known before the page number and the buttons are drawn.
    Locks();
    TotalPagesCalculation();
    BannerIndex = 0;
    CurrentPageIndex = 0;
    CurrentPage = 1;
    for (int banner = 0; banner < static_cast<int>(banners.size()); ++banner) SetBanner(banner, banner == 0);
    ChangeTitleBarColors();
    UpdateText(0, 0);
    ChangePageLayouts(0, 0);
    ChangePageNumber("reset");
    ChangeContainer(0, "bot");
    ChangeContainer(None, "top");
    SetPagingButtons();
}

// A chapter, once open, stays open.
void SnekFAQ::Locks() {
    const Singularity& layer = *mm.Sing;
    // The order must match the lock and icon widgets and the Openers. The first banner has no
    // lock, so entry 0 here belongs to banner 1, hence the chapter + 1 below.
    const bool unlocked[] = {layer.singularityItemsUnlocked(), layer.activeBonusesUnlocked(),
                             layer.sCMultipliersUnlocked(), layer.vortexVaultUnlocked()};
    for (std::size_t chapter = 0; chapter < std::size(unlocked); ++chapter) {
        if (!unlocked[chapter]) continue;
        widgets.BannerLocks[chapter]->Hide();
        widgets.BannerIcons[chapter]->Show();
        banners[chapter + 1].Tab->SetInteractable(true);
    }
}

// Reads the lock icons themselves, so Locks has to run before it. The result is a banner number:
// if the second lock is the first one still showing, it is 2. Later chapters that are already open
// don't count, since the pages can't skip a locked one.
int SnekFAQ::FirstLockedChapter() const {
    for (std::size_t chapter = 0; chapter < widgets.BannerLocks.size(); ++chapter) {
        if (widgets.BannerLocks[chapter]->IsActive()) return static_cast<int>(chapter) + 1;
    }
    return None;
}

// The pages end where the first locked chapter would begin.
void SnekFAQ::TotalPagesCalculation() {
    const int locked = FirstLockedChapter();
    TotalPage = locked == None ? FullPageCount : BannerPageTurns[locked];
}

void SnekFAQ::SetBanner(int banner, bool active) {
    Banners& which = banners[banner];
    which.Activity = active;
    which.Glow->SetActive(active);
    which.Tab->SetPose({.Offset = {0, active ? Lowered : 0}});
}

void SnekFAQ::ChangeTitleBarColors() {
    // The colour comes from the open banner, so BannerIndex must already point to the new chapter.
    const Color colour = banners[BannerIndex].Colour->GetSurface().Base;
    for (Image* bar : widgets.TitleBarBackgrounds) bar->SetColor(colour);
}

void SnekFAQ::UpdateText(int top, int bottom) {
    // Every label is emptied first, so that a layout used by the previous page keeps no old text.
    // A negative top or bottom then leaves that half blank.
    for (auto* labels : {&widgets.TopHalf_Titles, &widgets.TopHalf_Description})
        for (Label* label : *labels) label->SetText({});
    for (auto* labels : {&widgets.BottomHalf_Titles, &widgets.BottomHalf_Description})
        for (Label* label : *labels) label->SetText({});
    if (top >= 0) {
        widgets.TopHalf_Titles[top]->SetText(texts.SingularityFAQ_TitleTexts[CurrentPageIndex]);
        widgets.TopHalf_Description[top]->SetText(texts.SingularityFAQ_DescTexts[CurrentPageIndex]);
    }
    if (bottom >= 0) {
        widgets.BottomHalf_Titles[bottom]->SetText(texts.SingularityFAQ_TitleTexts[TotalPageStatic + CurrentPageIndex]);
        widgets.BottomHalf_Description[bottom]->SetText(
            texts.SingularityFAQ_DescTexts[TotalPageStatic + CurrentPageIndex]);
    }
}

void SnekFAQ::ChangePageLayouts(int top, int bottom) {
    // None equals no layout number, so passing it hides them all. ChangeContainer works the same
    // way.
    for (int layout = 0; layout < static_cast<int>(widgets.FAQLayouts_TopHalf.size()); ++layout)
        widgets.FAQLayouts_TopHalf[layout]->SetActive(layout == top);
    for (int layout = 0; layout < static_cast<int>(widgets.FAQLayouts_BottomHalf.size()); ++layout)
        widgets.FAQLayouts_BottomHalf[layout]->SetActive(layout == bottom);
}

void SnekFAQ::ChangePageNumber(std::string_view direction) {
    if (direction == "up") ++CurrentPage;
    if (direction == "down") --CurrentPage;
    if (direction == "reset") CurrentPage = 1;
    // Takes the number from the index, which must be set beforehand: index 4 becomes page 5. The
    // up and down steps instead rely on the number having matched the index before the move.
    if (direction == "specific") CurrentPage = CurrentPageIndex + 1;
    widgets.PageNumber->SetText(fmt::format("Page {}/{}", CurrentPage, TotalPage));
}

void SnekFAQ::ChangeContainer(int index, std::string_view area) {
    const auto show = [index](const auto& containers) {
        for (int container = 0; container < static_cast<int>(containers.size()); ++container)
            containers[container]->SetActive(container == index);
    };
    if (area == "bot") show(widgets.ContainerObjectsBot);
    if (area == "top") show(widgets.ContainerObjectsTop);
}

void SnekFAQ::ShowPage(const PageState& page) {
    ChangeContainer(page.ContainerBot, "bot");
    ChangeContainer(page.ContainerTop, "top");
    UpdateText(page.Top, page.Bottom);
    ChangeTitleBarColors();
}

// The buttons and the count follow from the page and the chapters open, whatever came before: so "next" stops on the
// last page, and works again once the book opens on the first.
void SnekFAQ::SetPagingButtons() {
    // With a total of 2, index 0 leaves the next button on; at index 1 it goes off, and the hint
    // about the locked chapter appears in its place if there is one.
    SetAvailable(*widgets.Button_NextPage, CurrentPageIndex + 1 < TotalPage);
    SetAvailable(*widgets.Button_PrevPage, CurrentPageIndex > 0);
    const int locked = FirstLockedChapter();
    widgets.NextChapter->SetActive(locked != None && CurrentPageIndex + 1 >= TotalPage);
    // Locked banners count from 1 and the hints from 0, so banner 1 takes the first hint.
    if (locked != None)
        widgets.NextChapter->SetText(InlineIcon({theme::QuietText, "lock"}) + " " + std::string(Openers[locked - 1]));
}

void SnekFAQ::PageChange(std::string_view direction) {
    // Repeated on each turn, so a chapter that opens while the book is being read can be reached
    // without closing it.
    Locks();
    TotalPagesCalculation();
    // Worked out before the index moves, because going back changes the banner only when the page
    // being left is the first of its chapter. The first chapter is left out, as no page comes
    // before it.
    const bool chapterStart = std::ranges::count(BannerPageTurns.begin() + 1, BannerPageTurns.end(), CurrentPageIndex);
    if (direction == "next") {
        if (CurrentPageIndex + 1 >= TotalPage) return;
        const std::optional<PageState> page = Stepped(CurrentPageIndex + 1);
        if (!page) return;
        ChangePageLayouts(page->Top, page->Bottom);
        // Going forward asks the opposite question: whether the page about to be shown begins a
        // chapter.
        if (std::ranges::count(BannerPageTurns.begin() + 1, BannerPageTurns.end(), CurrentPageIndex + 1))
            ChangeBanner("next");
        ++CurrentPageIndex;
        ChangePageNumber("up");
        ShowPage(*page);
    } else if (direction == "prev") {
        if (CurrentPageIndex < 1) return;
        const std::optional<PageState> page = Stepped(CurrentPageIndex - 1);
        if (!page) return;
        ChangePageLayouts(page->Top, page->Bottom);
        if (chapterStart) ChangeBanner("prev");
        --CurrentPageIndex;
        ChangePageNumber("down");
        ShowPage(*page);
    } else if (direction == "specific") {
        // A banner leads to the first page of its chapter, so BannerIndex must already have been
        // changed by MoveBanner.
        CurrentPageIndex = BannerPageTurns[BannerIndex];
        const std::optional<PageState> page = Jumped(CurrentPageIndex);
        if (!page) return;
        ChangePageLayouts(page->Top, page->Bottom);
        ChangePageNumber("specific");
        ShowPage(*page);
    }
    SetPagingButtons();
}

void SnekFAQ::ChangeBanner(std::string_view direction) {
    const int step = direction == "next" ? 1 : direction == "prev" ? -1 : 0;
    if (step == 0) return;
    // Both calls use the old BannerIndex, so it moves only after them.
    SetBanner(BannerIndex + step, true);
    SetBanner(BannerIndex, false);
    BannerIndex += step;
}

void SnekFAQ::MoveBanner(int banner) {
    // A click on the open chapter's own banner does nothing, so a reader further into it isn't
    // sent back to its first page.
    if (banners[banner].Activity) return;
    SetBanner(BannerIndex, false);
    BannerIndex = banners[banner].Index;
    SetBanner(BannerIndex, true);
    CurrentPageIndex = BannerPageTurns[BannerIndex];
    PageChange("specific");
}

// The covers go back on for the next reader.
void SnekFAQ::ResetFAQ() {
    SetBanner(BannerIndex, false);
    for (Node* spoiler : widgets.SpoilerObjects) spoiler->Show();
}

}  // namespace orvak
