#include "platform/keyboard_layouts.h"

#include <QGuiApplication>
#include <mutex>

#include "platform/text.h"

// After every toolkit header: the X headers define None, Bool and the like.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XKBstr.h>

namespace plat {
namespace {

// Only a display the toolkit itself shows on has layouts worth offering
// (the offscreen platform has none, even when DISPLAY is set).
Display* OpenToolkitDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return XOpenDisplay(nullptr);
}

// The layouts are the keyboard's groups, named by the extension; a group's
// number is its id.
class XkbLayouts : public KeyboardLayoutService {
public:
    std::vector<KeyboardLayout> List() override {
        std::vector<KeyboardLayout> out;
        Display* display = OpenToolkitDisplay();
        if (!display) return out;
        XkbDescPtr desc = XkbAllocKeyboard();
        if (desc && XkbGetControls(display, XkbGroupsWrapMask, desc) == Success &&
            XkbGetNames(display, XkbGroupNamesMask, desc) == Success && desc->ctrls &&
            desc->names) {
            const int groups = desc->ctrls->num_groups;
            for (int g = 0; g < groups && g < XkbNumKbdGroups; ++g) {
                const Atom name = desc->names->groups[g];
                if (name == None) continue;
                char* text = XGetAtomName(display, name);
                if (!text) continue;
                out.push_back({plat::Format("%d", g), text});
                XFree(text);
            }
        }
        if (desc) XkbFreeKeyboard(desc, 0, True);
        XCloseDisplay(display);
        return out;
    }

    bool Activate(const std::string& id) override {
        const int group = plat::ToInt(id);
        if (id.empty() || group < 0 || group >= XkbNumKbdGroups) return false;
        Display* display = OpenToolkitDisplay();
        if (!display) return false;
        const bool ok = XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(group)) == True;
        XSync(display, False);
        XCloseDisplay(display);
        return ok;
    }
};

std::mutex g_mutex;
std::shared_ptr<KeyboardLayoutService> g_service;

}  // namespace

void SetKeyboardLayoutService(std::shared_ptr<KeyboardLayoutService> service) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_service = std::move(service);
}

KeyboardLayoutService& KeyboardLayouts() {
    static XkbLayouts system;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_service) return *g_service;
    return system;
}

}  // namespace plat
