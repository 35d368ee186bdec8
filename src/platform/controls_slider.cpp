// The slider, which moves itself and reports each move.

#include <algorithm>

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

namespace {
// The thumb is an odd 11 pixels long so that it has a true centre pixel, with kThumbHalf = 5
// pixels on either side. kChannelInset is then 8, which leaves 3 pixels between the client edge
// and the thumb at either end of its travel.
constexpr int kThumbLength = 11;  // along the slider
constexpr int kThumbHalf = kThumbLength / 2;
constexpr int kChannelInset = kThumbHalf + 3;  // from the end to the lowest thumb centre
constexpr int kTickSpace = 5;
}  // namespace

CSliderCtrl::CSliderCtrl() {
    SetNoBackground();
}
CSliderCtrl::~CSliderCtrl() = default;

BOOL CSliderCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, "", dwStyle, rect, pParentWnd, nID);
}

BOOL CSliderCtrl::CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle,
                           const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::CreateEx(dwExStyle, text, dwStyle, rect, pParentWnd, nID);
}

bool CSliderCtrl::IsVertical() const {
    return (GetStyle() & TBS_VERT) != 0;
}
// Reduces a point to the one coordinate that matters, so that hit testing and dragging need no
// separate code for the two orientations.
int CSliderCtrl::Along(CPoint point) const {
    return IsVertical() ? point.y : point.x;
}

int CSliderCtrl::ChannelStart() const {
    return kChannelInset;
}
int CSliderCtrl::ChannelLength() const {
    const CRect c = GetClientRect();
    const int length = IsVertical() ? c.Height() : c.Width();
    // A control shorter than its two insets still gets length 1, because PosAt divides by this
    // value.
    return std::max(1, length - 2 * kChannelInset);
}

// Maps a position to the pixel of the thumb's centre. With a client width of 116 the channel is
// 100 long, so position 25 of 0..50 lies at 8 + 25 * 100 / 50 = 58. An empty range would divide by
// zero and puts the thumb at the start.
int CSliderCtrl::CentreOf(int pos) const {
    if (m_nMax <= m_nMin) return ChannelStart();
    // The product is taken in 64 bits: an offset of 1,000,000 in a channel of 4,000 pixels already
    // exceeds an int.
    return ChannelStart() + static_cast<int>(static_cast<std::int64_t>(pos - m_nMin) *
                                             ChannelLength() / (m_nMax - m_nMin));
}

// The inverse of CentreOf: in the same 116-pixel control, pixel 58 gives 50 * 50 / 100 = 25. The
// final clamp matters while dragging, when captured mouse moves can lie beyond either end.
int CSliderCtrl::PosAt(int along) const {
    if (m_nMax <= m_nMin) return m_nMin;
    const int pos =
        m_nMin + RoundedDiv(static_cast<std::int64_t>(along - ChannelStart()) * (m_nMax - m_nMin),
                            ChannelLength());
    return std::clamp(pos, m_nMin, m_nMax);
}

namespace {
// The thumb's extent across the slider: at the far side from the ticks.
void ThumbAcross(DWORD style, int breadth, int* top, int* size) {
    const bool ticks = !(style & TBS_NOTICKS);
    const bool both = (style & TBS_BOTH) != 0;
    // Four pixels of margin and the tick space come off first. For a breadth of 30, ticks on one
    // side leave 21, and ticks on both sides leave 16, centred at top = 7.
    const int room = breadth - 4 - (ticks ? (both ? 2 * kTickSpace : kTickSpace) : 0);
    *size = std::clamp(room, 6, 21);
    if (!ticks || both) {
        *top = (breadth - *size) / 2;
    } else if (style & TBS_TOP) {
        *top = breadth - 2 - *size;
    } else {
        *top = 2;
    }
}
}  // namespace

void CSliderCtrl::GetThumbRect(CRect* pRect) const {
    const CRect c = GetClientRect();
    const bool vertical = IsVertical();
    int top = 0, size = 0;
    ThumbAcross(GetStyle(), vertical ? c.Width() : c.Height(), &top, &size);
    // The right and bottom edges of a CRect are exclusive, hence the + 1: a centre at 58 gives 53
    // to 64, which is 11 pixels.
    const int centre = CentreOf(m_nPos);
    *pRect = vertical ? CRect(top, centre - kThumbHalf, top + size, centre + kThumbHalf + 1)
                      : CRect(centre - kThumbHalf, top, centre + kThumbHalf + 1, top + size);
}

void CSliderCtrl::GetChannelRect(CRect* pRect) const {
    const CRect c = GetClientRect();
    const bool vertical = IsVertical();
    int top = 0, size = 0;
    ThumbAcross(GetStyle(), vertical ? c.Width() : c.Height(), &top, &size);
    // Centres a strip 4 pixels thick on the thumb: top 2 and size 21 give 10 to 14. Along the
    // slider it runs 3 pixels past the outermost thumb centres.
    const int across = top + size / 2 - 2;
    const int from = ChannelStart() - 3;
    const int to = ChannelStart() + ChannelLength() + 3;
    *pRect = vertical ? CRect(across, from, across + 4, to) : CRect(from, across, to, across + 4);
}

int CSliderCtrl::GetPos() const {
    return m_nPos;
}

// Moves the thumb silently: unlike MoveBy, it sends no notification. A position outside the range
// is clamped.
void CSliderCtrl::SetPos(int nPos) {
    const int pos = std::clamp(nPos, m_nMin, std::max(m_nMin, m_nMax));
    if (pos != m_nPos) {
        m_nPos = pos;
        Invalidate();
    }
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const {
    nMin = m_nMin;
    nMax = m_nMax;
}
int CSliderCtrl::GetRangeMin() const {
    return m_nMin;
}
int CSliderCtrl::GetRangeMax() const {
    return m_nMax;
}

// Keeps m_nMin <= m_nPos <= m_nMax, which the clamps elsewhere rely on. A maximum below the
// minimum is raised to it, so SetRangeMin(80) on 0..50 gives 80..80 and moves the position to 80,
// without notice to the parent.
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
    m_nMin = nMin;
    m_nMax = std::max(nMin, nMax);
    m_nPos = std::clamp(m_nPos, m_nMin, m_nMax);
    if (bRedraw) Invalidate();
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) {
    SetRange(nMin, m_nMax, bRedraw);
}
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) {
    SetRange(m_nMin, nMax, bRedraw);
}

int CSliderCtrl::GetLineSize() const {
    return m_nLine;
}
int CSliderCtrl::SetLineSize(int nSize) {
    const int old = m_nLine;
    m_nLine = nSize;
    return old;
}
int CSliderCtrl::GetPageSize() const {
    // Until SetPageSize is called, the page follows the range: 20 for 0..100, and at least 1 for a
    // range such as 0..3.
    return m_bPageSet ? m_nPage : std::max(1, (m_nMax - m_nMin) / 5);
}
int CSliderCtrl::SetPageSize(int nSize) {
    const int old = GetPageSize();
    m_nPage = nSize;
    m_bPageSet = true;
    return old;
}
void CSliderCtrl::SetTicFreq(int nFreq) {
    // OnPaint steps by this value, and a step of zero would never reach the end of its loop.
    m_nTicFreq = std::max(1, nFreq);
    Invalidate();
}

void CSliderCtrl::Send(UINT code, int pos) {
    // Only the two thumb codes carry the position. For the others the parent gets 0 and has to
    // call GetPos, so m_nPos must be up to date before Send.
    const bool carriesPos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    NotifyScroll(this, IsVertical(), code, carriesPos ? pos : 0);
}

// Takes an absolute target, not a distance. With TBS_NOTIFYBEFOREMOVE the parent is asked first,
// and a nonzero answer leaves the position as it was. Returns false if the move was refused or the
// window did not outlive the notifications.
bool CSliderCtrl::MoveBy(UINT code, int newPos) {
    newPos = std::clamp(newPos, m_nMin, m_nMax);
    const HWND self = m_hWnd;
    if (GetStyle() & TBS_NOTIFYBEFOREMOVE) {
        NMTRBTHUMBPOSCHANGING change;
        change.hdr.code = TRBN_THUMBPOSCHANGING;
        change.dwPos = static_cast<DWORD>(newPos);
        change.nReason = static_cast<int>(code);
        const LRESULT keep = NotifyWithHeader(this, &change.hdr);
        // The parent's handler may destroy this control, so the handle is looked up before a
        // member is touched again.
        if (!FromHandle(self) || keep != 0) return false;
    }
    if (newPos != m_nPos) {
        m_nPos = newPos;
        Invalidate();
    }
    // Sent even if clamping left the position unchanged, as when an arrow key is pressed at the
    // end of the range.
    Send(code, m_nPos);
    return FromHandle(self) != nullptr;
}

// Does nothing once the press point lies within the thumb's length, which is what ends the paging.
// For a centre at 58, points 53 to 63 count as reached, 52 pages up and 64 pages down.
void CSliderCtrl::PageTowardsPress() {
    const int centre = CentreOf(m_nPos);
    if (m_nPressAlong < centre - kThumbHalf) {
        MoveBy(TB_PAGEUP, m_nPos - GetPageSize());
    } else if (m_nPressAlong > centre + kThumbHalf) {
        MoveBy(TB_PAGEDOWN, m_nPos + GetPageSize());
    }
}

void CSliderCtrl::SendReleasedCapture() {
    NMHDR header;
    header.code = NM_RELEASEDCAPTURE;
    NotifyWithHeader(this, &header);
}

void CSliderCtrl::OnLButtonDown(UINT, CPoint point) {
    const HWND self = m_hWnd;
    SetFocus();
    // Focus handlers run inside SetFocus and may destroy the control.
    if (!FromHandle(self)) return;
    SetCapture();
    CRect thumb;
    GetThumbRect(&thumb);
    if (thumb.PtInRect(point)) {
        m_press = Press::Thumb;
        // Remembers where the thumb was gripped, so that it does not jump to centre itself under
        // the pointer. Gripped at 61 with the centre at 58, the offset is 3, and a later move to
        // 81 is read as 78.
        m_nGrabOffset = Along(point) - CentreOf(m_nPos);
        Invalidate();
        return;
    }
    m_press = Press::Page;
    m_nPressAlong = Along(point);
    PageTowardsPress();
    // The first page has already notified the parent, which may have destroyed the control or
    // ended the press. The repeat starts only if neither happened.
    if (auto* me = Live<CSliderCtrl>(self); me && me->m_press == Press::Page) {
        me->m_bFastRepeat = false;
        me->SetTimer(kRepeatTimer, kRepeatDelayMs);
    }
}

void CSliderCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    OnLButtonDown(nFlags, point);
}

void CSliderCtrl::OnMouseMove(UINT, CPoint point) {
    if (m_press == Press::Thumb) {
        const int pos = PosAt(Along(point) - m_nGrabOffset);
        // Movement too small to reach another position sends nothing.
        if (pos != m_nPos) MoveBy(TB_THUMBTRACK, pos);
    } else if (m_press == Press::Page) {
        // The timer pages towards this point, so the repeat follows the pointer while the button
        // is down.
        m_nPressAlong = Along(point);
    }
}

void CSliderCtrl::OnLButtonUp(UINT, CPoint) {
    if (m_press == Press::None) return;
    const Press press = m_press;
    // Cleared before capture is released and the parent is told, so that code run from there finds
    // the press already over.
    m_press = Press::None;
    KillTimer(kRepeatTimer);
    if (GetCapture() == this) ReleaseCapture();
    Invalidate();
    const HWND self = m_hWnd;
    if (press == Press::Thumb) Send(TB_THUMBPOSITION, m_nPos);
    // The order is thumb position (after a drag only), end of tracking, released capture. The
    // control is looked up anew before each of the last two, as the handler before may have
    // destroyed it.
    if (auto* me = Live<CSliderCtrl>(self)) me->Send(TB_ENDTRACK, 0);
    if (auto* me = Live<CSliderCtrl>(self)) me->SendReleasedCapture();
}

void CSliderCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kRepeatTimer) return;
    if (m_press != Press::Page) {
        KillTimer(kRepeatTimer);
        return;
    }
    // The first tick ends the initial delay; setting the same timer again changes it to the repeat
    // interval.
    if (!m_bFastRepeat) {
        m_bFastRepeat = true;
        SetTimer(kRepeatTimer, kRepeatIntervalMs);
    }
    PageTowardsPress();
}

void CSliderCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    switch (nChar) {
        case VK_LEFT:
        case VK_UP:
            MoveBy(TB_LINEUP, m_nPos - m_nLine);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            MoveBy(TB_LINEDOWN, m_nPos + m_nLine);
            break;
        case VK_PRIOR:
            MoveBy(TB_PAGEUP, m_nPos - GetPageSize());
            break;
        case VK_NEXT:
            MoveBy(TB_PAGEDOWN, m_nPos + GetPageSize());
            break;
        case VK_HOME:
            MoveBy(TB_TOP, m_nMin);
            break;
        case VK_END:
            MoveBy(TB_BOTTOM, m_nMax);
            break;
        default:
            return;
    }
    m_bKeyMoved = true;
}

void CSliderCtrl::OnKeyUp(UINT nChar, UINT, UINT) {
    switch (nChar) {
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            // Reports the end once after a run of key moves, however many times the held key
            // repeated.
            if (m_bKeyMoved) {
                m_bKeyMoved = false;
                Send(TB_ENDTRACK, 0);
            }
            break;
        default:
            break;
    }
}

BOOL CSliderCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CSliderCtrl::OnPaint() {
    CPaintDC dc(this);
    const HWND self = m_hWnd;
    const CRect client = GetClientRect();
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    CBrush* brush = BackgroundBrush(self, nullptr, WM_CTLCOLORSTATIC, dc);
    if (!brush) return;
    FillBackground(this, dc, client, brush);

    const bool vertical = IsVertical();
    CRect channel;
    GetChannelRect(&channel);
    DrawSunkenEdge(dc, channel);
    CRect well = channel;
    well.DeflateRect(2, 2);
    if (!well.IsRectEmpty()) dc.FillSolidRect(well, GetSysColor(COLOR_WINDOW));

    const DWORD style = GetStyle();
    if (!(style & TBS_NOTICKS) && m_nMax > m_nMin) {
        CRect thumbArea;
        GetThumbRect(&thumbArea);
        const int breadth = vertical ? client.Width() : client.Height();
        const bool both = (style & TBS_BOTH) != 0;
        const bool before = both || (style & TBS_TOP);
        const bool after = both || !(style & TBS_TOP);
        // Without TBS_AUTOTICKS the step is the whole range, which marks just the two ends. With
        // it, 0..10 and a frequency of 3 give ticks at 0, 3, 6 and 9, and none at 10.
        const int freq = (style & TBS_AUTOTICKS) ? m_nTicFreq : (m_nMax - m_nMin);
        const COLORREF tick = GetSysColor(COLOR_WINDOWTEXT);
        // A 64-bit counter can step past a maximum near the int limit without wrapping.
        for (std::int64_t p = m_nMin; p <= m_nMax; p += freq) {
            const int c = CentreOf(static_cast<int>(p));
            const int lo = vertical ? thumbArea.left : thumbArea.top;
            const int hi = vertical ? thumbArea.right : thumbArea.bottom;
            // A tick is 3 pixels long with a gap of 1 to the thumb, and is left out where the
            // control is too narrow for it.
            if (before && lo - 4 >= 0) {
                if (vertical)
                    dc.FillSolidRect(lo - 4, c, 3, 1, tick);
                else
                    dc.FillSolidRect(c, lo - 4, 1, 3, tick);
            }
            if (after && hi + 4 <= breadth) {
                if (vertical)
                    dc.FillSolidRect(hi + 1, c, 3, 1, tick);
                else
                    dc.FillSolidRect(c, hi + 1, 1, 3, tick);
            }
        }
    }

    CRect thumb;
    GetThumbRect(&thumb);
    PaintButtonFace(dc, thumb, false);
    if (GetFocus() == this) dc.DrawFocusRect(client);
}
