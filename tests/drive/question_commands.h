#pragma once
// The driver's question commands: build a question in a host window as the
// practice player does and play it through the learner's own input routes.

#include <functional>

#include "driver.h"

namespace drive {

// Registers question, click, dblclick, rclick, down, up, rdown, rup, move,
// key, type, settext, select, slide, popup-choose, wait and state.
// `registerClasses` is called once before the first question is built (the
// program's question classes, or a test's own).
void AddQuestionCommands(Driver& driver, std::function<void()> registerClasses = {});

}  // namespace drive
