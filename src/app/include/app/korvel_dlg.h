#pragma once
// The main window: a page window whose own page is the generated home page
// with the toolbar of study functions; the panes of the features (practice,
// examination, lessons, review, reports, the guide pages; each in its own
// files) laid over its client area, one shown at a time as the toolbar
// switches; a caption it paints itself (title picture, minimise and quit
// buttons); the keys of the current question; a play mode that covers the
// screen for the examination and, on low screens, practice; and the settings
// it writes back when it closes. Its modal loop is the program's main loop.
//
// It hands each pane the host interfaces it works with when the pane is made
// (the shell's, and the narrow one of the pane's feature); it answers each
// from the feature that owns the panes.
//
// The window has no system caption or frame: it draws both. Its "client
// area" is what lies inside them, and every pane position is given in it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/exam_flow.h"
#include "app/guide_flow.h"
#include "app/lesson_flow.h"
#include "app/pane_host.h"
#include "app/practice_flow.h"
#include "app/record_watch.h"
#include "app/report_flow.h"
#include "app/review_flow.h"
#include "app/startup_probe.h"
#include "app/update_check.h"
#include "pages/exam.h"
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
                   public app::PaneHost,
                   public pages::PracticeHost,
                   public video::LessonHost,
                   public pages::LessonListLink,
                   public pages::ExamHost,
                   public pages::PaperListHost,
                   public app::UpdateHost {
public:
    explicit CKorvelDlg(CWnd* pParent = nullptr);
    ~CKorvelDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDocumentComplete(const std::string& url) override;

    // app::PaneHost (pages::ShellHost)
    CWnd* GetLeftPane() override;
    CHtmlDlg* GetRightPane() override { return m_pRightHtmlDlg; }
    CKM* GetCurrentSubject() override { return m_pKM; }
    void ShowPane(CWnd* pPane) override;
    int RememberedWindowHeight() override { return m_rcWindow.Height(); }
    void EnterPlayMode() override;
    void LeavePlayMode() override;
    bool ShowLeftMenu(const std::string& bytes) override;

    // pages::PracticeHost
    CExerDlg* GetExerList() override { return m_practice.List(); }
    CExerPlayDlg* GetPracticePlayer() override { return m_practice.Player(); }
    void ReturnToList(int returnTo) override;

    // video::LessonHost, pages::LessonListLink
    CVideoDlg* GetLessonList() override { return m_lessons.List(); }
    CVideoPlayDlg* GetLessonPlayer() override { return m_lessons.Player(); }
    void OpenLessonChapter(int nChapter) override { m_lessons.OpenChapter(nChapter); }
    void OpenLessonList() override { m_lessons.Open(); }

    // pages::ExamHost, pages::PaperListHost
    CExamDlg* GetPaperList() override { return m_exam.List(); }
    CTestPlayDlg* GetExamStage() override { return m_exam.Stage(); }
    CRect ClientPlace(CSize size) override { return PlaceInClient(CRect(CPoint(), size)); }
    void OpenPaperList() override { m_exam.Open(); }
    void RefreshPaperList() override { m_exam.RefreshList(); }

    // Writes the home page and shows it.
    void Refresh();
    // Writes the settings the learner may have changed back to cfg.ini: at
    // the window's close, and at an end that comes without one.
    void WriteBackSettings();

    // The toolbar's buttons, each the feature's own.
    void OnButtonUpdate() { m_update.OnButtonUpdate(); }
    void OnButtonKSDG() { m_reports.OpenReports(); }
    void OnButtonPlan() { m_guide.OpenPlan(); }
    void OnButtonVideo() { m_lessons.Open(); }
    void OnButtonExer() { m_practice.Open(); }
    void OnButtonTest() { m_exam.Open(); }
    void OnButtonErrors() { m_review.Open(); }
    void OnButtonStat() { m_reports.OpenStatistics(); }
    void OnButtonHelp() { m_guide.OpenHelp(); }
    void OnCategoryChange();

    // The left menu pane; nullptr before the panes exist.
    CHtmlDlg* GetLeftMenu() const { return m_pLeftHtmlDlg; }
    const app::ReviewFlow& Review() const { return m_review; }
    const app::ReportFlow& Reports() const { return m_reports; }
    app::CUpdateCheck& Update() { return m_update; }

    // app::UpdateHost
    HWND UpdateWindow() override { return m_hWnd; }
    void QuitForUpdate() override;

    // The client area (inside the painted frame and caption) in window
    // coordinates, and a client point in window coordinates.
    CRect ClientArea() const;
    CPoint ClientToWindow(int x, int y) const;
    // A child window's place given in client coordinates, in window
    // coordinates and cut to the client area: the frame is painted beneath
    // the child windows, and one reaching over it would hide it.
    CRect PlaceInClient(const CRect& place) const;
    // The caption buttons, in window coordinates.
    CRect QuitButtonRect() const;
    CRect MinButtonRect() const;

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
    // Takes the pane and places it where its row of the pane table says
    // (client coordinates), hidden.
    void AddPane(CWnd* pPane, std::size_t place);
    void LayoutBrowser();
    void PaintCaption(CDC* pDC);
    void DrawCaptionButton(CDC* pDC, CaptionButton button);
    CaptionButton ButtonAt(CPoint point) const;

    int m_nSubjectId = 1;
    std::string m_strCategory = "1";
    int m_nCustomerID = 0;
    CKM* m_pKM = nullptr;
    CHtmlDlg* m_pRightHtmlDlg = nullptr;
    CHtmlDlg* m_pLeftHtmlDlg = nullptr;
    // The bytes of the menu page the left pane was last told to load.
    std::string m_strLeftBytes;
    app::PracticeFlow m_practice{*this};
    app::ExamFlow m_exam{*this};
    app::LessonFlow m_lessons{*this};
    app::ReviewFlow m_review{*this};
    app::ReportFlow m_reports{*this};
    app::GuideFlow m_guide{*this};
    app::CUpdateCheck m_update{*this};
    app::RecordWatch m_records;
    HBITMAP m_pBmpMinIn = nullptr;
    HBITMAP m_pBmpMinOut = nullptr;
    HBITMAP m_pBmpQuitIn = nullptr;
    HBITMAP m_pBmpQuitOut = nullptr;
    HBITMAP m_pBmpTitle = nullptr;
    CRect m_rcWindow;
    HICON m_hIcon = nullptr;  // the program's icon (resource 267), big and small

    std::vector<std::unique_ptr<CWnd>> m_panes;  // owns every pane, creation order
    std::vector<CWnd*> m_contentPanes;           // the panes ShowPane switches
    std::map<pages::Setting, int> m_settingValues;
    CaptionButton m_hotButton = CaptionButton::None;
    bool m_bDragging = false;
    CPoint m_ptDragStart;  // cursor, screen coordinates
    CRect m_rcDragStart;   // window rectangle when the drag began
    app::StartupProbe m_startupProbe;
};
