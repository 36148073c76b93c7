#pragma once

#include <array>
#include <string_view>

#include "engine/Animation.h"
#include "engine/Color.h"

namespace orvak {

// The colour and the icon by which a resource or a feature is known everywhere.
struct Motif {
    Color Accent;
    std::string_view Icon;
};

// How a button shows whether what it waits for is reached: a tint for each, which multiplies the button's colour.
struct TintPair {
    Color Reached;
    Color Unreached;
    bool Worn = false;  // the pair is the button's colour itself, on a white face, rather than a shade of its own
};

}  // namespace orvak

// A dark laboratory with one glowing thing in it. Screens take every colour and size from here.
namespace orvak::theme {

inline constexpr Color Backdrop = Color::Rgb(0x0B1020);
inline constexpr Color BackdropDeep = Color::Rgb(0x060912);
inline constexpr Color Panel = Color::Rgb(0x0E1425);
inline constexpr Color Card = Color::Rgb(0x161D30);
inline constexpr Color Raised = Color::Rgb(0x222B44);
inline constexpr Color Line = Color::Rgb(0x27314B);
inline constexpr Color Glass = Card.WithAlpha(0.92f);  // a card over the particles
inline constexpr Color Flash = White.WithAlpha(0.55f);
inline constexpr Color Scrim = BackdropDeep.WithAlpha(0.8f);

inline constexpr Color Text = Color::Rgb(0xE8EDF7);
inline constexpr Color QuietText = Color::Rgb(0x8E9AB3);
inline constexpr Color IconInk = Color::Rgb(0xB8C2D9);

inline constexpr Color Accent = Color::Rgb(0x6FE3F0);
inline constexpr Color Good = Color::Rgb(0x95DDAB);
inline constexpr Color Owned = Color::Rgb(0x11241F);
inline constexpr Color Notice = Color::Rgb(0xFFB020);
inline constexpr Color Danger = Color::Rgb(0xFF6B7A);

inline constexpr float GreyedAlpha = 0.45f;  // of a card that doesn't apply

// The tints of a buy button.
inline constexpr Color Affordable = Color::Rgb(0xFFFFFF);
inline constexpr Color Unaffordable = Color::Rgb(0x737373);
inline constexpr TintPair BuyTints{Affordable, Unaffordable};

// Groups that dim otherwise: the Gamma Corporation's conversion lines, the companion cards, and a buy-all beside its
// rows, which is a shade darker than they are either way.
inline constexpr TintPair ConversionTints{Affordable, Color::Rgb(0x999999)};
inline constexpr TintPair CompanionTints{Affordable, Color::Rgb(0xA4A4A4)};
inline constexpr TintPair BuyAllTints{Color::Rgb(0x6F6F6F), Color::Rgb(0x4F4F4F), true};
// A perk's buy button, darker than a buy button while no charged prism is held.
inline constexpr TintPair PerkTints{Affordable, Color::Rgb(0x4F4F4F)};
// The infinity quick buy: its button green while this simulation's run is left and grey once it is used, and its
// unlocks a lighter grey than a buy button while the Data Cubes don't cover them.
inline constexpr TintPair QuickBuyTints{Color::Rgba(0x00990680), Color::Rgb(0x9A9A9A), true};
inline constexpr TintPair QuickBuyUnlockTints{Affordable, Color::Rgb(0x808080)};

// Groups that wear a colour: Corvus's funding projects, the researches and the Data Cube milestones, the colony's
// emblem milestones, and a line paid in a particle (the City's investments, the Egetuarium's artifacts, the colony's
// emblems), in that particle's pair. Gamma, Helion and Juno have none, and tint as any buy button.
inline constexpr TintPair FundingTints{Color::Rgb(0x9C7DB2), Unaffordable, true};
inline constexpr TintPair ResearchTints{Good, Unaffordable, true};
inline constexpr TintPair EmblemMilestoneTints{Color::Rgb(0x95DDAB), Color::Rgb(0x484848), true};
inline constexpr std::array<TintPair, 10> ParticleTints{{
    {Color::Rgb(0xFF7373), Color::Rgb(0x664248), true},
    {Color::Rgb(0x66B2FF), Color::Rgb(0x425466), true},
    {Color::Rgb(0xE6E67F), Color::Rgb(0x666642), true},
    {Color::Rgb(0xAAF386), Color::Rgb(0x4E6643), true},
    {Color::Rgb(0xAC5CE6), Color::Rgb(0x574266), true},
    {Color::Rgb(0xFFBA5A), Color::Rgb(0x665742), true},
    BuyTints,
    BuyTints,
    {Color::Rgb(0x3DB4CC), Color::Rgb(0x426066), true},
    BuyTints,
}};

// An achievement of a facility once claimed.
inline constexpr Color AchievementClaimed = Color::Rgb(0xB496BE);

// The daily gifts: one that can be claimed now in its kind's colour, any other grey.
inline constexpr Color GiftTokenDay = Color::Rgba(0xFFE38196);
inline constexpr Color GiftCrystalDay = Color::Rgb(0xE68AD7);
inline constexpr Color GiftTicketDay = Color::Rgba(0xF693A496);
inline constexpr Color GiftUnclaimable = Color::Rgb(0x606060);

// The alpha of what is out of reach as yet.
inline constexpr float Faded = 0.4f;

// The talents: their refund button, and their boxes in the summary.
inline constexpr Color RefundReady = Color::Rgb(0xA880B4);
inline constexpr Color RefundUsed = Color::Rgb(0x606060);
inline constexpr Color TalentUnbought = Color::Rgba(0x404040AF);
inline constexpr Color TalentBegun = Color::Rgb(0x616647);
inline constexpr Color TalentMaxed = Color::Rgb(0x47664C);
inline constexpr Color ShopLineMaxed = Color::Rgb(0x407E4A);  // a shop's summary: a line at its cap

// The player's standing on the Cash board, and the line of an account that is kept off it.
inline constexpr Color Percentile = Color::Rgb(0xFFDE7E);
inline constexpr Color Banned = Color::Rgb(0xFF0000);

// Resources.
inline constexpr Motif Cash{Color::Rgb(0x6FCC78), "paid"};
inline constexpr Motif Experience{Color::Rgb(0xB59CFF), "star"};
inline constexpr Motif LevelPoints{Experience.Accent, "stars"};
inline constexpr Motif DataCubes{Accent, "view_in_ar"};
inline constexpr Motif GPoints{Color::Rgb(0x59B259), "workspaces"};
inline constexpr Motif Crystals{Color::Rgb(0xF28BD9), "crystal"};
inline constexpr Motif Tokens{Color::Rgb(0xF2C14E), "toll"};
inline constexpr Motif TaskTickets{Color::Rgb(0x7FB8FF), "confirmation_number"};
inline constexpr Motif TimeSkips{Color::Rgb(0x9FD3FF), "fast_forward"};
inline constexpr Motif RareDirt{Color::Rgb(0xC8955F), "landscape"};  // what the hauler mine digs
inline constexpr Motif ExoticDirt{Color::Rgb(0x6FE3CF), "auto_awesome"};
inline constexpr Motif SingularityCubes{Color::Rgb(0xD9D2FF), "trip_origin"};
inline constexpr Motif Prisms{Color::Rgb(0xE6D7FF), "change_history"};  // charged, they buy perks
inline constexpr Motif AllParticles{Accent, "blur_on"};
inline constexpr Motif Trophies{Color::Rgb(0xFFC94D), "emoji_events"};

// Alpha's Energy to Juno's Stones.
inline constexpr std::array<Motif, 10> Particles{{
    {Color::Rgb(0xE95972), "bolt"},
    {Color::Rgb(0x3481FF), "water_drop"},
    {Color::Rgb(0xFFD169), "auto_awesome"},
    {Color::Rgb(0x7CFFA9), "bubble_chart"},
    {Color::Rgb(0xAE71F8), "diamond"},
    {Color::Rgb(0xE06E4B), "local_fire_department"},
    {Color::Rgb(0x53FF72), "adjust"},
    {Color::Rgb(0xB04275), "thunderstorm"},
    {Color::Rgb(0x47CCFF), "cyclone"},
    {Color::Rgb(0xFF3434), "hexagon"},
}};

// The station's facilities.
inline constexpr Motif Kappa{Color::Rgb(0x9FF07A), "opacity"};  // the plasm of the Kappa scene
inline constexpr Motif Research{Color::Rgb(0xCC6678), "science"};
inline constexpr Motif Laboratory{Color::Rgb(0x6080BF), "biotech"};
inline constexpr Motif Egetuarium{Color::Rgb(0x42A684), "museum"};
inline constexpr Motif Archive{Color::Rgb(0xB2B159), "inventory_2"};
inline constexpr Motif CoT{Color::Rgb(0x8448CD), "location_city"};
inline constexpr Motif Institute{Color::Rgb(0xBF8F60), "account_balance"};
inline constexpr Motif GCorp{Color::Rgb(0x59B259), "business"};
inline constexpr Motif Corvus{Color::Rgb(0xB25988), "radar"};
inline constexpr Motif Tiberius{Color::Rgb(0x5995B2), "public"};
inline constexpr Motif Ouroboros{Color::Rgb(0xFF5C5C), "all_inclusive"};

// The seasonal events.
inline constexpr Motif Starmas{Color::Rgb(0xFF7A85), "redeem"};  // the December present hunt: holly red

// The summer cruise: a warm night at sea under the artificial sun. The deck's cards are a blue of their own, and its
// three currencies the colours of a sunset.
namespace cruise {
// The sky, from the night above to the glow of the horizon, and the sea, from the horizon to the deep.
inline constexpr Color Night = Color::Rgb(0x0A1630);
inline constexpr Color Dusk = Color::Rgb(0x3B2F52);
inline constexpr Color Sky = Color::Rgb(0x14405C);
inline constexpr Color Deep = Color::Rgb(0x04101C);
inline constexpr Color Horizon = Color::Rgb(0xFFB36B).WithAlpha(0.55f);
inline constexpr Color Deck = Color::Rgb(0x102538).WithAlpha(0.94f);  // a card on deck
inline constexpr Color Rail = Color::Rgb(0x2A4A66);                   // its edge
inline constexpr Color Sea = Color::Rgb(0x5CC8E8);                    // the cruise's own accent
inline constexpr Color Hull = Color::Rgb(0x0F2336);  // a deck card's colour, where nothing may show through

// The three shades of a group of the cruise's statistics: a pale one to write a dark one on, and one between for
// the rim.
struct Tones {
    Color Light, Medium, Dark;
};
inline constexpr Tones GuestTones{Color::Rgb(0xCDEFF9), Color::Rgb(0x2E7FA0), Color::Rgb(0x0E3347)};
inline constexpr Tones ReviewTones{Color::Rgb(0xFFF1C4), Color::Rgb(0xA8862E), Color::Rgb(0x3D3011)};
inline constexpr Tones SunTones{Color::Rgb(0xFFE0B8), Color::Rgb(0xB8672A), Color::Rgb(0x44250F)};
inline constexpr Tones AwayTones{Color::Rgb(0xE3D9FF), Color::Rgb(0x6A58B0), Color::Rgb(0x261F45)};
}  // namespace cruise
inline constexpr Motif Plinkies{Color::Rgb(0xFF9F5A), "savings"};
inline constexpr Motif SunOutput{Color::Rgb(0xFFD54F), "wb_sunny"};
inline constexpr Motif Stars{Color::Rgb(0xFFE9A8), "star_rate"};
inline constexpr Motif CruiseShip{cruise::Sea, "directions_boat"};

// Type sizes.
inline constexpr float LeastSize = 27;  // no text is smaller
inline constexpr float SmallSize = 30;
inline constexpr float BodySize = 35;
inline constexpr float HeadingSize = 40;
inline constexpr float ValueSize = 45;
inline constexpr float TitleSize = 55;
inline constexpr float HeroSize = 100;
inline constexpr float WordmarkSize = 140;

// Lengths.
inline constexpr float Hairline = 3;
inline constexpr float SmallGap = 10;
inline constexpr float Gap = 20;
inline constexpr float Margin = 30;
inline constexpr float Inset = 36;  // inside a card
inline constexpr float Corner = 32;
inline constexpr float PanelCorner = 44;
inline constexpr float Round = 1000;  // the corner of a pill or a disc
inline constexpr float SmallIcon = 44;
inline constexpr float IconSize = 60;
inline constexpr float HeroIcon = 140;
inline constexpr float Touch = 120;
inline constexpr float SmallTouch = 96;  // in a tight grid
inline constexpr float ActionHeight = 144;
inline constexpr float BarHeight = 168;
inline constexpr float RowHeight = 164;
inline constexpr float BuyWidth = 290;
inline constexpr float NarrowBuyWidth = 230;
inline constexpr float MainActionWidth = 540;
inline constexpr float ColumnWidth = 1080;  // of a sheet or a bar in a wide window
inline constexpr float NarrowSheetWidth = ColumnWidth - 180;
inline constexpr float MenuWidth = 1400;
inline constexpr float DialogWidth = 960;
inline constexpr float EmblemSize = 900;  // on the title screen

// Entrances, of about 150 ms, and the loops that draw the eye.
extern const Animation FadeIn, SlideUp, PopIn, Bounce, Pulse;

// What waits on a cover for the tap that lifts it breathes slowly, in place: it never grows past its cover.
extern const Animation Breathe;

// A mark that has just been earned turns once and grows into place.
extern const Animation Spin;

// For a flash, and for what a press shows only if it turns out longer than a tap.
extern const Animation FadeOut, FadeInLate;

// The accent as the colour of text or an icon on a card: lightened, if need be, until it can be read.
Color Legible(Color accent);

// Light or dark, whichever can be read on this colour.
Color InkOn(Color surface);

}  // namespace orvak::theme
