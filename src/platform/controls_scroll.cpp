// The scroll bar, which reports and never moves itself, and the slider,
// which moves itself and reports each move.

#include <cmath>

#include "controls_internal.h"
#include "platform/paintdc.h"

using namespace plat::detail;

namespace {

// The smallest thumb a proportional scroll bar draws.
constexpr int kMinThumb = 8;
// The light track of a scroll bar, and the dark of a page area held down.
constexpr COLORREF kTrackColor = RGB(230, 230, 230);

int RoundedDiv(std::int64_t num, std::int64_t den) {
    if (den == 0) return 0;
    const double q = static_cast<double>(num) / static_cast<double>(den);
    return static_cast<int>(std::lround(q));
}

CPoint CursorIn(const CWnd* wnd) {
    CPoint p;
    GetCursorPos(&p);
    wnd->ScreenToClient(&p);
    return p;
}

void PaintButtonFace(CDC& dc, const CRect& r, bool pressed) {
    dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    if (pressed) {
        dc.Draw3dRect(r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    } else {
        DrawRaisedEdge(dc, r);
    }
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
int CScrollBar::ArrowSize() const {
    return std::max(0, std::min(Breadth(), Length() / 2));
}
int CScrollBar::Along(CPoint point) const {
    return IsVertical() ? point.y : point.x;
}

int CScrollBar::MaxPos() const {
    const int page = static_cast<int>(m_nPage);
    return std::max(m_nMin, m_nMax - std::max(page - 1, 0));
}

void CScrollBar::ThumbSpan(int pos, int* top, int* size) const {
    const int arrow = ArrowSize();
    const int track = Length() - 2 * arrow;
    const std::int64_t range = static_cast<std::int64_t>(m_nMax) - m_nMin + 1;
    int s = 0;
    if (m_nMax > m_nMin && track >= kMinThumb) {
        if (m_nPage == 0) {
            s = std::min(Breadth(), track);
        } else if (static_cast<std::int64_t>(m_nPage) < range) {
            s = std::max(kMinThumb,
                         static_cast<int>(track * static_cast<std::int64_t>(m_nPage) / range));
        }
    }
    if (s >= track) s = 0;
    *size = s;
    const int span = MaxPos() - m_nMin;
    *top =
        arrow +
        (span > 0 ? static_cast<int>(static_cast<std::int64_t>(pos - m_nMin) * (track - s) / span)
                  : 0);
}

int CScrollBar::PosFromThumbTop(int top) const {
    int thumbTop = 0, size = 0;
    ThumbSpan(m_nPos, &thumbTop, &size);
    const int free = Length() - 2 * ArrowSize() - size;
    const int span = MaxPos() - m_nMin;
    if (free <= 0 || span <= 0) return m_nMin;
    const int pos = m_nMin + RoundedDiv(static_cast<std::int64_t>(top - ArrowSize()) * span, free);
    return std::clamp(pos, m_nMin, MaxPos());
}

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

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    if (!lpScrollInfo) return FALSE;
    const SCROLLINFO& si = *lpScrollInfo;
    if (si.fMask & SIF_RANGE) {
        m_nMin = si.nMin;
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
    si.fMask = nMask;
    if (nMask & SIF_RANGE) {
        si.nMin = m_nMin;
        si.nMax = m_nMax;
    }
    if (nMask & SIF_PAGE) si.nPage = m_nPage;
    if (nMask & SIF_POS) si.nPos = m_nPos;
    if (nMask & SIF_TRACKPOS) si.nTrackPos = m_pressed == Part::Thumb ? m_nTrackPos : m_nPos;
    return TRUE;
}

int CScrollBar::GetScrollLimit() const {
    // (page - 1) taken as unsigned: with no page it wraps and the limit lies
    // one past the maximum. Callers that step do so up to the limit less one.
    if (m_nPage == 0) return m_nMax + 1;
    return m_nMax - static_cast<int>(m_nPage - 1);
}

BOOL CScrollBar::GetScrollBarInfo(SCROLLBARINFO* pInfo) const {
    if (!pInfo || !m_hWnd) return FALSE;
    pInfo->rcScrollBar = GetWindowRect();
    pInfo->dxyLineButton = ArrowSize();
    int top = 0, size = 0;
    ThumbSpan(m_pressed == Part::Thumb ? m_nTrackPos : m_nPos, &top, &size);
    pInfo->xyThumbTop = size ? top : 0;
    pInfo->xyThumbBottom = size ? top + size : 0;
    return TRUE;
}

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

void CScrollBar::EndPress() {
    const Part part = m_pressed;
    KillTimer(kRepeatTimer);
    if (GetCapture() == this) ReleaseCapture();
    const HWND self = m_hWnd;
    // The tracking position stays readable while the final one is reported.
    if (part == Part::Thumb) Send(SB_THUMBPOSITION, m_nTrackPos);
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
        m_nGrabOffset = Along(point) - top;
        Invalidate();
        return;
    }
    Invalidate();
    ActOnPress();
    if (auto* me = Live<CScrollBar>(self); me && me->m_pressed == part) {
        me->m_bFastRepeat = false;
        me->SetTimer(kRepeatTimer, kRepeatDelayMs);
    }
}

void CScrollBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    OnLButtonDown(nFlags, point);
}

void CScrollBar::OnMouseMove(UINT, CPoint point) {
    if (m_pressed == Part::None) return;
    if (m_pressed == Part::Thumb) {
        const int pos = PosFromThumbTop(Along(point) - m_nGrabOffset);
        if (pos != m_nTrackPos) {
            m_nTrackPos = pos;
            Invalidate();
            Send(SB_THUMBTRACK, pos);
        }
        return;
    }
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
    if (m_pressed == Part::None || m_pressed == Part::Thumb) {
        KillTimer(kRepeatTimer);
        return;
    }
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
            SetScrollRange(static_cast<int>(static_cast<std::intptr_t>(wParam)),
                           static_cast<int>(lParam), FALSE);
            return 0;
        default:
            return CWnd::OnMessage(message, wParam, lParam);
    }
}

BOOL CScrollBar::OnEraseBkgnd(CDC*) {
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
    ThumbSpan(m_pressed == Part::Thumb ? m_nTrackPos : m_nPos, &top, &size);
    if (m_bOverPressed && size > 0) {
        if (m_pressed == Part::PageUp)
            dc.FillSolidRect(span(arrow, top), GetSysColor(COLOR_3DDKSHADOW));
        if (m_pressed == Part::PageDown) {
            dc.FillSolidRect(span(top + size, length - arrow), GetSysColor(COLOR_3DDKSHADOW));
        }
    }
    const bool canScroll = enabled && m_nMax > m_nMin;
    const CRect first = span(0, arrow);
    const CRect last = span(length - arrow, length);
    const bool firstDown = m_pressed == Part::LineUp && m_bOverPressed;
    const bool lastDown = m_pressed == Part::LineDown && m_bOverPressed;
    PaintButtonFace(dc, first, firstDown);
    PaintButtonFace(dc, last, lastDown);
    CRect a1 = first, a2 = last;
    if (firstDown) a1.OffsetRect(1, 1);
    if (lastDown) a2.OffsetRect(1, 1);
    DrawArrow(dc, a1, vertical ? 0 : 2, canScroll);
    DrawArrow(dc, a2, vertical ? 1 : 3, canScroll);
    if (size > 0 && enabled) PaintButtonFace(dc, span(top, top + size), false);
}

// ===========================================================================
// Slider
// ===========================================================================

namespace {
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
int CSliderCtrl::Along(CPoint point) const {
    return IsVertical() ? point.y : point.x;
}

int CSliderCtrl::ChannelStart() const {
    return kChannelInset;
}
int CSliderCtrl::ChannelLength() const {
    const CRect c = GetClientRect();
    const int length = IsVertical() ? c.Height() : c.Width();
    return std::max(1, length - 2 * kChannelInset);
}

int CSliderCtrl::CentreOf(int pos) const {
    if (m_nMax <= m_nMin) return ChannelStart();
    return ChannelStart() + static_cast<int>(static_cast<std::int64_t>(pos - m_nMin) *
                                             ChannelLength() / (m_nMax - m_nMin));
}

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
    const int centre = CentreOf(m_nPos);
    *pRect = vertical ? CRect(top, centre - kThumbHalf, top + size, centre + kThumbHalf + 1)
                      : CRect(centre - kThumbHalf, top, centre + kThumbHalf + 1, top + size);
}

void CSliderCtrl::GetChannelRect(CRect* pRect) const {
    const CRect c = GetClientRect();
    const bool vertical = IsVertical();
    int top = 0, size = 0;
    ThumbAcross(GetStyle(), vertical ? c.Width() : c.Height(), &top, &size);
    const int across = top + size / 2 - 2;
    const int from = ChannelStart() - 3;
    const int to = ChannelStart() + ChannelLength() + 3;
    *pRect = vertical ? CRect(across, from, across + 4, to) : CRect(from, across, to, across + 4);
}

int CSliderCtrl::GetPos() const {
    return m_nPos;
}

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
    return m_bPageSet ? m_nPage : std::max(1, (m_nMax - m_nMin) / 5);
}
int CSliderCtrl::SetPageSize(int nSize) {
    const int old = GetPageSize();
    m_nPage = nSize;
    m_bPageSet = true;
    return old;
}
void CSliderCtrl::SetTicFreq(int nFreq) {
    m_nTicFreq = std::max(1, nFreq);
    Invalidate();
}

void CSliderCtrl::Send(UINT code, int pos) {
    const bool carriesPos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    NotifyScroll(this, IsVertical(), code, carriesPos ? pos : 0);
}

bool CSliderCtrl::MoveBy(UINT code, int newPos) {
    newPos = std::clamp(newPos, m_nMin, m_nMax);
    const HWND self = m_hWnd;
    if (GetStyle() & TBS_NOTIFYBEFOREMOVE) {
        NMTRBTHUMBPOSCHANGING change;
        change.hdr.code = TRBN_THUMBPOSCHANGING;
        change.dwPos = static_cast<DWORD>(newPos);
        change.nReason = static_cast<int>(code);
        const LRESULT keep = NotifyWithHeader(this, &change.hdr);
        if (!FromHandle(self) || keep != 0) return false;
    }
    if (newPos != m_nPos) {
        m_nPos = newPos;
        Invalidate();
    }
    Send(code, m_nPos);
    return FromHandle(self) != nullptr;
}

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
    if (!FromHandle(self)) return;
    SetCapture();
    CRect thumb;
    GetThumbRect(&thumb);
    if (thumb.PtInRect(point)) {
        m_press = Press::Thumb;
        m_nGrabOffset = Along(point) - CentreOf(m_nPos);
        Invalidate();
        return;
    }
    m_press = Press::Page;
    m_nPressAlong = Along(point);
    PageTowardsPress();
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
        if (pos != m_nPos) MoveBy(TB_THUMBTRACK, pos);
    } else if (m_press == Press::Page) {
        m_nPressAlong = Along(point);
    }
}

void CSliderCtrl::OnLButtonUp(UINT, CPoint) {
    if (m_press == Press::None) return;
    const Press press = m_press;
    m_press = Press::None;
    KillTimer(kRepeatTimer);
    if (GetCapture() == this) ReleaseCapture();
    Invalidate();
    const HWND self = m_hWnd;
    if (press == Press::Thumb) Send(TB_THUMBPOSITION, m_nPos);
    if (auto* me = Live<CSliderCtrl>(self)) me->Send(TB_ENDTRACK, 0);
    if (auto* me = Live<CSliderCtrl>(self)) me->SendReleasedCapture();
}

void CSliderCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kRepeatTimer) return;
    if (m_press != Press::Page) {
        KillTimer(kRepeatTimer);
        return;
    }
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
        const int freq = (style & TBS_AUTOTICKS) ? m_nTicFreq : (m_nMax - m_nMin);
        const COLORREF tick = GetSysColor(COLOR_WINDOWTEXT);
        for (std::int64_t p = m_nMin; p <= m_nMax; p += freq) {
            const int c = CentreOf(static_cast<int>(p));
            const int lo = vertical ? thumbArea.left : thumbArea.top;
            const int hi = vertical ? thumbArea.right : thumbArea.bottom;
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
