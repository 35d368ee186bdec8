#pragma once
// What a reader of course data could not do, in the words the program shows
// the learner, in the order it happened. The course data shows no window: the
// layer that does shows each text in a message box where the reader returns.

#include <string>
#include <vector>

using Reports = std::vector<std::string>;

inline void Append(Reports& into, Reports&& more) {
    for (std::string& text : more) into.push_back(std::move(text));
}
