/*
 * Builds the options screen and leaves pointers to its working parts in the OptionsWidgets it is
 * given. Each page title gets a list and a tab, each section is hung on the list of its page, and
 * each option entry becomes a card in its section. The kind of an entry, and after that whether it
 * has a group, decides which card it gets. No click or slide handlers are attached here; the bound
 * pointers are what later code works with.
 */
#include "kit/Kit.h"
#include "particles/BulkBuy.h"
#include "ui/options/OptionsMenu.h"

namespace orvak {
namespace {

// By OptionPage.
constexpr std::string_view PageTitles[] = {"Screen", "Panels", "Misc", "Fast buy"};

View PresetChip(PresetWidgets& widgets) {
    // The reference holds only until Chips next grows, so it is not kept past this call. Adding
    // the chip first also makes the names count from 1: the first chip finds a size of 1 and is
    // named "1".
    PresetWidgets::Chip& chip = widgets.Chips.emplace_back();
    const View remove = Tappable("remove", CardSurface(Clear), {Icon("close", theme::QuietText, theme::SmallIcon)});
    return Box(OutlinedSurface(theme::Raised),
               {Icon("drag_indicator", theme::QuietText, theme::SmallIcon), Strong().Grow().Bind(chip.Amount),
                remove.Arranged(Flow::Stack).Size(theme::SmallTouch).Bind(chip.Remove)})
        .Named(std::to_string(widgets.Chips.size()))
        .Arranged(Flow::Row)
        .Padding({theme::SmallGap, 0, 0, 0})
        .Gap(theme::SmallGap)
        .Bind(chip.Whole);
}

View AmountSlider(PresetWidgets& widgets) {
    // The range is left at its default here. PresetEditor::SetMinMaxValues gives the slider its
    // range and fills the labels at both ends.
    const View slider = SliderRow("amount", "New preset", {}, widgets.bulkBuySlider, widgets.sliderAmountText);
    slider.With({Row(
        {Small().Named("min").Grow().Bind(widgets.minValueText), Small().Named("max").Bind(widgets.maxValueText)})});
    return Row({IconButton("lower", "chevron_left").Bind(widgets.LowerRange), slider.Padding(0).Grow(),
                IconButton("higher", "chevron_right").Bind(widgets.HigherRange)})
        .Gap(theme::Margin);
}

View PresetCard(const OptionEntry& entry, PresetWidgets& widgets) {
    const View chips = Grid(3).Named("list").Gap(theme::SmallGap).Bind(widgets.presetParent);
    while (widgets.Chips.size() < BulkBuy::MaxPresets) chips.With({PresetChip(widgets)});
    return Card({
                    TitleAndNote(entry.Title, entry.Note),
                    chips,
                    Quiet("Add one, or the usual four come back.").TextAlign(Align::Center).Bind(widgets.Empty),
                    Divider(),
                    AmountSlider(widgets),
                    Row({TextButton("default", "Defaults").Grow().Bind(widgets.ToDefault),
                         TextButton("reverse", "Reverse").Grow().Bind(widgets.Reverse),
                         SmallButton("add", "Add", theme::Accent).Grow().Bind(widgets.addButton)})
                        .Gap(theme::SmallGap),
                })
        .Named(std::string(entry.Name));
}

View ValuesCard(const OptionEntry& entry, Segments*& values, OptionsWidgets& widgets) {
    std::vector<Segments::Choice> choices;
    for (const auto& member : GroupOf(*entry.Group).Members)
        choices.push_back({NodeName(member.Text), std::string(member.Text)});
    const View card = OptionRow(std::string(entry.Name), entry.Title, entry.Note, choices, values);
    if (entry.Group != Option::TradeRatio) return card;

    const View flash = Box(CardSurface(theme::Danger.WithAlpha(0.4f))).Named("flash").Floating().Hidden();
    return card.With({flash.Bind(widgets.FastBuyTradesRatioPanelRedFlash)});
}

// The two special kinds are tested first, so a group on such an entry would be ignored.
// Card.Values is bound only for an entry with a group and Card.Switch only for a plain one; for
// presets and the hold delay both stay null.
View EntryCard(OptionsWidgets::Card& card, OptionsWidgets& widgets) {
    const OptionEntry& entry = *card.Entry;
    if (entry.Kind == OptionEntry::Kinds::Presets) return PresetCard(entry, widgets.Presets);
    if (entry.Kind == OptionEntry::Kinds::HoldDelay) {
        return SliderRow(std::string(entry.Name), entry.Title, {.Min = 0.2, .Max = 1, .Step = 0.01},
                         widgets.HoldBuyDelaySlider, widgets.HoldBuyDelayValueText);
    }
    if (entry.Group) return ValuesCard(entry, card.Values, widgets);
    return SwitchRow(std::string(entry.Name), entry.Title, entry.Note, entry.Worded).Bind(card.Switch);
}

View SectionView(const OptionSection& content, OptionsWidgets& widgets) {
    OptionsWidgets::Section& section = widgets.Sections.emplace_back(&content);
    const View header = Row({Heading(content.Title)}).Padding({theme::SmallGap, theme::Margin, 0, theme::SmallGap});
    const View column = Column({header.Bind(section.Header)}).Gap(theme::SmallGap).Bind(section.Whole);
    for (const OptionEntry& entry : content.Entries) {
        OptionsWidgets::Card& card = section.Cards.emplace_back(&entry);
        column.With({EntryCard(card, widgets).Bind(card.Box)});
    }
    return column;
}

}  // namespace

View OptionsScreen(OptionsWidgets& widgets) {
    Views pages;
    std::vector<Segments::Choice> tabs;
    for (const std::string_view title : PageTitles) {
        pages.push_back(List().Gap(theme::SmallGap).Grow());
        tabs.push_back({NodeName(title), std::string(title), &pages.back().As()});
    }
    // The page's number is used as an index, so PageTitles must keep the order of OptionPage and
    // have a title for each page in use.
    for (const OptionSection& section : OptionSections())
        pages[static_cast<std::size_t>(section.Page)].With({SectionView(section, widgets)});

    // The tabs go in last because they move every list up by one: the first page is pages[0] until
    // here and pages[1] after.
    pages.insert(pages.begin(), Tabs(tabs).Bind(widgets.Pages));
    return FullMenu("options", {.Title = "OPTIONS", .Body = pages}, widgets.Menu);
}

}  // namespace orvak
