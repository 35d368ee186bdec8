#pragma once
// A browser's load timers on the layer's clock, which tests keep virtual: the
// rules of the browser's loads are tried without the engine's real time.

#include <functional>
#include <utility>

#include "platform/clock.h"
#include "platform/load_sequence.h"

namespace testing_support {

class ClockTimers : public plat::LoadTimers {
public:
    void Post(std::function<void()> fn) override { plat::Clock::Start(0, false, std::move(fn)); }
    void After(int ms, std::function<void()> fn) override {
        plat::Clock::Start(ms, false, std::move(fn));
    }
};

}  // namespace testing_support
