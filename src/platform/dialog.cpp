// Dialogs: windows made from a registered template, modeless or modal.

#include <QMetaObject>
#include <QTimer>
#include <map>
#include <vector>

#include "platform/app.h"
#include "window_internal.h"

using namespace plat::detail;

namespace plat {
namespace {
// Builds windows from templates looked up by number, fills them through control factories looked
// up by class name, and runs them modeless or in a nested message loop. Create and DoModal meet in
// CreateFromTemplate, so the template must be registered first. A modal run disables its owner,
// loops until EndDialog sets the end flag, then enables the owner again and destroys the window.
// Return, Escape and closing become WM_COMMAND messages, which OnCommand passes to OnOK or
// OnCancel, and these by default call EndDialog.
std::map<UINT, DialogTemplate>& Templates() {
    static std::map<UINT, DialogTemplate> t;
    return t;
}
std::map<std::string, ControlFactory>& Factories() {
    static std::map<std::string, ControlFactory> f;
    return f;
}
std::function<void(CDialog&)>& ModalHook() {
    static std::function<void(CDialog&)> hook;
    return hook;
}
// Dialogs now inside DoModal's loop, innermost last; the pointers are not owned.
std::vector<CDialog*>& ModalDialogs() {
    static std::vector<CDialog*> dialogs;
    return dialogs;
}
bool IsMainWindow(const CDialog* dialog) {
    const CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd == dialog;
}
// Base units of the templates' dialog font (average character width and
// height in pixels): four horizontal and eight vertical units to a character.
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 12;
}  // namespace

void RegisterDialogTemplate(UINT id, DialogTemplate tpl) { Templates()[id] = std::move(tpl); }

// The pointer stays valid while other templates are registered, since map nodes do not move;
// registering the same id again overwrites what it points to.
const DialogTemplate* FindDialogTemplate(UINT id) {
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second;
}

// Multiplying before the integer division keeps small sizes: 2 horizontal units give 2 * 6 / 4 = 3
// pixels, where dividing first would give 0.
CSize DialogUnitsToPixels(int cx, int cy) { return {cx * kBaseUnitX / 4, cy * kBaseUnitY / 8}; }

void RegisterControlFactory(const std::string& className, ControlFactory factory) {
    Factories()[className] = std::move(factory);
}

void SetModalHook(std::function<void(CDialog&)> hook) { ModalHook() = std::move(hook); }

// WalkPreTranslateTree clears this flag before each handler and reads it after, so the call has
// effect only from within a PreTranslateMessage.
void StopPreTranslateChain() { State().chainStopped = true; }

}  // namespace plat

CDialog::CDialog() { SetBackgroundColor(RGB(240, 240, 240)); }

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {
    SetBackgroundColor(RGB(240, 240, 240));
}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return CreateFromTemplate(nIDTemplate, pParentWnd, false);
}

BOOL CDialog::CreateFromTemplate(UINT nIDTemplate, CWnd* pParentWnd, bool modal) {
    const DialogTemplate* tpl = plat::FindDialogTemplate(nIDTemplate);
    if (!tpl) return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    DWORD style = tpl->style;
    // A modal dialog is made top-level even when its template describes a child.
    if (modal) style = (style & ~WS_CHILD) | WS_POPUP;
    CSize px = plat::DialogUnitsToPixels(tpl->cx, tpl->cy);
    CRect rect(0, 0, px.cx, px.cy);
    if (!(style & WS_CHILD) && pParentWnd && pParentWnd->m_hWnd) {
        // A top-level dialog opens centred on its owner.
        CRect owner = pParentWnd->GetTopLevelParent()->GetWindowRect();
        // An owner at left 100 and 800 wide puts a dialog 300 wide at 100 + 500 / 2 = 350.
        rect.MoveToXY(owner.left + (owner.Width() - px.cx) / 2, owner.top + (owner.Height() - px.cy) / 2);
    }
    // Visibility is held back until the controls exist and OnInitDialog has run, so no half-built
    // dialog shows.
    if (!CreateEx(tpl->exStyle, tpl->caption, style & ~WS_VISIBLE, rect, pParentWnd, 0)) return FALSE;
    for (const auto& c : tpl->controls) {
        auto it = plat::Factories().find(c.className);
        // A control whose class has no factory is left out, and creation still goes on.
        if (it != plat::Factories().end()) it->second(this, c);
    }
    // Initialisation may destroy the window, so the handle is kept to test for that after each
    // step.
    HWND self = m_hWnd;
    SendMessage(WM_INITDIALOG);
    if (!IsWindow(self)) return FALSE;
    if (!OnInitDialog()) {
        // The dialog set the focus itself.
    }
    if (!IsWindow(self)) return FALSE;
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : nullptr;
    if (!owner) {
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd && app->m_pMainWnd != this && app->m_pMainWnd->m_hWnd) {
            owner = app->m_pMainWnd;
        }
    }
    m_bModal = true;
    // Reset before creation, because OnInitDialog may already call EndDialog.
    m_bEnded = false;
    m_nResult = -1;
    if (Closing() && !plat::IsMainWindow(this)) {
        m_bModal = false;
        return IDCANCEL;
    }
    if (!CreateFromTemplate(m_nIDTemplate, owner, true)) {
        m_bModal = false;
        // If the dialog ended itself and lost its window during initialisation, its own result
        // stands; other failures give -1.
        return m_bEnded ? m_nResult : -1;
    }
    // The owner may be destroyed during the loop, so its handle is kept and resolved again
    // afterwards.
    HWND ownerH = owner ? owner->m_hWnd : 0;
    // An owner that was already disabled, as by an outer modal dialog, must stay so afterwards.
    bool ownerWasEnabled = owner && owner->IsWindowEnabled();
    if (owner && ownerWasEnabled) owner->EnableWindow(FALSE);
    if (!m_bEnded) {
        ShowWindow(SW_SHOW);
        if (plat::ModalHook()) {
            HWND self = m_hWnd;
            // Queued so that the hook runs inside the loop started below; the handle is resolved
            // then, in case the dialog has gone.
            QTimer::singleShot(0, [self] {
                auto* dlg = dynamic_cast<CDialog*>(CWnd::FromHandle(self));
                if (dlg && plat::ModalHook()) plat::ModalHook()(*dlg);
            });
        }
        plat::ModalDialogs().push_back(this);
        plat::RunLoopUntil(&m_bEnded);
        std::erase(plat::ModalDialogs(), this);
    }
    if (CWnd* o = CWnd::FromHandle(ownerH); o && ownerWasEnabled) o->EnableWindow(TRUE);
    if (m_hWnd) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    m_bModal = false;
    return m_nResult;
}

// A modal dialog is only marked as ended here, and DoModal destroys it once its loop returns; a
// modeless one is hidden and keeps its window.
void CDialog::EndDialog(int nResult) {
    m_nResult = nResult;
    m_bEnded = true;
    if (m_bModal) {
        SignalLoops();
    } else {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog() { return TRUE; }

namespace {
// The next (or previous) visible, enabled tab stop among the dialog's controls.
CWnd* NextTabStop(CDialog& dlg, CWnd* from, bool backwards) {
    std::vector<CWnd*> stops;
    for (CWnd* c : dlg.GetChildren()) {
        if ((c->GetStyle() & WS_TABSTOP) && c->IsWindowVisible() && c->IsWindowEnabled()) stops.push_back(c);
    }
    if (stops.empty()) return nullptr;
    auto it = std::find(stops.begin(), stops.end(), from);
    // When the focus is on no tab stop, such as the dialog itself, the search enters at one end.
    if (it == stops.end()) return backwards ? stops.back() : stops.front();
    std::size_t i = static_cast<std::size_t>(it - stops.begin());
    // Adding the size keeps the unsigned index from wrapping below zero: with 3 stops, back from 0
    // gives (0 + 3 - 1) % 3 = 2.
    return backwards ? stops[(i + stops.size() - 1) % stops.size()] : stops[(i + 1) % stops.size()];
}
}  // namespace

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_KEYUP && pMsg->message != WM_CHAR) {
        return FALSE;
    }
    CWnd* target = CWnd::FromHandle(pMsg->hwnd);
    if (!target || (target != this && !IsChild(target))) return FALSE;
    UINT wants = target->OnGetDlgCode();
    if (pMsg->message == WM_KEYDOWN && !(wants & DLGC_WANTALLKEYS)) {
        if (pMsg->wParam == VK_RETURN) {
            SendMessage(WM_COMMAND, IDOK, 0);
            return TRUE;
        }
        if (pMsg->wParam == VK_ESCAPE) {
            SendMessage(WM_COMMAND, IDCANCEL, 0);
            return TRUE;
        }
        if (pMsg->wParam == VK_TAB && !(wants & DLGC_WANTTAB)) {
            if (CWnd* next = NextTabStop(*this, target, GetKeyState(VK_SHIFT) < 0)) next->SetFocus();
            // Tab is consumed even when there is no stop to move to.
            return TRUE;
        }
    }
    if ((pMsg->message == WM_CHAR) && (pMsg->wParam == '\r' || pMsg->wParam == 27) &&
        !(wants & DLGC_WANTALLKEYS)) {
        return TRUE;  // the key-down already did what these keys do in a dialog
    }
    // The dialog's own keys stay with it: delivered to their target, and not
    // shown to the windows that hold the dialog.
    plat::StopPreTranslateChain();
    return FALSE;
}
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
BOOL CDialog::UpdateData(BOOL) { return TRUE; }
void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Either test suffices: keys and closing send lParam 0, while a control's notification counts
    // only with code 0, so other notifications from a control numbered IDOK do not end the dialog.
    if (lParam == 0 || HIWORD(wParam) == 0) {
        if (LOWORD(wParam) == IDOK) { OnOK(); return TRUE; }
        if (LOWORD(wParam) == IDCANCEL) { OnCancel(); return TRUE; }
    }
    return FALSE;
}

void CDialog::OnClose() { SendMessage(WM_COMMAND, IDCANCEL, 0); }

namespace plat::detail {
void EndModalDialogs() {
    // Works on a copy, so the loop stays valid if the list changes meanwhile.
    for (CDialog* dialog : std::vector<CDialog*>(ModalDialogs())) {
        if (!IsMainWindow(dialog)) dialog->EndDialog(IDCANCEL);
    }
}

void BringBackModalDialog() {
    if (ModalDialogs().empty()) return;
    CDialog* dialog = ModalDialogs().back();
    if (!dialog->m_hWnd || IsMainWindow(dialog)) return;
    if (dialog->IsIconic()) dialog->ShowWindow(SW_RESTORE);
    dialog->BringWindowToTop();
    dialog->SetForegroundWindow();
}
}  // namespace plat::detail
