// The scroll bar, which reports and never moves itself.

#include <cmath>

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

namespace {

// The smallest thumb a proportional scroll bar draws.
constexpr int kMinThumb = 8;
// The light track of a scroll bar, and the dark of a page area held down.
constexpr COLORREF kTrackColor = RGB(230, 230, 230);

// Reads the pointer's present position, for the timer, whose message carries no point.
CPoint CursorIn(const CWnd* wnd) {
    CPoint p;
    GetCursorPos(&p);
    wnd->ScreenToClient(&p);
    return p;
}

}  // namespace

// ===========================================================================
// Scroll bar
// ===========================================================================

CScrollBar::CScrollBar() {
    SetNoBackground();
}
CScrollBar::~CScrollBar() = default;

BOOL CScrollBar::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, "", dwStyle, rect, pParentWnd, nID);
}

BOOL CScrollBar::CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle,
                          const CRect& rect, CWnd* pParentWnd, UINT nID) {
    // The alignment styles give the bar the system breadth against one side.
    CRect r = rect;
    const bool vertical = (dwStyle & SBS_VERT) != 0;
    // Only the breadth changes. A vertical bar given 100 to 200 becomes 100 to 117 when
    // left-aligned and 183 to 200 when right-aligned; left wins if both are set.
    if (dwStyle & SBS_LEFTALIGN) {
        if (vertical)
            r.right = r.left + kScrollBarSize;
        else
            r.bottom = r.top + kScrollBarSize;
    } else if (dwStyle & SBS_RIGHTALIGN) {
        if (vertical)
            r.left = r.right - kScrollBarSize;
        else
            r.top = r.bottom - kScrollBarSize;
    }
    return CWnd::CreateEx(dwExStyle, text, dwStyle, r, pParentWnd, nID);
}

bool CScrollBar::IsVertical() const {
    return (GetStyle() & SBS_VERT) != 0;
}
int CScrollBar::Length() const {
    const CRect c = GetClientRect();
    return IsVertical() ? c.Height() : c.Width();
}
int CScrollBar::Breadth() const {
    const CRect c = GetClientRect();
    return IsVertical() ? c.Width() : c.Height();
}
// Square buttons while there is room; a shorter bar is shared between the two. At 17 wide and 20
// long each gets 10 and no track is left.
int CScrollBar::ArrowSize() const {
    return std::max(0, std::min(Breadth(), Length() / 2));
}
int CScrollBar::Along(CPoint point) const {
    return IsVertical() ? point.y : point.x;
}

// The last position at which a whole page still ends at the maximum: 0 to 99 with a page of 10
// gives 90. Without a page it is the maximum itself.
int CScrollBar::MaxPos() const {
    const int page = static_cast<int>(m_nPage);
    return std::max(m_nMin, m_nMax - std::max(page - 1, 0));
}

// Works out where the thumb lies for a position, measured along the bar; a size of 0 means no
// thumb. Painting, hit testing and dragging all use it, so they agree. With a length of 134,
// arrows of 17, a range of 0 to 99 and a page of 10, the track is 100 and the thumb 10; position
// 45 puts its top at 17 + 45 * 90 / 90 = 62.
void CScrollBar::ThumbSpan(int pos, int* top, int* size) const {
    const int arrow = ArrowSize();
    const int track = Length() - 2 * arrow;
    // Counted in 64 bits, as the whole span of int does not fit in 32.
    const std::int64_t range = static_cast<std::int64_t>(m_nMax) - m_nMin + 1;
    int s = 0;
    if (m_nMax > m_nMin && track >= kMinThumb) {
        if (m_nPage == 0) {
            // Without a page size there is no proportion to show, so the thumb is square, or as
            // long as a shorter track.
            s = std::min(Breadth(), track);
        } else if (static_cast<std::int64_t>(m_nPage) < range) {
            s = std::max(kMinThumb,
                         static_cast<int>(track * static_cast<std::int64_t>(m_nPage) / range));
        }
    }
    // A thumb that would fill the track could not move, so it is dropped.
    if (s >= track) s = 0;
    *size = s;
    const int span = MaxPos() - m_nMin;
    *top =
        arrow +
        (span > 0 ? static_cast<int>(static_cast<std::int64_t>(pos - m_nMin) * (track - s) / span)
                  : 0);
}

// The inverse of ThumbSpan, rounded to the nearest position. In the example there, a top of 62
// gives 45 * 90 / 90 = 45. Dragging past either end is clamped, and a thumb without room to move
// gives the minimum.
int CScrollBar::PosFromThumbTop(int top) const {
    int thumbTop = 0, size = 0;
    ThumbSpan(m_nPos, &thumbTop, &size);
    const int free = Length() - 2 * ArrowSize() - size;
    const int span = MaxPos() - m_nMin;
    if (free <= 0 || span <= 0) return m_nMin;
    const int pos = m_nMin + RoundedDiv(static_cast<std::int64_t>(top - ArrowSize()) * span, free);
    return std::clamp(pos, m_nMin, MaxPos());
}

// The arrows are tested first and respond even when there is no thumb; the track then counts as no
// part.
CScrollBar::Part CScrollBar::HitTest(CPoint point) const {
    if (!GetClientRect().PtInRect(point)) return Part::None;
    const int along = Along(point);
    const int arrow = ArrowSize();
    if (along < arrow) return Part::LineUp;
    if (along >= Length() - arrow) return Part::LineDown;
    int top = 0, size = 0;
    ThumbSpan(m_nPos, &top, &size);
    if (size == 0) return Part::None;
    if (along < top) return Part::PageUp;
    if (along >= top + size) return Part::PageDown;
    return Part::Thumb;
}

int CScrollBar::GetScrollPos() const {
    return m_nPos;
}

// Returns the former position and sends the parent nothing, so an owner can call it while handling
// a scroll notification.
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) {
    const int old = m_nPos;
    m_nPos = std::clamp(nPos, m_nMin, MaxPos());
    if (bRedraw && m_nPos != old) Invalidate();
    return old;
}

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const {
    if (lpMinPos) *lpMinPos = m_nMin;
    if (lpMaxPos) *lpMaxPos = m_nMax;
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = nMinPos;
    si.nMax = nMaxPos;
    SetScrollInfo(&si, bRedraw);
}

// Takes only the fields named in the mask, and the order matters: the range limits the page, and
// both limit the position, which is clamped last even if it was not given. With 0 to 99 and a page
// of 10, position 95 becomes 90.
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    if (!lpScrollInfo) return FALSE;
    const SCROLLINFO& si = *lpScrollInfo;
    if (si.fMask & SIF_RANGE) {
        m_nMin = si.nMin;
        // A reversed range collapses to its minimum, which keeps m_nMin <= m_nMax for the clamps
        // elsewhere.
        m_nMax = std::max(si.nMin, si.nMax);
    }
    if (si.fMask & SIF_PAGE) m_nPage = si.nPage;
    const std::int64_t range = static_cast<std::int64_t>(m_nMax) - m_nMin + 1;
    if (static_cast<std::int64_t>(m_nPage) > range) m_nPage = static_cast<UINT>(range);
    if (si.fMask & SIF_POS) m_nPos = si.nPos;
    m_nPos = std::clamp(m_nPos, m_nMin, MaxPos());
    if (bRedraw) Invalidate();
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) const {
    if (!lpScrollInfo) return FALSE;
    SCROLLINFO& si = *lpScrollInfo;
    // The caller's mask is overwritten with the one asked for.
    si.fMask = nMask;
    if (nMask & SIF_RANGE) {
        si.nMin = m_nMin;
        si.nMax = m_nMax;
    }
    if (nMask & SIF_PAGE) si.nPage = m_nPage;
    if (nMask & SIF_POS) si.nPos = m_nPos;
    // While the thumb is dragged this is where the drag stands; otherwise it equals the position.
    if (nMask & SIF_TRACKPOS) si.nTrackPos = m_pressed == Part::Thumb ? m_nTrackPos : m_nPos;
    return TRUE;
}

int CScrollBar::GetScrollLimit() const {
    // (page - 1) taken as unsigned: with no page it wraps and the limit lies
    // one past the maximum. Callers that step do so up to the limit less one.
    if (m_nPage == 0) return m_nMax + 1;
    // For a maximum of 99 a page of 10 gives 90, while no page gives 100 above.
    return m_nMax - static_cast<int>(m_nPage - 1);
}

BOOL CScrollBar::GetScrollBarInfo(SCROLLBARINFO* pInfo) const {
    if (!pInfo || !m_hWnd) return FALSE;
    pInfo->rcScrollBar = GetWindowRect();
    pInfo->dxyLineButton = ArrowSize();
    int top = 0, size = 0;
    // Follows the drag like the painting does. The thumb's ends are measured along the bar, and
    // both are 0 when there is none.
    ThumbSpan(m_pressed == Part::Thumb ? m_nTrackPos : m_nPos, &top, &size);
    pInfo->xyThumbTop = size ? top : 0;
    pInfo->xyThumbBottom = size ? top + size : 0;
    return TRUE;
}

// Only the two thumb codes carry a position; the parent works out the others from its own state.
void CScrollBar::Send(UINT code, int pos) {
    const bool carriesPos = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
    NotifyScroll(this, IsVertical(), code, carriesPos ? pos : 0);
}

void CScrollBar::ActOnPress() {
    switch (m_pressed) {
        case Part::LineUp:
            Send(SB_LINEUP, 0);
            break;
        case Part::LineDown:
            Send(SB_LINEDOWN, 0);
            break;
        case Part::PageUp:
            Send(SB_PAGEUP, 0);
            break;
        case Part::PageDown:
            Send(SB_PAGEDOWN, 0);
            break;
        default:
            break;
    }
}

// Ends a press in a fixed order: timer and capture go first, then the final thumb position is
// sent, then the state is cleared, and SB_ENDSCROLL closes the sequence.
void CScrollBar::EndPress() {
    const Part part = m_pressed;
    KillTimer(kRepeatTimer);
    if (GetCapture() == this) ReleaseCapture();
    const HWND self = m_hWnd;
    // The tracking position stays readable while the final one is reported.
    if (part == Part::Thumb) Send(SB_THUMBPOSITION, m_nTrackPos);
    // The parent may destroy the bar while handling the thumb's position, so the rest goes through
    // a fresh lookup.
    auto* me = Live<CScrollBar>(self);
    if (!me) return;
    me->m_pressed = Part::None;
    me->Invalidate();
    me->Send(SB_ENDSCROLL, 0);
}

void CScrollBar::OnLButtonDown(UINT, CPoint point) {
    const HWND self = m_hWnd;
    if (GetStyle() & WS_TABSTOP) {
        SetFocus();
        if (!FromHandle(self)) return;
    }
    const Part part = HitTest(point);
    if (part == Part::None) return;
    SetCapture();
    m_pressed = part;
    m_bOverPressed = true;
    if (part == Part::Thumb) {
        int top = 0, size = 0;
        ThumbSpan(m_nPos, &top, &size);
        m_nTrackPos = m_nPos;
        // Remembers where on the thumb it was grabbed, so that it does not jump to the pointer.
        // Grabbed at 66 with its top at 62, the offset is 4; moving to 76 puts the top at 72.
        m_nGrabOffset = Along(point) - top;
        Invalidate();
        return;
    }
    Invalidate();
    ActOnPress();
    // The first step has already been reported, and its handler may have destroyed the bar or
    // ended the press. The repeat starts only if the same part is still held.
    if (auto* me = Live<CScrollBar>(self); me && me->m_pressed == part) {
        me->m_bFastRepeat = false;
        me->SetTimer(kRepeatTimer, kRepeatDelayMs);
    }
}

// The second of two quick clicks arrives as a double click; without this it would be lost.
void CScrollBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    OnLButtonDown(nFlags, point);
}

void CScrollBar::OnMouseMove(UINT, CPoint point) {
    if (m_pressed == Part::None) return;
    if (m_pressed == Part::Thumb) {
        // Only the tracking position changes here. m_nPos stays until the owner sets it, and a
        // move within the same position reports nothing.
        const int pos = PosFromThumbTop(Along(point) - m_nGrabOffset);
        if (pos != m_nTrackPos) {
            m_nTrackPos = pos;
            Invalidate();
            // Sent last, as the handler may destroy the bar.
            Send(SB_THUMBTRACK, pos);
        }
        return;
    }
    // Off the pressed part the button looks released and the repeat pauses; coming back resumes
    // both.
    const bool over = HitTest(point) == m_pressed;
    if (over != m_bOverPressed) {
        m_bOverPressed = over;
        Invalidate();
    }
}

void CScrollBar::OnLButtonUp(UINT, CPoint) {
    if (m_pressed != Part::None) EndPress();
}

void CScrollBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kRepeatTimer) return;
    // A thumb drag does not repeat, and a tick left after the press ended just stops the timer.
    if (m_pressed == Part::None || m_pressed == Part::Thumb) {
        KillTimer(kRepeatTimer);
        return;
    }
    // The first tick came after the longer delay; from now on the timer runs at the steady rate.
    if (!m_bFastRepeat) {
        m_bFastRepeat = true;
        SetTimer(kRepeatTimer, kRepeatIntervalMs);
    }
    // A page area stops repeating once the thumb has reached the pointer.
    if (!m_bOverPressed || HitTest(CursorIn(this)) != m_pressed) return;
    ActOnPress();
}

void CScrollBar::OnKeyDown(UINT nChar, UINT, UINT) {
    UINT code = 0;
    switch (nChar) {
        case VK_UP:
        case VK_LEFT:
            code = SB_LINEUP;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            code = SB_LINEDOWN;
            break;
        case VK_PRIOR:
            code = SB_PAGEUP;
            break;
        case VK_NEXT:
            code = SB_PAGEDOWN;
            break;
        case VK_HOME:
            code = SB_TOP;
            break;
        case VK_END:
            code = SB_BOTTOM;
            break;
        default:
            return;
    }
    // Set before sending, since the handler may destroy the bar. It lets OnKeyUp close the
    // sequence.
    m_bKeyScrolling = true;
    Send(code, 0);
}

void CScrollBar::OnKeyUp(UINT nChar, UINT, UINT) {
    switch (nChar) {
        case VK_UP:
        case VK_LEFT:
        case VK_DOWN:
        case VK_RIGHT:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            // Only a key that went down here ends a scroll, so releasing one pressed before the
            // focus arrived sends nothing. Held keys report many steps but a single end.
            if (m_bKeyScrolling) {
                m_bKeyScrolling = false;
                Send(SB_ENDSCROLL, 0);
            }
            break;
        default:
            break;
    }
}

LRESULT CScrollBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case SBM_SETPOS:
            return SetScrollPos(static_cast<int>(static_cast<std::intptr_t>(wParam)),
                                static_cast<BOOL>(lParam));
        case SBM_GETPOS:
            return GetScrollPos();
        case SBM_SETRANGE:
            // Stores the range without repainting.
            SetScrollRange(static_cast<int>(static_cast<std::intptr_t>(wParam)),
                           static_cast<int>(lParam), FALSE);
            return 0;
        default:
            return CWnd::OnMessage(message, wParam, lParam);
    }
}

BOOL CScrollBar::OnEraseBkgnd(CDC*) {
    // OnPaint covers the bar itself.
    return TRUE;
}

void CScrollBar::OnPaint() {
    CPaintDC dc(this);
    const bool vertical = IsVertical();
    const int length = Length();
    const int breadth = Breadth();
    const int arrow = ArrowSize();
    const bool enabled = IsWindowEnabled() != FALSE;
    // A rectangle along the bar, from a to b.
    auto span = [&](int a, int b) {
        return vertical ? CRect(0, a, breadth, b) : CRect(a, 0, b, breadth);
    };
    dc.FillSolidRect(span(arrow, length - arrow), kTrackColor);

    int top = 0, size = 0;
    // During a drag the thumb is drawn at the tracking position, so it follows the pointer even if
    // the owner has not moved the bar.
    ThumbSpan(m_pressed == Part::Thumb ? m_nTrackPos : m_nPos, &top, &size);
    // While a page area is held, the track between the thumb and that arrow is darkened.
    if (m_bOverPressed && size > 0) {
        if (m_pressed == Part::PageUp)
            dc.FillSolidRect(span(arrow, top), GetSysColor(COLOR_3DDKSHADOW));
        if (m_pressed == Part::PageDown) {
            dc.FillSolidRect(span(top + size, length - arrow), GetSysColor(COLOR_3DDKSHADOW));
        }
    }
    // With nowhere to scroll the arrows are drawn disabled.
    const bool canScroll = enabled && m_nMax > m_nMin;
    const CRect first = span(0, arrow);
    const CRect last = span(length - arrow, length);
    const bool firstDown = m_pressed == Part::LineUp && m_bOverPressed;
    const bool lastDown = m_pressed == Part::LineDown && m_bOverPressed;
    PaintButtonFace(dc, first, firstDown);
    PaintButtonFace(dc, last, lastDown);
    CRect a1 = first, a2 = last;
    // The arrow shifts by a pixel with its pressed button.
    if (firstDown) a1.OffsetRect(1, 1);
    if (lastDown) a2.OffsetRect(1, 1);
    DrawArrow(dc, a1, vertical ? 0 : 2, canScroll);
    DrawArrow(dc, a2, vertical ? 1 : 3, canScroll);
    // A disabled bar shows no thumb.
    if (size > 0 && enabled) PaintButtonFace(dc, span(top, top + size), false);
}
