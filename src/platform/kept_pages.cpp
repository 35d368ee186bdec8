// When pages kept ready are made. See kept_pages.h.

#include "platform/kept_pages.h"

#include <utility>

namespace plat {

// Runs make once from a timer, waiting another full delay each time a load is under way, and gives
// up for good when stillShown answers false.
void KeepReadySoon(LoadTimers& timers, std::function<bool()> stillShown,
                   std::function<bool()> anyLoadUnderWay, std::function<void()> make) {
    // The callback runs later and may re-arm itself, so timers must outlive it.
    LoadTimers* t = &timers;
    timers.After(kKeepReadyDelayMs, [t, stillShown = std::move(stillShown),
                                     anyLoadUnderWay = std::move(anyLoadUnderWay),
                                     make = std::move(make)]() mutable {
        if (!stillShown()) return;
        if (anyLoadUnderWay()) {
            KeepReadySoon(*t, std::move(stillShown), std::move(anyLoadUnderWay), std::move(make));
        } else {
            make();
        }
    });
}

}  // namespace plat
