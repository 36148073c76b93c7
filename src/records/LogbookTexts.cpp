// The words of the logbook that aren't the tutorial's: the scientist's notes, and the conversations.

#include "records/LogbookEntries.h"

namespace orvak {

// The group picks a row by position, so the rows must stay in the order of the enum from Alpha to
// Ouroboros, and a group added between those two needs a row of its own. Notes count from 1 but
// the inner array from 0, so number must be 1, 2 or 3: DiaryNote(Beta, 2) reads index 1, the trip
// to Shiva-Ten. A group with fewer than three notes fills its row with empty strings, as Alpha
// does for its third. The table is a compile-time constant with static lifetime, so a returned
// view may be kept for as long as the program runs.
std::string_view DiaryNote(LogGroup group, int number) {
    using enum LogGroup;
    // clang-format off
    static constexpr Numbered<std::array<std::string_view, 3>, Alpha, Ouroboros> Notes{{
        // Alpha
        {"Something flickers in the chamber when the light is low. A speck, there and gone, like the tail of a thought. "
         "I have watched it for three shifts now and I am no longer sure it is only watching back because I want it "
         "to. The instruments call it the Alpha particle. I call it restless. It seems, I hesitate to write this, "
         "alive.",
         "Alpha shows itself more often now. It trails tendrils of coloured energy behind it, red and violet, curling "
         "through the chamber as if searching for something. Aimless, I would say, if every movement did not look so "
         "purposeful. The Energy it leaves behind is real enough. The market buys every drop.",
         ""},
        // Beta
        {"Caught at last: Beta. It took magnetic and gravitational fields together to hold it, and when it settled "
         "its motes began to pull towards one another, slowly, like drops finding a puddle. It makes no energy of its "
         "own. It only gathers. I wonder what it is gathering for.",
         "I took samples of Beta to the laboratory on Shiva-Ten. Scientist Burge met me at the airlock, looked at the "
         "containment jar for a long time and said, \"Give me a week.\" In four days Beta had become Goo. Burge says "
         "this is progress. The smell says otherwise.",
         "We refined the fields until the Goo drew itself into perfect spheres, and then the spheres began to divide. "
         "More Goo from less. Burge did not sleep for the whole of it and will not take the credit, so I am writing it "
         "down here: this was Burge's work, every bit of it."},
        // Ceti
        {"Ceti does not arrive; it opens. A blazing portal of fiery petals, unfolding and folding again faster than "
         "the cameras can follow. I have looked for a rhythm, a pattern, anything to hold on to. Nothing yet. Only the "
         "petals, and the heat on my face through the glass.",
         "On the planet Wasta the sands hide machines. One of them, an archeologist-bot older than any record, woke "
         "up when we fed it Ceti. It looked at us, looked at the canister, and asked for more. We were too surprised "
         "to refuse.",
         "Ceti's light is too bright to study bare-eyed; we work in opaque eyewear now, and even through it the glow "
         "almost resolves into shapes. Letters, perhaps. Once I was certain I read a word, and then it was gone, and I "
         "could not say in what language it had been."},
        // Delta
        {"Delta is volatile. It has two sides, and they do not agree about anything. When one flares the other sinks, "
         "and the readings twist in ways a three-dimensional thing should not manage. I am beginning to suspect it has "
         "more dimensions than we have instruments.",
         "The Wastarian ruins say it plainly once you can read them: Delta powered their empire. Cities, ships, the "
         "machines that still sleep under the sand. We followed their diagrams and concentrated it into an orb. It "
         "hums. I try not to think about what became of the Wastarians.",
         "I have a name for it now: a fifth-dimensional plasma, shining yellow and green. What we see is only the part "
         "that crosses into our space. The colours shift whenever I look straight at it, as if it would rather not be "
         "seen. Camouflage? From whom?"},
        // Epsilon
        {"Epsilon, discovered on a Tuesday, nearly cost us the west wing on the Wednesday. It comes in bursts too fast "
         "for any human hand on the controls. We have given the containment over to an AI, which handles it calmly "
         "and asks no questions. I wish I could say the same of myself.",
         "Epsilon is not from here. Not this planet, not this dimension. The AI found the seam it slips through. By "
         "running it through cycles of compression we squeeze it into crystals, hard and cold and bright: Epsilon "
         "Diamonds. The market calls them beautiful. They are, which worries me more.",
         ""},
        // Fenix
        {"There was a fire in the lab last night. When it was out, something was still burning. Fenix: a particle that "
         "dies, goes dark, and then comes back, brighter than before. Dies and revives, over and over, in cycles that "
         "never quite repeat.",
         "We rebuilt the chamber around Fenix's cycles instead of fighting them. Between burnings it lies inert, and "
         "in that quiet state it can be drawn off and kept. Fenix Fires, we call the result. They are warm to hold, "
         "even through the gloves.",
         "I sat with Fenix tonight for longer than I meant to. It burns, it fades, it waits, it burns again, and after "
         "a while I noticed I was breathing with it. In as it flares, out as it dies. I do not know what it means to "
         "live forever by dying over and over. I am not sure Fenix knows either. But it does not seem afraid."},
        // Gamma
        {"Gamma is the most violently volatile thing I have ever seen, and I have seen Epsilon. It implodes, and the "
         "implosion throws everything outwards. Two of the chamber's sensors did not survive the first minute.",
         "For a few microseconds after each burst, Gamma is calm. We learned to catch it there, in the pause between "
         "two violences, and to lift out its cores before it remembers itself. The timing has to be perfect. So far, "
         "it mostly is.",
         ""},
        // Helion
        {"Helion collapses without end, and every so often the collapse turns inside out in a burst like a small "
         "supernova. We watched it through twelve layers of shielding and still had to look away. It is, without "
         "contest, the most beautiful thing in the station.",
         "We have captured Helion in its lightning form, the brief moment when the burst runs along the field lines "
         "instead of through the walls. The whole station flickered when we did it. Someone in maintenance has "
         "started calling me the storm-catcher.",
         ""},
        {"", "", ""},  // Ixion
        {"", "", ""},  // Juno
        // Research
        {"Signed today: a contract with a network of freelance researchers. Scattered across a dozen worlds, paid "
         "by the project, and answerable to nobody but their invoices. The station cannot think of everything alone. "
         "Now it will not have to.",
         "The freelancers delivered. First try, on time, and the results hold up under every test I could think of. "
         "I have worked with tenured professors who could not manage that. I may have misjudged the invoices.",
         "An odd thing about the freelancers: whoever we visit first, the later visits cost less. They talk among "
         "themselves, I suppose, and a good word travels ahead of us.\n\nThe catch is the price. Each new study costs "
         "more than the last, and not by a little. It grows the way Helion does. Choose carefully, then, and choose "
         "early."},
        // Lab
        {"I arrived at the Beta Laboratory today. It is vast: corridor after corridor of benches, and at every bench a "
         "scientist, and every scientist looks exactly like the one beside them. Same coat, same face, same polite "
         "nod. Nobody would tell me why.",
         "More scientists, more equipment. The new spectrometers are so powerful that the old ones look like toys, "
         "and the identical scientists pass them from bench to bench with identical care. The Goo has never been so "
         "well understood.",
         "Months now of slow progress. The results come in smaller and smaller steps, and the mood in the corridors "
         "has gone grey. Even the identical scientists seem tired, identically. I have ordered better coffee. It is "
         "the only experiment I am sure of."},
        // Ege
        {"Son-Egetuar has the loudest marketplace in the known worlds. We brought particles, and the traders gave us "
         "Artifacts in exchange: strange, carved things that hum against the skin. Nobody would say what they do. "
         "Everybody wanted ours.",
         "More trading at Son-Egetuar. Word has spread that we have Artifacts to spare, and now corporations send "
         "buyers who pay without haggling. I have stopped asking what they want them for. The answer is always a "
         "smile.",
         "I have learned to haggle. It turns out the Egetuarians respect a hard bargain, and the prices have come down "
         "for it.\n\nOne thing troubles me. A red-haired Egetuarian stands at the edge of the market every time I "
         "visit, never buying, never selling. Just watching. Watching me, I think."},
        // Arch
        {"Wasta, the desert planet. The locals, who live among the ruins and trust nobody, shared with us the plans "
         "for their Arch-bots: diggers that go where people cannot, and come back with Trinkets. The Trinkets make "
         "Beta stronger. Nobody knows how.",
         "The Arch-bots dig deeper every week. The ruins go down further than anyone thought, and the air at the "
         "bottom tastes old. I have an uneasy feeling down there, as if the walls were listening. I have stopped going "
         "down alone.",
         "Sand in everything. Sand in the bots, sand in my bunk, sand in the soup. The Trinkets come up fewer and "
         "farther between. The locals say there is an Elder who knows what the Trinkets really are, but nobody will "
         "tell me where to find him."},
        // Sing
        {"I crossed the Singularity today. One step, holding a Charged Prism, and I was through: into a universe "
         "almost exactly like ours. The same station, the same stars. Only the small things are different, and I have "
         "not yet found out which.",
         "A second crossing. In the void between the universes there was something this time, vast and patient, "
         "turning its attention towards me the way a sleeper turns in bed. It did not touch me. I am almost sure it "
         "did not touch me.",
         "Something spoke to me in the crossing. Not in words: a being lost between realities, trapped there for "
         "longer than our stars have burned, and so very tired.\n\nIt showed me a planet wrapped in green particles, "
         "spinning slowly in the dark. Then I woke on the laboratory floor, with the Prism cold in my hand and no idea "
         "how long I had been gone."},
        {"", "", ""},  // CoT
        {"", "", ""},  // Inst
        {"", "", ""},  // GCorp
        {"", "", ""},  // Corvus
        {"", "", ""},  // Tiberius
        {"", "", ""},  // ExCen
        {"", "", ""},  // Colossus
        {"", "", ""},  // Ouroboros
    }};
    // clang-format on
    return Notes[group][number - 1];
}

// Finds a conversation by comparing the whole id, number and letter case included, and gives its
// parts in reading order. The ids all differ, so the order of the tests has no effect on the
// result. The views point at string literals and stay valid whatever later happens to the state;
// the vector is the caller's own. The element type leaves room for a part with no text at all, but
// every part given here holds a string.
std::vector<std::optional<std::string_view>> ConversationParts(std::string_view entry, const GameState& state) {
    // Four parts: the first sets the scene and the other three are speech. The quotation marks are
    // written into the strings, here and in the other conversations, so a display that put its own
    // around a part would double them.
    if (entry == "archeus-1")
        return {"The Elder of Wasta receives you in a tent full of Trinkets.",
                "\"You dig in my ancestors' cellars, stranger, and you dig well.\"",
                "\"The Trinkets are not treasure. They are keys, and Beta is the lock they were made for.\"",
                "\"Bring me what your bots find, and I will tell you which ones to keep.\""};
    // The speaker is named inside the first part because the result has no separate place for a
    // name. Whoever rewrites an opening line should keep the name in it, or the parts that follow
    // belong to nobody.
    if (entry == "zen-gukz-1")
        return {"A voice from the crossing, slow as a tide: Zen Gukz.", "\"You see me. Few do.\"",
                "\"I have been between for longer than your sun has shone. Find the green planet.\"",
                "\"And when you find it, do not wake what sleeps there.\""};
    // Three parts, against four in the conversations above: the length is free, so a caller has to
    // go by the size of the vector. The last part holds three sentences in one string and
    // therefore counts as a single step.
    if (entry == "mo-kuthz-1")
        return {"Mo Kuthz, a trader from the far side of Son-Egetuar, does not smile.",
                "\"Your Artifacts travel far, scientist. Further than you know.\"",
                "\"Some of my buyers should not have them. I will keep their names. You keep your prices.\""};
    // The capitals are in the literals, since nothing here changes the case of a text. The opening
    // part is narration and keeps ordinary case, which sets it apart from the three parts the unit
    // speaks.
    if (entry == "ubcx-1")
        return {"A signal on the station's own frequency, signed Ubcx.", "\"UNIT UBCX. STATUS: AWAKE.\"",
                "\"YOUR PARTICLES ARE LOUD. THEY CAN BE HEARD FROM HERE.\"", "\"THIS IS NOT A COMPLAINT. YET.\""};
    // The Emperor's visits are three entries of their own, told apart only by the number at the
    // end of the id. An id without the number, emperor-epsilon, equals none of them and falls
    // through to the last return.
    if (entry == "emperor-epsilon-1")
        return {"Emperor Epsilon appears in the containment field, made of the very particle it is named for.",
                "\"You squeeze my people into stones and sell them.\"",
                "\"I am not angry. I am curious. Show me why you do it.\""};
    // The state is not consulted for the visits: asking for this id gives its three parts at once,
    // whether or not the first visit was ever shown. Keeping the visits in order is up to whoever
    // chooses the ids.
    if (entry == "emperor-epsilon-2")
        return {"The Emperor returns.", "\"I have watched your market. Your buyers value us. That is something.\"",
                "\"Compress us gently, and we will shine the brighter for it.\""};
    // A further visit needs a test and an id of its own. Nothing is derived from the number, so
    // emperor-epsilon-4 would give the single empty part from the end of the function.
    if (entry == "emperor-epsilon-3")
        return {"The Emperor's last visit.", "\"We are agreed, then: we shine, you keep us safe.\"",
                "\"Remember that a diamond is only a moment of pressure, made to last.\""};
    // The one conversation that depends on the state, which is why it is put together in steps.
    // The flag is read afresh on each call, so the same id can give six parts at one time and two
    // at another. A position remembered from the longer version, such as index 4, does not exist
    // in the shorter one.
    if (entry == "chad-from-sales-1") {
        // Both versions share this opening, which joins the scene and Chad's first words in one
        // string. The element type is spelled out because a vector deduced from the literal would
        // hold plain character pointers and not match the return type.
        std::vector<std::optional<std::string_view>> parts{
            "Chad from Sales leans on the console. \"So, the Energy numbers. Big fan. Huge.\""};
        if (state.NPC_ChadSad) {
            // The list goes in at the end in the order written, so five parts follow the opening
            // and make six. Three of the five read the same, and each is still a step of its own:
            // filtering out repeats would cut the scene short.
            parts.insert(parts.end(), {"\"They're moving me to Beta. The Goo floor. Me.\"", "...sob...", "...sob...",
                                       "...sniffle...", "...sob..."});
        } else {
            // With the opening this makes two parts, at indexes 0 and 1.
            parts.push_back("\"Anyway, keep selling. It makes me look good.\"");
        }
        return parts;
    }
    // Each test returns as soon as it matches, so an id may be used only once: a second block for
    // the same id further down would never be reached. A new conversation can go anywhere before
    // the final return.
    if (entry == "gebblob-1")
        return {"Something in the Goo vats gurgles its name: Gebblob.", "\"Blub. Warm here. Good.\"",
                "\"You stir. Gebblob grows.\"", "\"Gebblob thanks you. Blub.\""};
    // An unknown id gives one part that holds an empty string, neither an empty vector nor a part
    // without a value. A caller that reads the first part straight away therefore finds one, but a
    // test for an empty vector does not reveal that the id was unknown.
    return {""};
}

}  // namespace orvak
