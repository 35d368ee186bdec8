#pragma once
// The one interpreter behind every question class: it builds each frame's
// set-up items on the frame's first visit and tests the learner's actions
// against the frame's accepted actions, recording the method and moving on.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "platform/imagelist.h"
#include "questions/table.h"

class CMenu_CADMain;

class CTwoDraw;
class CTransWnd;
class CTbCadCheck;

namespace questions {

class TableQuestion : public CFrameMgr {
public:
    explicit TableQuestion(const QuestionTable& table);
    ~TableQuestion() override;

    void InitFrame(int nFrame) override;
    void SpareHook() override {}

    const QuestionTable& Table() const { return m_table; }
    // A control built on a frame, by its name (the frame's own first, then
    // earlier frames); nullptr when none.
    CWnd* Control(int frame, const std::string& name) const;
    CMenu_CADMain* MenuBar(int frame, const std::string& name = "menu") const;
    CFrame* FrameWnd(int frame) const;
    // The cursor in the client coordinates of a frame's window.
    CPoint CursorIn(int frame) const;

    // The action that succeeded: record its method, then move on.
    void Succeed(int frame, const Accept& accept);

    // The callbacks every frame window and control of a table question gets.
    static void OnKey(int vk, int, int);
    static int OnLButtonDown(CWnd* pWnd);
    static int OnLButtonUp(CWnd* pWnd);
    static int OnLButtonDblClk(CWnd* pWnd);
    static int OnRButtonDown(CWnd* pWnd);
    static int OnRButtonUp(CWnd* pWnd);
    static int OnMouseMove(CWnd* pWnd);
    static int OnMenuItem(CWnd* pItem);
    static int OnButton(CWnd* pButton);
    static int OnControl(CWnd* pControl);
    static CMenu_CADMain* GetCadMenu();
    static int OnDragDown(CWnd* pWnd);
    static int OnDragMove(CWnd* pWnd);
    static int OnDragUp(CWnd* pWnd);
    static int OnBandDown(CWnd* pWnd);
    static int OnBandMove(CWnd* pWnd);
    static void OnBandDraw(CDC* pDC);
    static int OnBandEnd(CWnd* pOverlay);
    static int OnFlyPick(CWnd* pButton);
    static CTbCadCheck* GetTbCadCheck();

    // The image drag of a frame: its picture list (owned) and whether it runs.
    struct DragState {
        std::unique_ptr<CImageList> images;
        BOOL dragging = FALSE;
    };

private:
    friend struct SetupKinds;
    static TableQuestion* Current();
    void Build(int frame, const Setup& item);
    void Name(int frame, const std::string& name, CWnd* wnd);
    bool Holds(int frame, const Accept& accept) const;
    // The first accepted action of the current frame that fits; nullptr when none.
    template <class Pred>
    const Accept* Find(int frame, Pred&& pred) const;
    void MouseDown(Mouse button);
    void PopupAt(int frame, const Accept& accept);

    const QuestionTable& m_table;
    std::map<std::pair<int, std::string>, CWnd*> m_named;
    std::map<std::pair<int, std::string>, CMenu_CADMain*> m_menus;
    std::map<CWnd*, std::pair<int, const Accept*>> m_buttons;  // picture buttons and menu items
    std::map<int, DragState> m_drags;
    std::map<int, CTbCadCheck*> m_flyouts;
    int m_bandFrame = 0;  // the frame whose rubber band runs
    CTransWnd* m_pSelection = nullptr;  // the last selection window; earlier ones stay hidden
};

// The class of question `Id`: the table interpreter under the class's own name,
// with the per-class callbacks the scripts are known by (CTM1002::OnKey ...).
template <int Id>
class TableQuestionOf : public TableQuestion {
public:
    explicit TableQuestionOf(const QuestionTable& table) : TableQuestion(table) {}
};

}  // namespace questions
