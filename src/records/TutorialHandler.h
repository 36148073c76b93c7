#pragma once

#include <optional>

#include "core/Manager.h"
#include "core/Typewriter.h"
#include "engine/View.h"
#include "records/Tutorial.h"

namespace orvak {

struct TutorialWidgets {
    Node* TutorialCanvas = nullptr;
    Node* Scrim = nullptr;  // sets the panel off from a menu
    Node* Panel = nullptr;
    Button* Box = nullptr;  // the panel: a tap on it does what the button in view does
    Image* Portrait = nullptr;
    Label* Speaker = nullptr;
    Label* PageNumber = nullptr;
    Label* Text = nullptr;  // typed into the room of the sequence's longest page, so that Continue stays put

    Button* Continue = nullptr;
    Button* Skip = nullptr;      // types faster
    Button* Stop = nullptr;      // shows the whole text
    Button* Shortcut = nullptr;  // held, it ends the first sequence

    Node* Ring = nullptr;
    Button* SellEnergy = nullptr;  // lies on the sell button, under an arrow
};

View TutorialScreen(TutorialWidgets& widgets);

// The tutorial: one panel that types out the pages of Tutorial.h, a sequence at a time.
class TutorialHandler : public Manager {
public:
    TutorialHandler(MM& mm, const TutorialWidgets& widgets);

    void CheckEverything();
    bool TutorialIsOpen() const { return current.has_value(); }

    // Starts the sequence, unless it has been seen, isn't due yet, or another is open. While a panel that the game put
    // up stands, as a level-up panel, it waits for it to close.
    void Step1(Tutorial sequence);

    // A built menu has opened: its sequence starts, if it has one.
    void MenuOpened(Menu menu);

    // Starts a new game's sequence, unless it has been seen.
    void FirstTimeOpened();

    // For a slow device or an old hand: no delay between characters, and a button that shows a text whole.
    void ActivateStopButtons() { hurried = true; }

private:
    void Start() override;
    void Frame(Seconds elapsed) override;

    void Open(Tutorial sequence);
    void NextPage();
    void ShowPage(std::size_t index);
    Align PlaceOf(const TutorialPage& shown) const;
    void Finish();
    void Restore();  // the frame rate and the particles, as they were before the sequence
    void Close();

    // The first sequence builds up the main screen as it goes.
    void StageFirstTimePage(Ending& afterTyping);
    void FinishFirstTime();

    const TutorialWidgets widgets;
    Typewriter typewriter{scene};
    std::optional<Tutorial> current;
    std::size_t page = 0;
    bool hurried = false;
    bool pausedRendering = false;
    std::optional<Tutorial> waiting;  // came while a panel of the game's own stood
};

}  // namespace orvak
