#pragma once
// The keyboard layouts the learner can switch among (the input methods of the
// examination panel). On this platform they are the layouts configured in the
// X keyboard extension, in configuration order; switching selects one for
// the whole display. Tests install a fake.

#include <memory>
#include <string>
#include <vector>

namespace plat {

struct KeyboardLayout {
    std::string id;    // what Activate takes
    std::string text;  // the name a menu shows
};

class KeyboardLayoutService {
public:
    virtual ~KeyboardLayoutService() = default;
    // The configured layouts; empty when none can be read (no X display).
    virtual std::vector<KeyboardLayout> List() = 0;
    // Makes the layout current; false when that failed.
    virtual bool Activate(const std::string& id) = 0;
};

// Installs a service; nullptr restores the system's.
void SetKeyboardLayoutService(std::shared_ptr<KeyboardLayoutService> service);
KeyboardLayoutService& KeyboardLayouts();

// A fixed list; records what was activated and fails when told to.
class FakeKeyboardLayouts : public KeyboardLayoutService {
public:
    std::vector<KeyboardLayout> List() override { return layouts; }
    bool Activate(const std::string& id) override {
        activated.push_back(id);
        return !failActivation;
    }
    std::vector<KeyboardLayout> layouts;
    bool failActivation = false;
    std::vector<std::string> activated;
};

}  // namespace plat
