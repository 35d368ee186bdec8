#pragma once
// Near misses of the accepted actions: inputs next to an action that a
// learner could make by mistake (a neighbouring item of the same menu, the key
// without its modifier or the next key, the word with one letter changed or a
// blank added, another item of a list, the other state of a box, another
// picture button, the other mouse button, a point just outside a rectangle).
// None of them may record a method or change the frame.

#include <string>
#include <vector>

#include "play.h"

namespace playtest {

struct NearMiss {
    std::string what;                   // what was changed, for failure messages
    std::vector<std::string> commands;  // the driver commands that try it
};

// The near misses of one accepted action of `frame`, left out those that
// another action of the frame accepts. The player must show that frame on a
// fresh question: the misses are made from its controls.
std::vector<NearMiss> NearMisses(Player& player, int frame, const questions::Accept& accept);

}  // namespace playtest
