#pragma once

#include "core/Family.h"

namespace orvak {

// The task center, its tickets and its time skips.
struct TaskState {
    int TaskCountdown = 0;          // Seconds until the next task.
    bool TaskButtonActive = false;  // One is waiting.

    int BaseTasksDone = 0;
    int TasksDeclined = 0;
    int TotalMemoryCardTasks = 0;
    int TotalEnterPasswordTasks = 0;
    int TotalInputDataTasks = 0;
    int TotalQuizTasks = 0;
    int TotalSimbotSaysTasks = 0;
    int TotalGameBroTasks = 0;
    int PasswordTaskSuccessStreak = 0;
    int QuizTaskSuccessStreak = 0;

    Numbered<bool, 1, 35> TR;  // Reward milestones claimed.
    bool TaskRewardsHideClaimed = false;
    bool InputDataHide2ndButton = false;

    int TaskTickets = 0;
    int TaskTicketsUsed = 0;
    int AllTimeTaskTicketsGained = 0;
    int TaskTicketsBought = 0;
    int TaskTicketsBoughtSmall = 0;
    int TaskTicketsBoughtBig = 0;
    int TaskTicketsBoughtHuge = 0;

    // Time skips of 3, 5, 12 and 60 minutes: on hand, and ever gained.
    int TimeSkip03 = 0, TimeSkip05 = 0, TimeSkip12 = 0, TimeSkip60 = 0;
    int Total03TimeSkipsGained = 0, Total05TimeSkipsGained = 0, Total12TimeSkipsGained = 0;
    int Total60TimeSkipsGained = 0;  // Not saved.
    double TotalMinutesSkipped = 0;

    bool operator==(const TaskState&) const = default;
};

// The task modification shop (TmS). No rule reads it; saves carry it along. The mini-games are MC memory cards,
// EP enter password, ID input data, QS quiz, GB auto-battle and SS simon-says.
struct TaskShopState {
    bool TmS_RW1_Unlocked = false, TmS_RW1_Enabled = false, TmS_RW1_MC = false, TmS_RW1_EP = false, TmS_RW1_ID = false,
         TmS_RW1_QS = false, TmS_RW1_GB = false, TmS_RW1_SS = false;
    bool TmS_RW2_Unlocked = false, TmS_RW2_Enabled = false, TmS_RW2_MC = false, TmS_RW2_EP = false, TmS_RW2_ID = false,
         TmS_RW2_QS = false, TmS_RW2_GB = false, TmS_RW2_SS = false;
    Numbered<bool, 1, 5> TmS_TA1, TmS_SoF1, TmS_SoF2, TmS_SoF3, TmS_SoF4;
    bool TmS_TE_Unlocked = false;

    Numbered<bool, 1, 5> TmS_MC_PP1, TmS_MC_PP2;
    bool TmS_MC_CM_Unlocked = false, TmS_MC_CM_Enabled = false;

    bool TmS_EP_SA1_Unlocked = false, TmS_EP_SA1_Enabled = false, TmS_EP_SA2_Unlocked = false,
         TmS_EP_SA2_Enabled = false;
    static constexpr int SA1Numbers[] = {3, 4, 6, 7, 8, 9};
    static constexpr int SA2Numbers[] = {13, 14, 16, 17, 18, 19};
    Keyed<bool, SA1Numbers> TmS_EP_SA1;
    Keyed<bool, SA2Numbers> TmS_EP_SA2;
    Numbered<bool, 1, 5> TmS_EP_SR;
    bool TmS_EP_CM_Unlocked = false, TmS_EP_CM_Enabled = false;

    Numbered<bool, 1, 5> TmS_ID_TM1, TmS_ID_TM2;
    bool TmS_ID_BB_Unlocked = false, TmS_ID_CM_Unlocked = false, TmS_ID_CM_Enabled = false;

    Numbered<bool, 1, 5> TmS_QS_DL;
    bool TmS_QS_LS_Unlocked = false, TmS_QS_EI_Unlocked = false, TmS_QS_CM_Unlocked = false, TmS_QS_CM_Enabled = false;

    Numbered<int, 1, 23> TmS_Invest;  // What was paid into each of its offers.

    bool operator==(const TaskShopState&) const = default;
};

}  // namespace orvak
