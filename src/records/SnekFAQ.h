#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "kit/Panels.h"

namespace orvak {

// The Singularity FAQ's words: entry k of the titles goes with entry k of the descriptions.
struct TextResources {
    static constexpr std::size_t Count = 12;
    std::array<std::string, Count> SingularityFAQ_TitleTexts;
    std::array<std::string, Count> SingularityFAQ_DescTexts;

    TextResources();
};

// A chapter's banner, across the top. The active one is lowered and glows.
struct Banners {
    Button* Tab = nullptr;
    Image* Colour = nullptr;  // in the chapter's colour, which the title bars take
    Node* Glow = nullptr;
    int Index = 0;
    bool Activity = false;
};

struct SnekFAQWidgets {
    PanelWidgets Panel;

    static constexpr std::size_t BannerCount = 5;
    std::array<Banners, BannerCount> BannerScripts;
    std::array<Node*, BannerCount - 1> BannerLocks{}, BannerIcons{};  // of banners 1 to 4

    // Each half of a page has a few layouts, of which one is shown, each with its own title and description.
    std::array<Node*, 2> FAQLayouts_TopHalf{};
    std::array<Label*, 2> TopHalf_Titles{}, TopHalf_Description{};
    std::array<Node*, 3> FAQLayouts_BottomHalf{};
    std::array<Label*, 3> BottomHalf_Titles{}, BottomHalf_Description{};

    // The pictures that go with some pages.
    std::array<Node*, 1> ContainerObjectsTop{};
    std::array<Node*, 4> ContainerObjectsBot{};

    std::vector<Image*> TitleBarBackgrounds;
    Label* PageNumber = nullptr;
    Button* Button_NextPage = nullptr;
    Button* Button_PrevPage = nullptr;
    Label* NextChapter = nullptr;       // on the last page open: what opens the next chapter
    std::vector<Node*> SpoilerObjects;  // covers that the player taps away
};

View SnekFAQScreen(SnekFAQWidgets& widgets);

// A book about the Singularity layer, in chapters that open as the player gets there.
class SnekFAQ : public Manager {
public:
    SnekFAQ(MM& mm, const SnekFAQWidgets& widgets);

    // The page each chapter starts on; the book has as many pages as the first locked chapter leaves open.
    static constexpr std::array<int, SnekFAQWidgets::BannerCount> BannerPageTurns = {0, 2, 3, 4, 5};
    static constexpr int FullPageCount = 6;
    static constexpr int TotalPageStatic = 6;  // the bottom half of page k says entry 6 + k

    void StartFAQMenu();
    void ResetFAQ();
    void PageChange(std::string_view direction);
    void MoveBanner(int banner);

    int BannerIndex = 0;
    int CurrentPageIndex = 0;
    int CurrentPage = 1;
    int TotalPage = FullPageCount;

    // What a page shows: the layout of each half and the picture in each, -1 for none.
    struct PageState {
        int Top, Bottom, ContainerBot, ContainerTop;
    };

private:
    void Start() override;

    void Locks();
    void TotalPagesCalculation();
    void ChangeTitleBarColors();
    void UpdateText(int top, int bottom);
    void ChangePageLayouts(int top, int bottom);
    void ChangePageNumber(std::string_view direction);
    void ChangeContainer(int index, std::string_view area);
    void ChangeBanner(std::string_view direction);
    void SetBanner(int banner, bool active);
    void SetPagingButtons();
    int FirstLockedChapter() const;  // -1 when all are open

    void ShowPage(const PageState& page);

    const SnekFAQWidgets widgets;
    std::array<Banners, SnekFAQWidgets::BannerCount> banners;
    TextResources texts;
};

}  // namespace orvak
