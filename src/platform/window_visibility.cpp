// Showing, hiding, enabling and activating windows: a hidden window gives
// up the focus, the capture and the keyboard, a disabled owner leaves the
// windows it owns working, and window animations that the caller waits for.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "platform/clock.h"
#include "window_internal.h"

using namespace plat::detail;

// ---- visibility and state ---------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow) {
    QWidget* w = m_impl->TopWidget();
    if (!w) return FALSE;
    BOOL wasVisible = (m_impl->style & WS_VISIBLE) != 0;
    if (nCmdShow == SW_HIDE) {
        if (!wasVisible) return FALSE;
        m_impl->style &= ~WS_VISIBLE;
        SendMessage(WM_SHOWWINDOW, FALSE, 0);
        if (!m_hWnd) return wasVisible;
        // The keyboard goes back to the owner of a window the layer frames,
        // as the window manager the layer stands in for would give it.
        WindowImpl* owner =
            m_impl->frame && m_impl->frame->isActiveWindow() ? ImplOf(m_impl->parent) : nullptr;
        w->hide();
        if (owner && owner->TopWidget() && owner->TopWidget()->windowHandle()) {
            owner->TopWidget()->windowHandle()->requestActivate();
        }
        // A hidden window keeps no surface; showing it repaints it whole.
        m_impl->surface = QImage();
        if (State().capture == m_hWnd) State().capture = 0;
        // A child hidden with the focus in it hands the focus to its parent,
        // as the framework does: keys must not go on reaching a window nobody
        // sees (a button would take Space as another click).
        CWnd* focus = FromHandle(State().focus);
        if (m_impl->IsChild() && focus && (focus == this || IsChild(focus))) {
            if (CWnd* parent = GetParent()) parent->SetFocus();
        }
        return wasVisible;
    }
    if (!wasVisible) {
        m_impl->style |= WS_VISIBLE;
        SendMessage(WM_SHOWWINDOW, TRUE, 0);
        if (!m_hWnd) return wasVisible;
        if (!m_impl->IsChild() && m_impl->parent) PopUpShows(*this);
        if (!m_impl->IsChild()) {
            RaiseTopLevel(m_hWnd);
            if (nCmdShow == SW_SHOWNA || nCmdShow == SW_SHOWNOACTIVATE) {
                w->setAttribute(Qt::WA_ShowWithoutActivating);
            }
        }
        // Before the window maps, for the manager reads them then (a window
        // shown before); again after, for the toolkit writes its own while it
        // maps the window (and a window shown the first time is made then).
        if (!m_impl->IsChild()) ApplyManagerHints(*m_impl);
        if (nCmdShow == SW_SHOWMAXIMIZED) w->showMaximized(); else w->show();
        if (!m_impl->IsChild()) {
            ApplyManagerHints(*m_impl);
            KeepScreenHeldOnTop();
        }
        // Standing in for the window manager, the layer also gives the window
        // it frames the keyboard when it shows it, as a manager does.
        if (m_impl->frame && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE) {
            m_impl->frame->ActivateWhenExposed();
        }
        m_impl->InvalidateAll(true);
    } else if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL) {
        w->showNormal();
    } else if (nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED) {
        w->showMinimized();
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    for (const CWnd* w = this; w && w->m_hWnd; w = w->m_impl->IsChild() ? w->GetParent() : nullptr) {
        if (!(w->m_impl->style & WS_VISIBLE)) return FALSE;
        if (!w->m_impl->IsChild()) return TRUE;
    }
    return m_hWnd != 0 && !m_impl->IsChild() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !(m_impl->style & WS_DISABLED); }

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!m_hWnd) return FALSE;
    BOOL wasDisabled = (m_impl->style & WS_DISABLED) != 0;
    if (bEnable) m_impl->style &= ~WS_DISABLED; else m_impl->style |= WS_DISABLED;
    if (QWidget* w = m_impl->TopWidget()) {
        w->setEnabled(bEnable != 0);
        // The toolkit disables a widget's top-level children with it; a
        // disabled owner leaves the windows it owns (its modal dialogs among
        // them) working.
        if (!bEnable) {
            for (QWidget* owned : w->findChildren<QWidget*>()) {
                if (!owned->isWindow()) continue;
                CWnd* wnd = WindowOf(owned);
                if (wnd && wnd->Impl()->TopWidget() == owned && !(wnd->Impl()->style & WS_DISABLED))
                    owned->setEnabled(true);
            }
        }
    }
    if (wasDisabled == (bEnable != 0)) {
        if (!bEnable && State().focus == m_hWnd) State().focus = 0;
        SendMessage(WM_ENABLE, bEnable, 0);
    }
    return wasDisabled;
}

BOOL CWnd::IsIconic() const {
    return m_impl->widget && m_impl->TopWidget()->isMinimized();
}

BOOL CWnd::SetForegroundWindow() {
    CWnd* top = GetTopLevelParent();
    if (!top || !top->m_impl->widget) return FALSE;
    RaiseTopLevel(top->m_hWnd);
    top->m_impl->widget->activateWindow();
    return TRUE;
}

BOOL CWnd::AnimateWindow(DWORD dwTime, DWORD dwFlags) {
    QWidget* w = m_impl->widget;
    if (!w) return FALSE;
    bool hide = (dwFlags & AW_HIDE) != 0;
    if (!hide && !(m_impl->style & WS_VISIBLE)) ShowWindow(SW_SHOWNA);
    if (!plat::Clock::IsVirtual() && dwTime > 0 && (dwFlags & (AW_SLIDE | AW_BLEND | AW_CENTER | 0xF))) {
        // Reveal (or cover) the window step by step; the caller waits, as it
        // did on the framework. Input is held back meanwhile.
        QElapsedTimer elapsed;
        elapsed.start();
        QEventLoop loop;
        const QSize size = w->size();
        while (elapsed.elapsed() < static_cast<qint64>(dwTime) && m_impl->widget) {
            double t = static_cast<double>(elapsed.elapsed()) / dwTime;
            if (hide) t = 1.0 - t;
            int cw = size.width(), ch = size.height();
            int vis_w = (dwFlags & (AW_HOR_POSITIVE | AW_HOR_NEGATIVE)) ? int(cw * t) : cw;
            int vis_h = (dwFlags & (AW_VER_POSITIVE | AW_VER_NEGATIVE)) ? int(ch * t) : ch;
            int x0 = (dwFlags & AW_HOR_NEGATIVE) ? cw - vis_w : 0;
            int y0 = (dwFlags & AW_VER_NEGATIVE) ? ch - vis_h : 0;
            w->setMask(QRegion(x0, y0, std::max(1, vis_w), std::max(1, vis_h)));
            w->repaint();
            loop.processEvents(QEventLoop::ExcludeUserInputEvents, 15);
            QThread::msleep(10);
        }
        if (m_impl->widget) w->clearMask();
    }
    if (hide) ShowWindow(SW_HIDE);
    return TRUE;
}
