#pragma once

#include "core/Manager.h"

namespace orvak {

// The Ouroboros screen and its shares, bought with Cash.
class OuroborosBase : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    BD Bonus6() const { return 1; }  // rebirthologists a level
    BD Bonus5() const { return 1; }  // arch-bots a level
    BD Bonus4() const { return 1; }  // scientists a level
    void SetJunoStonesText();        // the Ouroboros tick; for now only the loop step
    BD Bonus1() const { return 1; }
    BD Bonus3() const { return 1; }
    bool OuroIsOpen() const;
    void Initializer() {}
    BD Bonus2() const { return 1; }
    BD FinalShareAmount() const { return 0; }
    int ZagreusSharesReq() const { return 100; }  // shares that open the Zagreus project and its loops
    void SetPenroseTexts() {}
    void SetNotificationDotsZAT(bool /*zatAvailable*/) {}
    void OnExitBatcher() {}
};

}  // namespace orvak
