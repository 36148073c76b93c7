#pragma once

#include "events/summer/CruiseComponent.h"

namespace orvak {

class Button;
class Label;
class Node;

struct SummerEventManagerWidgets {
    Label* timePlayedText = nullptr;  // the time played aboard, on the deck
    Button* Reset = nullptr;          // asks whether to start the cruise afresh, in the statistics

    // The question: what goes, what stays, and the two answers.
    Node* ResetConfirm = nullptr;
    Button* ResetConfirmed = nullptr;
    Button* ResetCancelled = nullptr;
};

// Begins a visit: readies the cruise's parts one after another, in the order `CruiseStart` gives, and only then lets
// the cruise's clock run. It counts the time played aboard, saves when the app loses focus or quits, and can start
// the cruise afresh. A cruise of an earlier summer is forgotten as the visit begins.
class SummerEventManager : public CruiseComponent {
public:
    SummerEventManager(Cruise& cruise, const SummerEventManagerWidgets& widgets);

    bool gameIsReady = false;
    float currentTime = 0;  // seconds of fixed steps since the visit began

    void InitializeSummerEvent();

    // Clears the cruise and goes home. What was paid into the station stays paid: the reward lane's claimed rows, the
    // missions claimed today and the moment the cruise's day began are kept, so that nothing pays twice.
    void ResetProgress();

    // "01:02:05": the time played aboard, in whole hours, not wrapped at a day, minutes and seconds.
    static std::string TimePlayed(float seconds);

private:
    void Start() override;
    void FixedStep() override;
    void FocusChanged(bool focused) override;
    void Quitting() override;
    void SetTimePlayedText();
    void BoardSummer(int year);

    const SummerEventManagerWidgets widgets;
};

}  // namespace orvak
