#pragma once
// The bridge between a page and the program: a script (bridge.js) run in the
// browser's own script world in every page, out of the page's own scripts'
// reach. It reports the learner's clicks, changes and typing, each with a
// snapshot of the bound fields, and applies the program's writes. Its
// messages reach the program on the console of that world, marked with a key
// made anew in every run that no page's script knows; the console's other
// lines are not the program's.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// One element on the way from a clicked element to the root, innermost first.
struct PageElement {
    std::string id;
    std::string cls;
};

struct PageMessage {
    std::string type;       // "click", "change", "fields" or "drawn"
    std::uint64_t gen = 0;  // the last write of ours the page had applied
    std::string doc;        // the document that sent it
    std::uint64_t seq = 0;  // the learner's changes in that document so far
    // Bound fields by "kind:id", in the order of their keys.
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<PageElement> path;
};

// A message as the bridge writes it (JSON). What is missing or malformed is
// left empty; counts that are not positive numbers read as 0.
PageMessage ParsePageMessage(const std::string& json);

// The bridge's script for a page with these host flags; `first` is the
// program's command for the document's first paint as JSON ("null" for
// none), put in last and as it is.
std::string BridgeScriptFor(std::uint32_t hostFlags, const std::string& first = "null");

// A console line's message, when the line is the bridge's (it starts with
// this run's key).
std::optional<std::string> BridgeMessageIn(const std::string& consoleLine);

}  // namespace plat
