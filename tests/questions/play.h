#pragma once
// Plays question tables through the driver, the way a learner's input would
// reach them, on a copy of the generated sample course.

#include <string>
#include <vector>

#include "questions/interpreter.h"
#include "questions/table.h"

namespace playtest {

// The generated program folder, copied once per test binary into a scratch
// folder (the driver writes study records and pages into it).
std::string ProgramCopy();

class Player {
public:
    Player();
    ~Player();

    // Runs driver command lines; returns the lines printed, "ok" lines left out.
    std::vector<std::string> Run(const std::vector<std::string>& lines);
    // A fresh question object showing `frame`, every frame before it set up.
    void StartAt(int id, int frame);
    questions::TableQuestion* Question() const;

    // The commands that perform an accepted action, its conditions first.
    std::vector<std::string> CommandsFor(int frame, const questions::Accept& accept, bool space = false);
    // The frame the question shows now.
    int CurrentFrame() const;

private:
    struct Impl;
    Impl* m_impl;
};

// The presses that move a scroll bar of a frame as a learner would: a line
// step on its arrow, or a page step in its track beyond the thumb, towards
// the end (forward) or the start of its range. Frame client coordinates.
std::string ScrollLineStep(questions::TableQuestion& q, int frame, const std::string& bar, bool forward);
std::string ScrollPageStep(questions::TableQuestion& q, int frame, const std::string& bar, bool forward);

// The printed lines joined for a failure message.
std::string Joined(const std::vector<std::string>& lines);
// Whether any printed line records a method.
bool RecordedAny(const std::vector<std::string>& lines);

// Where the frame shows after the action: the next frame, the named one, or the same.
int ExpectedFrame(int frame, const questions::Accept& accept, int frameCount);

}  // namespace playtest
