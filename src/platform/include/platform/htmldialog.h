#pragma once
// The embedded browser and the HTML dialog built on it.
//
// Pages written by the program are GBK and often carry no charset
// declaration, so the browser reads undeclared pages as GBK. They also use the
// legacy browser's conditional comments to offer one branch to old versions
// and another to newer ones; pages are served with the newer branch unwrapped
// and the older one dropped (the files on disk are never touched). How pages
// are served is in page_serving.h, the bridge in page_bridge.h, the pages
// kept ready in kept_pages.h.
//
// Page events reach C++ through a bridge living in a script world of its own,
// out of the page's reach. Every click and change carries a snapshot of the
// dialog's bound page fields, and the dialog keeps a mirror of them: reading
// the page (UpdateData(TRUE)) is synchronous, writing it (UpdateData(FALSE))
// changes the mirror at once and the page shortly after, and again each time
// a page has finished loading. Nothing here waits for the page.
//
// All browsers share the engine, which starts with the first page a browser
// loads (a browser that has loaded none shows a blank page without it), and
// one renderer: a browser hidden in its window (a pane not shown) hands a
// load to the engine once no shown browser's page is loading or it shows,
// or after ten seconds at most.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

// Browser host flags (the dialog's m_dwHostFlags).
inline constexpr DWORD DOCHOSTUIFLAG_NO3DBORDER = 0x00000004;
// No scroll bars for the document itself; scrolling areas inside the page
// keep theirs.
inline constexpr DWORD DOCHOSTUIFLAG_SCROLL_NO = 0x00000008;
// The document scrolls when it is larger than the window.
inline constexpr DWORD DOCHOSTUIFLAG_FLAT_SCROLLBAR = 0x00000080;

// Class name of the browser control in dialog templates.
inline constexpr const char* BROWSER_CONTROL_CLASS = "WebBrowser";

namespace plat {

// Starts the browser engine now rather than with the first page. Its start
// sets variables of the process environment (ours and the engine's own), which
// must not change while another thread may read it: call it before starting
// threads that do (a download reads the proxy settings there).
void StartBrowserEngine();

// HTML resources (placeholder pages shown before a dialog navigates), by id.
void RegisterHtmlResource(UINT id, std::string html);

// Runs the event loop until done() holds or timeoutMs of real time have
// passed (generous: a loaded machine may take long to start the engine);
// true when done() held. For tests and the driver only: the browser
// engine works in processes of its own and in real time, whatever the layer's
// clock says. The program itself never waits for a page.
bool WaitForBrowser(const std::function<bool()>& done, int timeoutMs = 60000);

// Every browser the learner can see shows its last page drawn: none of
// them is loading, and each page loaded has drawn and settled.
bool ShownPagesDrawn();

namespace detail {
struct BrowserState;
}
}  // namespace plat

// The browser as a child window. It hands Enter, Esc and Tab to the page (a
// dialog does not treat them as its own keys while the page has the focus)
// and never shows a context menu.
class CBrowserCtrl : public CWnd {
public:
    CBrowserCtrl();
    ~CBrowserCtrl() override;

    BOOL Create(const CRect& rect, CWnd* pParentWnd, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE);

    // A local file by its Windows-style path (optionally after "file://"),
    // or a URL ("about:blank", "http://..."). Loading happens later; the
    // document-complete callback tells when it is done.
    void Navigate(const std::string& urlOrPath);
    // Shows the page file `path` as though it held `bytes`: for a page whose
    // file could not be written (a full disk), shown all the same.
    void Navigate(const std::string& path, const std::string& bytes);
    // Shows HTML text (UTF-8) as the page.
    void LoadHtml(const std::string& html);
    // Keeps up to `count` pages ready off screen: a local page file this
    // browser has shown is loaded once more a moment later, and asking for
    // it again while its file still has those bytes shows that load at once
    // (reported as a load). 0, the default, keeps none.
    void KeepPagesReady(int count);
    // Makes a page kept ready of the page file `urlOrPath` as it will be once
    // `bytes` have been written to it, before they are: asking for the file
    // after that write shows the page at once. For a page whose next bytes
    // are known before the learner asks for it (a list a result changes);
    // made, like every page kept ready, once no page is loading.
    void KeepPageReadyAhead(const std::string& urlOrPath, const std::string& bytes);
    // Whether asking for a page file now would show a page kept ready. For
    // tests and diagnostics.
    bool HasPageReady(const std::string& urlOrPath) const;
    // Whether a page made ahead of the page file (KeepPageReadyAhead) is
    // ready, whatever the file holds now. For tests and diagnostics.
    bool HasPageReadyAhead(const std::string& urlOrPath) const;
    // The address of the page shown or being loaded; local files as
    // "file:///..." URLs.
    std::string GetLocationURL() const;
    BOOL IsBusy() const;

    // Host flags (DOCHOSTUIFLAG_*), applied to the page shown and every later one.
    void SetHostFlags(DWORD flags);
    DWORD GetHostFlags() const;

    // Called on the user-interface thread each time the page has finished
    // loading (also when it failed to load), with its address.
    void SetDocumentCompleteHandler(std::function<void(const std::string& url)> handler);

    // Key-downs of F1 to F12, and any key-down while Ctrl is held, pressed
    // while the page has the focus go to the hook before anything else sees
    // them. When it returns true the key is used up: neither the windows
    // holding the browser nor the page see it. Empty: no hook.
    void SetKeyHook(std::function<bool(UINT vk)> hook);

    // Evaluates a script against the page, in the browser's own script world
    // (it sees the document, not the page's script variables), and calls
    // done with the result as text ("" for undefined and null) once the page
    // has answered. For tests and diagnostics.
    void EvaluateScript(const std::string& script, std::function<void(const std::string&)> done);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    UINT OnGetDlgCode() override;

    // Made by a dialog template line of class BROWSER_CONTROL_CLASS: the
    // window deletes itself when destroyed.
    bool m_bAutoDelete = false;

protected:
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void NavigateAs(const std::string& urlOrPath, const std::optional<std::string>& bytes);
    std::unique_ptr<plat::detail::BrowserState> m_state;
    friend class CDHtmlDialog;
};

// What of a page element a bound member is exchanged with.
enum class PageField {
    Value,       // the value of an input, text area or select element
    Checked,     // a check box: 1 checked, 0 not (int members)
    RadioIndex,  // radio buttons sharing the name: index of the checked one in
                 // page order, -1 for none (int members)
    Text,        // the element's text
};

// A dialog whose client area (or the template's browser control) shows a page.
class CDHtmlDialog : public CDialog {
public:
    CDHtmlDialog();
    explicit CDHtmlDialog(UINT nIDTemplate, UINT nHtmlResID = 0, CWnd* pParentWnd = nullptr);
    ~CDHtmlDialog() override;

    // Creates the browser and shows the start page: m_strCurrentUrl when it
    // was set before, else the HTML resource, else "about:blank".
    BOOL OnInitDialog() override;

    void Navigate(const std::string& urlOrPath);
    // Shows the page file `path` as though it held `bytes` (CBrowserCtrl).
    void Navigate(const std::string& path, const std::string& bytes);
    // The page asked for last is urlOrPath, it has loaded, the browser still
    // shows it, and nothing of the learner's (a click, a change, typing) has
    // come from it since: loading it again from the same bytes would show
    // the same page.
    bool ShowsUntouched(const std::string& urlOrPath) const;
    // Runs after the bound fields were written into the freshly loaded page.
    virtual void OnDocumentComplete(const std::string& url);
    CBrowserCtrl* GetBrowser() const { return m_pBrowser; }

    // The element event map. An id entry fires for a click on the element
    // with that id or anything inside it; a class entry for the innermost
    // element of that class around the click. Each entry fires at most once
    // per event; handlers get the id of the element they fired for ("" when
    // it has none).
    using ElementHandler = std::function<void(const std::string& elementId)>;
    void OnClickId(const std::string& id, ElementHandler handler);
    void OnClickClass(const std::string& cls, ElementHandler handler);
    void OnChangeId(const std::string& id, ElementHandler handler);
    void OnChangeClass(const std::string& cls, ElementHandler handler);

    // Bound page fields, by element id (RadioIndex: by the radios' name).
    // The member must outlive the dialog's window. Binding the same element
    // and kind again replaces the member.
    void BindField(const std::string& elementId, std::string* member,
                   PageField kind = PageField::Value);
    void BindField(const std::string& elementId, int* member, PageField kind = PageField::Value);
    // TRUE: the page into the members (from the mirror; fields the page does
    // not have leave their members alone). FALSE: the members into the page.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE) override;

    // Writes into the element with that id; a write made while a page is
    // loading reaches the page that loads.
    void SetElementText(const std::string& id, const std::string& text);
    void SetElementHtml(const std::string& id, const std::string& html);
    // The element's text as last written or reported by the page ("" when
    // neither happened).
    std::string GetElementText(const std::string& id) const;
    // A bound field's value as the page last reported it or we last wrote it
    // ("" when neither happened): what the program has heard, which trails
    // what the page shows while the page's report is on its way.
    std::string GetFieldValue(const std::string& id, PageField kind = PageField::Value) const;

    // See CBrowserCtrl::SetKeyHook; applies to this dialog's browser.
    void SetKeyHook(std::function<bool(UINT vk)> hook);

    // Enter and Esc never close the dialog: they get only the window's own
    // pre-translation and go on to their target.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Host flags for the browser (DOCHOSTUIFLAG_*); set before OnInitDialog,
    // or later through SetHostFlags.
    DWORD m_dwHostFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
    void SetHostFlags(DWORD flags);

    // The page to show; set before OnInitDialog to start on it.
    std::string m_strCurrentUrl;
    UINT m_nHtmlResID = 0;

protected:
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    CBrowserCtrl* m_pBrowser = nullptr;  // the template's control, or m_ownBrowser
    std::unique_ptr<CBrowserCtrl> m_ownBrowser;
    std::function<bool(UINT vk)> m_keyHook;
    friend struct Impl;
};
