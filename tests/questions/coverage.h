#pragma once
// Which questions each file of question tests covers. The question tests run
// as a few shards of one binary, so a file that drops out of the build would
// change no count: each file names here the questions it is about, and a test
// checks that together the files cover every question of the one list.

#include <initializer_list>

namespace playtest {

enum class Suite {
    EdgeCases,    // what each frame refuses next to what it accepts
    EveryMethod,  // the automatic play of every method and its near misses
};

// Both ends included.
struct IdRange {
    int first;
    int last;
};

// Registers, at start-up, that the file holding it covers these questions.
class Covers {
public:
    Covers(Suite suite, std::initializer_list<IdRange> ranges);
};

}  // namespace playtest
