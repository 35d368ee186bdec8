#pragma once
// The question object model: the base class every question derives from, its
// frames, hint lines, figures and the windows and objects it owns.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/records.h"
#include "platform/gdi.h"
#include "platform/window.h"

class CFrame;
class CButtonST;

// A hint line is also a method: line k of a frame is the k-th correct way of
// doing that frame's step.
class CHelpLine : public CObject {
public:
    CHelpLine();  // registers with the current question
    COLORREF m_crColor = 0;
    std::string m_strText;
    BOOL m_bDone = FALSE;   // used, in this attempt or an earlier run
    BOOL m_bSaved = FALSE;  // its study-state row exists
};

class CHelpInfo {
public:
    int m_nX = 0, m_nY = 0;            // panel offset from the frame window's corner
    int m_nWidth = 0, m_nHeight = 0;   // used only when both are positive
    std::vector<CHelpLine*> m_arrLines;  // not owning
};

class CFrameInfo : public CObject {
public:
    explicit CFrameInfo(int nFrame = 0);  // registers with the current question
    std::string m_strImageKey;
    std::string m_strFigures;
    CHelpInfo m_HelpInfo;
    int m_nFrame = 0;
    BOOL m_bSetUp = FALSE;
    CFrame* m_pFrameWnd = nullptr;
};

class CFigure : public CObject {
public:
    CFigure();  // registers with the current question
    void Draw(CDC* pDC) const;
    int m_nKind = 0;  // 0 rectangle, 1 polyline
    COLORREF m_crColor = RGB(255, 0, 0);
    CRect m_rect;
    std::vector<CPoint> m_pPoints;
    int m_nPoints = 0;
};

class CPopupInfo : public CObject {
public:
    CPopupInfo(int x, int y, CWnd* pWnd);  // registers with the current question
    int m_nX = 0, m_nY = 0;
    CWnd* m_pWnd = nullptr;
};

// The question's key callback: (virtual-key code, 0, 0).
using PFN_KEY = void (*)(int nChar, int, int);

// The data pack of question `id`, in the program folder.
std::string QuestionPackPath(int id);
// Told when a frame script names a picture its pack does not hold: the
// pack, the frame number and the picture's name.
inline constexpr char kFramePictureMissingText[] = "%s 缺少第%d步的画面%s，请与技术支持联系！";

class CFrameMgr : public CObject, public CHintLineMarks {
public:
    CFrameMgr();
    ~CFrameMgr() override;

    // The script's per-frame set-up: once with 0 after the frame windows
    // exist, then once with n on the first visit of frame n.
    virtual void InitFrame(int nFrame);
    virtual void SpareHook();

    HBITMAP GetImage(const std::string& key) const;
    void SetHostWnd(CWnd* pHost) { m_pHostWnd = pHost; }
    void SetShowHelpButton(BOOL b) { m_bShowHelpButton = b; }
    BOOL GetShowHelpButton() const { return m_bShowHelpButton; }

    void GotoFrame(int n);
    void NextFrame();
    int NextFrameCallback();
    void PrevFrame();
    void Restart() { GotoFrame(1); }
    void RepositionCurrentFrame(int x = 0, int y = 0);
    int SaveMethod(int nFrame, int nMethod);

    // Loading (the factory's steps).
    void LinkRecord();  // the first catalogue record with this id, if any
    void ExtractQuestionData();
    void ReadFrames();
    void CreateFrames();
    // Opens the hint panel of the current frame window if the frame has hint
    // lines, slides it in and starts the blinking (automatic help and the
    // players' hint commands share this).
    void ShowHint();

    // Registration of what the question owns.
    void AddObject(CObject* p) { m_arrObjects.push_back(p); }
    void AddWindow(CWnd* p) { m_arrWindows.push_back(p); }
    // The method loader's view of the hint lines.
    int GetFrameCount() const override { return m_nFrameCount; }
    int GetHintLineCount(int nFrame) const override;
    void MarkHintLineUsed(int nFrame, int nLine) override;

    std::string m_strId;
    int m_nId = 0;
    int m_nFrameCount = 0;
    CTM* m_pTM = nullptr;
    BOOL m_bExam = FALSE;
    CDBImageMap m_mapImages;   // lower-case key to a picture of m_arrImages
    CDBImageList m_arrImages;  // owning, load order
    int m_nCurFrame = 0;
    std::vector<CFrameInfo*> m_arrFrames;
    std::vector<CObject*> m_arrObjects;
    std::vector<CWnd*> m_arrWindows;
    CWnd* m_pHostWnd = nullptr;
    int m_nX = 0, m_nY = 0;
    BOOL m_bShowHelpButton = FALSE;
    std::int64_t m_tStart = 0;
    std::int64_t m_tEnd = 0;
    BOOL m_bAutoHelp = FALSE;
    PFN_KEY m_pfnKey = nullptr;
    // Its pack, its frame script or a picture the script names could not be
    // loaded (the learner has been told): the question has no frames, shows
    // nothing, never completes, and its hosts record nothing of it.
    BOOL m_bRefused = FALSE;

private:
    void LeaveCurrentFrame();
    // The frames the script names cannot all be shown: no frame is kept,
    // and the learner is told the text.
    void RefuseFrames(const std::string& text);
};

extern CFrameMgr* g_pCurQuestion;
extern CFrame* g_pCurFrameWnd;
extern CFont* g_pQuestionFont;

