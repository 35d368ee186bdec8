#pragma once
// The main window: a page window whose own page is the generated home page
// with the toolbar of study functions; twelve panes laid over its client
// area, switched by the toolbar; a caption it paints itself (title picture,
// minimise and quit buttons); the keys of the current question; a play mode
// that covers the screen for the examination and, on low screens, practice;
// and the settings it writes back when it closes. Its modal loop is the
// program's main loop.
//
// The window has no system caption or frame: it draws both. Its "client
// area" is what lies inside them, and every pane position is given in it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/update_check.h"
#include "pages/lesson_link.h"
#include "pages/practice.h"
#include "pages/random_paper.h"
#include "pages/settings.h"
#include "pages/shell.h"
#include "platform/gdi.h"
#include "platform/htmldialog.h"
#include "video/lesson_host.h"

class CKM;
class CHtmlDlg;
class CIndexDlg;
class CPlanDlg;
class CStatDlg;
class CExerDlg;
class CExerPlayDlg;
class CVideoDlg;
class CVideoPlayDlg;
class CErrorDlg;

inline constexpr char kNoSubjectText[] = "没有找到指定的科目";
inline constexpr char kLowResolutionText[] =
    "您的显示器分辨率设置过低，建议不低于1024*768，最低为1024*600，否则程序不能正常使用";
inline constexpr char kNotChineseText[] =
    "您的Windows默认语言不是中文，可能导致题目要求显示为乱码，请在“控制面板”->"
    "“区域和语言”中设置语言和区域为“中文”！";
inline constexpr char kHomePageFailedText[] = "文件创建失败!";
inline constexpr char kLeftPageFailedText[] = "创建文件失败！";

// Sizes of the main window and its painted frame.
inline constexpr int kMainWidth = 1017;
inline constexpr int kMainHeight = 688;
inline constexpr int kMainLowHeight = 600;  // on screens at most this high
inline constexpr int kFrameWidth = 4;       // the painted frame on each side
inline constexpr int kCaptionHeight = 47;   // the painted caption band
// Screens below this warn that the program may not fit.
inline constexpr int kMinScreenWidth = 1024;
inline constexpr int kMinScreenHeight = 600;

class CKorvelDlg : public CDHtmlDialog,
                   public pages::ShellHost,
                   public pages::PracticeHost,
                   public video::LessonHost,
                   public pages::LessonListLink,
                   public pages::PaperListHost,
                   public app::UpdateHost {
public:
    explicit CKorvelDlg(CWnd* pParent = nullptr);
    ~CKorvelDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDocumentComplete(const std::string& url) override;

    // pages::ShellHost
    CHtmlDlg* GetRightPane() override { return m_pRightHtmlDlg; }
    CKM* GetCurrentSubject() override { return m_pKM; }
    void ShowPane(CWnd* pPane) override;

    // pages::PracticeHost
    CExerDlg* GetExerList() override { return m_pExerDlg; }
    CExerPlayDlg* GetPracticePlayer() override { return m_pExerPlayDlg; }
    CWnd* GetLeftPane() override;
    int RememberedWindowHeight() override { return m_rcWindow.Height(); }

    // video::LessonHost, pages::LessonListLink
    CVideoDlg* GetLessonList() override { return m_pVideoDlg; }
    CVideoPlayDlg* GetLessonPlayer() override { return m_pVideoPlayDlg; }
    void OpenLessonChapter(int nChapter) override;
    // pages::PaperListHost
    void RefreshPaperList() override;

    // Writes the home page and shows it.
    void Refresh();
    void EnterPlayMode() override;
    void LeavePlayMode() override;

    // Toolbar and page events.
    void OnButtonUpdate();
    void OnButtonKSDG();
    void OnButtonPlan();
    void OnButtonVideo() override;
    void OnButtonExer() override;
    void OnButtonTest() override;
    void OnButtonErrors() override;
    void OnButtonStat();
    void OnButtonHelp();
    void OnCategoryChange();

    // The HTTP client session of the update check.
    BOOL OpenInternet() { return m_update.OpenInternet(); }

    // app::UpdateHost
    HWND UpdateWindow() override { return m_hWnd; }
    void QuitForUpdate() override;

    // The client area (inside the painted frame and caption) in window
    // coordinates, and a client point in window coordinates.
    CRect ClientArea() const;
    CPoint ClientToWindow(int x, int y) const;
    // The caption buttons, in window coordinates.
    CRect QuitButtonRect() const;
    CRect MinButtonRect() const;

    int m_nSubjectId = 1;
    std::string m_strCategory = "1";
    int m_nCustomerID = 0;
    CKM* m_pKM = nullptr;
    CHtmlDlg* m_pRightHtmlDlg = nullptr;
    CHtmlDlg* m_pLeftHtmlDlg = nullptr;
    CIndexDlg* m_pIndexDlg = nullptr;
    CPlanDlg* m_pPlanDlg = nullptr;
    // The panes of the pages that do not exist yet are empty windows.
    CExerDlg* m_pExerDlg = nullptr;
    CExerPlayDlg* m_pExerPlayDlg = nullptr;
    CVideoDlg* m_pVideoDlg = nullptr;
    CVideoPlayDlg* m_pVideoPlayDlg = nullptr;
    CWnd* m_pExamDlg = nullptr;
    CWnd* m_pTestPlayDlg = nullptr;
    CStatDlg* m_pStatDlg = nullptr;
    CErrorDlg* m_pErrorDlg = nullptr;
    HBITMAP m_pBmpMinIn = nullptr;
    HBITMAP m_pBmpMinOut = nullptr;
    HBITMAP m_pBmpQuitIn = nullptr;
    HBITMAP m_pBmpQuitOut = nullptr;
    HBITMAP m_pBmpTitle = nullptr;
    CRect m_rcWindow;
    app::CUpdateCheck m_update{*this};
    HICON m_hIcon = nullptr;  // the program's icon (resource 267), big and small

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnMove(int x, int y) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnPaint() override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnSysCommand(UINT nID, LPARAM lParam);

private:
    enum class CaptionButton { None, Min, Quit };

    void ChooseSubject();
    void CreatePanes();
    void AddPane(CWnd* pPane, int x, int y, int cx, int cy, const char* logLine);
    // Writes .left.htm and shows it in the left pane; false (after saying so)
    // when the file cannot be written.
    bool ShowLeftPage(const std::string& bytes);
    void ShowLeftPane();
    void LayoutBrowser();
    void PaintCaption(CDC* pDC);
    void DrawCaptionButton(CDC* pDC, CaptionButton button);
    CaptionButton ButtonAt(CPoint point) const;
    std::string SkinUrl(const char* fileName) const;

    std::vector<std::unique_ptr<CWnd>> m_panes;  // owns every pane, creation order
    std::map<pages::Setting, int> m_settingValues;
    CaptionButton m_hotButton = CaptionButton::None;
    bool m_bDragging = false;
    CPoint m_ptDragStart;  // cursor, screen coordinates
    CRect m_rcDragStart;   // window rectangle when the drag began
    bool m_bHomeShownOnce = false;
};
