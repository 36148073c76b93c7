/*
 * Turns the tables of questions and answers into the FAQ menu. Section makes a fold from a table,
 * and ParticleSection makes one from the particles' names, looks and texts. On the way, each Bind
 * stores a pointer in FAQWidgets, which the FAQ manager later uses to open, fold and hide the
 * parts.
 */
#include "core/Particle.h"
#include "kit/Kit.h"
#include "records/FAQ.h"
#include "ui/Menu.h"

namespace orvak {
namespace {

// Holds views, not copies, so the text behind them must outlive the Answer; the string literals in
// the tables do.
struct Answer {
    std::string_view Question, Text;
    std::string_view Name = {};  // for the few that are looked up
};

// A row added here appears on the screen without further changes, as Section takes the count from
// the array.
constexpr Answer GeneralAnswers[] = {
    {"What is this place?",
     "A particle research station. Each particle you unlock makes a resource; the resources pay for everything else."},
    {"Does it run while I'm away?",
     "Yes. Close the game and production carries on, up to the offline cap. The welcome screen tells you what it "
     "paid."},
    {"What is a Simulation Reset?",
     "Starting the run over for Data Cubes. The more Energy this run made, the more cubes it pays, and the cubes buy "
     "milestones that outlast every reset."},
    {"Is my game saved?", "Every 30 seconds, with backups. Save slots and export keep copies of your own."},
    {"What do m, b, qa and Qu mean?",
     "Each letter is a thousand times the one before it: m a million, then b, t, qa, Qu, sx, Sp, oc, N and D. Past "
     "D, every number shows as 1.00e36 and up. To read them all that way, choose Scientific under Options, Numbers.",
     "numbers"},
};

// Alpha to Ixion, in the order of the particles.
constexpr std::string_view ParticleAnswers[FAQWidgets::Entries] = {
    "Makes Energy, which the market turns into Cash. Spawn rate, lifetime and velocity decide how much.",
    "Makes Goo. Its attraction and size pull the cloud together; spawn rate and lifetime fill it.",
    "Makes Sparks. Intensity and trail life make each one count for more.",
    "Makes Orbs. It has only spawn rate and lifetime, so every level goes straight into output.",
    "Makes Diamonds in bursts: burst rate, duration and burst size set how often and how many.",
    "Makes Fires. A wider horizon keeps more of them burning at once.",
    "Makes Cores. Volatility raises what each one is worth, at a price.",
    "Makes Lightning. Spawn rate and lifetime, and a temper to match.",
    "Makes Stardust. Concentration packs more of it into the same cloud.",
};

constexpr Answer MarketAnswers[] = {
    {"How do I get Cash?",
     "Sell Energy. The button on the main screen sells all of it at once, and each sale also gives twice its Cash "
     "in experience."},
    {"Energy price or buyers?",
     "Both multiply what a sale pays: the price per unit of Energy, and the buyers who pay it. Buying the cheaper "
     "one first is seldom wrong."},
    {"Why is a price dimmed?", "You can't afford it yet. It lights up when you can."},
};

View Entry(const Answer& answer) {
    const View entry = Column({Strong(answer.Question).Wrapping(), Note(answer.Text).Named("answer")}).Gap(4);
    // The name is copied into a string for the node. Of the rows here, just the one on number
    // letters has a name, "numbers"; the others stay unnamed.
    return answer.Name.empty() ? entry : entry.Named(std::string(answer.Name));
}

// The fold is a reference to the caller's pointer, so Bind fills the field of FAQWidgets itself.
// The span carries the table's length: five answers for General, three for Market.
View Section(std::string name, std::string_view title, std::span<const Answer> answers, Fold*& fold) {
    Views entries;
    for (const Answer& answer : answers) entries.push_back(Entry(answer));
    return FoldGroup(std::move(name), title, theme::Accent, {Card(entries).Gap(theme::Margin)}).Bind(fold);
}

View ParticleSection(FAQWidgets& widgets) {
    Views entries;
    // One index runs through EveryParticle, theme::Particles, ParticleAnswers and ParticleBoxes,
    // so all four must keep the same order. A text too many in ParticleAnswers fails to compile,
    // but one too few leaves an empty answer at the end.
    for (std::size_t entry = 0; entry < FAQWidgets::Entries; ++entry) {
        const Particle particle = EveryParticle[entry];
        // Every slot of ParticleBoxes has to be bound here, because the FAQ shows and hides the
        // rows through these pointers without testing them for null.
        const View row = Row({Badge(theme::Particles[entry], theme::SmallTouch),
                              TitleAndNote(ParticleName[particle], ParticleAnswers[entry]).Grow()})
                             .Named(NodeName(ParticleName[particle]))
                             .Gap(theme::Margin)
                             .Bind(widgets.ParticleBoxes[entry]);
        entries.push_back(row);
    }
    return FoldGroup("particles", "Particles", theme::Accent, {Card(entries).Gap(theme::Margin)})
        .Bind(widgets.ParticlesBox);
}

}  // namespace

View FAQScreen(FAQWidgets& widgets) {
    // The link takes its title and look from the menu's own row, so the two can't drift apart.
    const MenuRow& deeper = RowOf(Menu::SingularityFAQ);
    const View sections = List({
        Section("general", "General", GeneralAnswers, widgets.FAQBox),
        ParticleSection(widgets),
        Section("market", "Market", MarketAnswers, widgets.MarketBox),
        LinkRow("singularity", deeper.Title, "Perks, items, cubes and the vault, chapter by chapter.", deeper.Look)
            .Bind(widgets.SingularityLink),
    });
    return FullMenu("faq", {.Title = "FAQ", .Body = {sections.Grow()}}, widgets.Panel);
}

}  // namespace orvak
