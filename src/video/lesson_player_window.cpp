// The lesson player's window: the video host over the left 800 x 600, the
// skin picture behind the panel on the right, seven picture buttons, two
// coloured labels, the sliders, the section fields and the auto-next box.

#include "data/globals.h"
#include "engine/buttonst.h"
#include "platform/paintdc.h"
#include "platform/text.h"
#include "video/lesson_player.h"

namespace video {
namespace {

constexpr COLORREF kPanelColor = RGB(16, 84, 157);
constexpr COLORREF kLabelText = RGB(255, 255, 255);
constexpr int kVideoWidth = 800;
constexpr int kVideoHeight = 600;
// All seven buttons share this id, so it cannot tell them apart; each click goes through the
// button's own m_pfnClick instead.
constexpr UINT kButtonId = 1001;
constexpr int kSeekTicks = 10;
constexpr DWORD kSliderStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_BOTH | TBS_NOTICKS;
constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr DWORD kFieldStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// A control of the window's template, in dialog units.
CRect TemplateRect(int x, int y, int cx, int cy) {
    // The last two arguments are a width and a height, which CRect adds to the corner: the seek
    // slider's 551 and 102 reach from 551 to 653 units across.
    const CSize at = plat::DialogUnitsToPixels(x, y);
    const CSize size = plat::DialogUnitsToPixels(cx, cy);
    return CRect(CPoint(at.cx, at.cy), size);
}

int ClickPrevSection(CWnd*);
int ClickNextSection(CWnd*);
int ClickGotoSection(CWnd*);
int ClickPlay(CWnd*);
int ClickPause(CWnd*);
int ClickStop(CWnd*);
int ClickReturn(CWnd*);

// Ties a picture button to the dialog field that holds it. The pointer to member lets BuildWindow
// and FreeWindow walk one table, so a button added there is both created and freed. Unlike the
// arguments of TemplateRect, left and top are used as pixels without conversion.
struct ButtonRow {
    CButtonST* CVideoPlayDlg::*member;
    const char* name;  // in the picture files' names
    int left;
    int top;
    PFN_WND click;
};

// In creation order.
constexpr ButtonRow kButtons[] = {
    {&CVideoPlayDlg::m_pBtnPrevSec, "prevsec", 825, 265, ClickPrevSection},
    {&CVideoPlayDlg::m_pBtnNextSec, "nextsec", 915, 265, ClickNextSection},
    {&CVideoPlayDlg::m_pBtnTurn, "turn", 825, 305, ClickGotoSection},
    {&CVideoPlayDlg::m_pBtnPlay, "play", 825, 470, ClickPlay},
    {&CVideoPlayDlg::m_pBtnPause, "pause", 915, 470, ClickPause},
    {&CVideoPlayDlg::m_pBtnStop, "stop", 825, 510, ClickStop},
    {&CVideoPlayDlg::m_pBtnReturn, "return", 915, 510, ClickReturn},
};

// The buttons act on the lesson player whose children they are.
CVideoPlayDlg* Player(CWnd* button) {
    // A missing parent, or one of another class, gives null, and the click functions then do
    // nothing.
    return button ? dynamic_cast<CVideoPlayDlg*>(button->GetParent()) : nullptr;
}

int ClickPrevSection(CWnd* button) {
    if (CVideoPlayDlg* p = Player(button)) p->OnPrevSection();
    return 0;
}
int ClickNextSection(CWnd* button) {
    if (CVideoPlayDlg* p = Player(button)) p->OnNextSection();
    return 0;
}
int ClickGotoSection(CWnd* button) {
    if (CVideoPlayDlg* p = Player(button)) p->OnGotoSection();
    return 0;
}
int ClickPlay(CWnd* button) {
    if (CVideoPlayDlg* p = Player(button)) p->OnPlay();
    return 0;
}
int ClickPause(CWnd* button) {
    if (CVideoPlayDlg* p = Player(button)) p->OnPause();
    return 0;
}
int ClickStop(CWnd* button) {
    if (CVideoPlayDlg* p = Player(button)) p->StopLesson();
    return 0;
}
int ClickReturn(CWnd* button) {
    if (CVideoPlayDlg* p = Player(button)) p->OnReturn();
    return 0;
}

// Reads both globals at each call, so they must be set before BuildWindow runs. The play button's
// resting picture, for instance, ends in btn_play_out.jpg.
std::string SkinPicture(const std::string& name) {
    return g_strAppDir + "\\" + g_strSkinFolder + "\\img\\" + name;
}

}  // namespace
}  // namespace video

BOOL CVideoPlayDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BuildWindow();
    return TRUE;
}

// Builds the children and loads the pictures that FreeWindow releases. Run it once before each
// FreeWindow: a second run in between would overwrite the pointers through which the buttons and
// the host are deleted.
void CVideoPlayDlg::BuildWindow() {
    using video::TemplateRect;
    m_sliderSeek.Create(video::kSliderStyle, TemplateRect(551, 263, 102, 16), this,
                        video::IDC_SEEK);
    m_sliderVolume.Create(video::kSliderStyle, TemplateRect(593, 371, 65, 15), this,
                          video::IDC_VOLUME);
    m_stcPosition.Create("正在播放", video::kLabelStyle, TemplateRect(551, 286, 103, 10), this,
                         video::IDC_POSITION);
    m_stcTitle.Create("内容", video::kLabelStyle, TemplateRect(540, 36, 121, 114), this,
                      video::IDC_TITLE);
    m_chkAutoNext.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                         TemplateRect(558, 239, 10, 10), this, video::IDC_AUTONEXT);
    m_edCurSection.Create(video::kFieldStyle, TemplateRect(573, 9, 15, 14), this,
                          video::IDC_CURSECTION);
    m_edSectionCount.Create(video::kFieldStyle, TemplateRect(617, 9, 15, 14), this,
                            video::IDC_SECTIONCOUNT);
    m_edGotoSection.Create(video::kFieldStyle, TemplateRect(633, 207, 18, 14), this,
                           video::IDC_GOTOSECTION);
    // The sliders, labels, box and section fields exist by now, but the slider ranges, the video
    // host and the buttons are set up only below, so WriteControls cannot count on those here.
    WriteControls();

    m_pPlayer = new CWnd;
    m_pPlayer->CreateEx(0, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                        CRect(0, 0, video::kVideoWidth, video::kVideoHeight), this,
                        video::IDC_VIDEO_HOST);
    m_pPlayer->SetBackgroundColor(RGB(0, 0, 0));

    m_sliderSeek.SetRange(0, 100, TRUE);
    m_sliderSeek.SetTicFreq(video::kSeekTicks);
    m_sliderVolume.SetRange(0, 100, TRUE);

    m_bmpBack = Globals::LoadBitmapFile(video::SkinPicture("bk_videoplay.jpg"));
    for (const video::ButtonRow& row : video::kButtons) {
        auto* button = new CButtonST;
        this->*row.member = button;
        button->Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(row.left, row.top, 5, 5),
                       this, video::kButtonId);
        const std::string stem = std::string("btn_") + row.name;
        HBITMAP out = Globals::LoadBitmapFile(video::SkinPicture(stem + "_out.jpg"));
        HBITMAP in = Globals::LoadBitmapFile(video::SkinPicture(stem + "_in.jpg"));
        // Both handles are kept for FreeWindow to delete, 14 in all for the seven buttons.
        m_buttonPictures.push_back(out);
        m_buttonPictures.push_back(in);
        button->SetBitmaps(in, 0, out, 2);
        // Takes the button's size from its pictures, so it has to come after SetBitmaps.
        button->SizeToContent();
        button->SetTooltipText("", TRUE);
        button->m_pfnClick = row.click;
    }

    m_brPanel.CreateSolidBrush(video::kPanelColor);
    m_fontTitle.CreateFont(16, 0, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "黑体");
    // By the Win32 rules a control goes on using a font it does not own, which is why both fonts
    // are members and not locals.
    m_stcTitle.SetFont(&m_fontTitle, TRUE);
    m_stcTitle.SetBkColor(video::kPanelColor);
    m_stcTitle.SetTextColor(video::kLabelText);
    m_fontPosition.CreateFont(12, 0, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
    m_stcPosition.SetFont(&m_fontPosition, TRUE);
    m_stcPosition.SetBkColor(video::kPanelColor);
    m_stcPosition.SetTextColor(video::kLabelText);
}

// Undoes BuildWindow. The buttons go before the bitmaps they show, and each pointer is cleared so
// that a later call does not delete the same window twice. The brush and the fonts are left to
// their own members.
void CVideoPlayDlg::FreeWindow() {
    for (const video::ButtonRow& row : video::kButtons) {
        delete (this->*row.member);
        this->*row.member = nullptr;
    }
    delete m_pPlayer;
    m_pPlayer = nullptr;
    for (HBITMAP b : m_buttonPictures) DeleteBitmap(b);
    m_buttonPictures.clear();
    DeleteBitmap(m_bmpBack);
    // Null also makes OnEraseBkgnd return early instead of drawing from the deleted bitmap.
    m_bmpBack = nullptr;
}

// The video host covers the left of the pane and paints over this; the
// picture fills the rest.
BOOL CVideoPlayDlg::OnEraseBkgnd(CDC* pDC) {
    // TRUE tells Windows the background is done, so no default fill follows, not even when there
    // is no picture.
    if (!m_bmpBack) return TRUE;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC)) return TRUE;
    memory.SelectObject(m_bmpBack);
    const CRect rc = GetWindowRect();
    // The copy is not scaled: the picture's pixel at 825, 265 lands at 825, 265 in the pane, where
    // the first button sits. Skin pictures therefore have to match the positions in kButtons.
    pDC->BitBlt(0, 0, rc.Width(), rc.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(static_cast<HBITMAP>(nullptr));
    return TRUE;
}

// Enter and Esc neither close the pane nor press a button.
BOOL CVideoPlayDlg::PreTranslateMessage(MSG* pMsg) {
    // Calling CWnd's version steps over CDialog's, where MFC turns Enter into the default button
    // and Esc into Cancel. Other keys, Tab among them, still take the dialog's route.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        return CWnd::PreTranslateMessage(pMsg);
    }
    return CDialog::PreTranslateMessage(pMsg);
}
