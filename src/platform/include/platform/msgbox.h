#pragma once
// Message boxes go through one replaceable service, so tests can queue answers
// and read back the exact texts shown.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace plat {

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int Show(CWnd* owner, const std::string& text, const std::string& caption, UINT type) = 0;
};

// Installs a service; nullptr restores the toolkit's own boxes.
void SetMessageBoxService(std::shared_ptr<MessageBoxService> service);

// Records every box and answers from a queue, or with the box's default button
// (OK, Yes, or the second button with MB_DEFBUTTON2).
class RecordingMessageBoxes : public MessageBoxService {
public:
    struct Shown {
        std::string text;
        std::string caption;
        UINT type = 0;
    };
    int Show(CWnd* owner, const std::string& text, const std::string& caption, UINT type) override;
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    std::vector<Shown> shown;

private:
    std::deque<int> m_answers;
};

int DefaultButtonOf(UINT type);

// The toolkit's message box open now, as the user sees it: its text and its
// buttons with their texts and screen rectangles. None when no box is open.
// For tests and the driver.
struct OpenBox {
    struct Button {
        std::string text;
        CRect rect;
    };
    std::string text;
    std::string caption;
    CRect window;  // on the screen, its caption and border included
    std::vector<Button> buttons;
    bool minimised = false;
};
std::optional<OpenBox> OpenMessageBox();
// Puts the open box in `state` as a window manager does. For tests.
void ManagerPutsOpenBox(ManagerState state);
// A picture of the open box as it shows, its caption and border included
// where the layer draws them; the caller owns it. Null when none is open.
HBITMAP PrintOpenMessageBox();
// Called once each box of the toolkit's own is up and its loop runs; tests
// use it to answer the box as the user does. Empty: nothing.
void SetOpenBoxHook(std::function<void()> hook);

}  // namespace plat

int MessageBox(CWnd* owner, const std::string& text, const std::string& caption = "",
               UINT type = MB_OK);
// The application-modal box with the application's name as caption.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
// One application-modal OK box per text, in order: how the window-showing
// layers show what a reader of course data reported.
void AfxMessageBoxes(const std::vector<std::string>& texts);
