// The HTML dialog: a page in the dialog's client area (or its template's
// browser control), its element events and its bound fields. See
// htmldialog.h for the rules kept, page_fields.h for the mirror of the
// fields.

#include "platform/htmldialog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <utility>

#include "bridge_internal.h"
#include "browser_internal.h"
#include "page_serving_internal.h"
#include "platform/page_fields.h"
#include "platform/page_serving.h"

namespace {

// Child id of the browser a dialog makes for itself, clear of the ids
// dialog templates use.
constexpr UINT kOwnBrowserId = 0xE900;

// A static inside a function is built at the first call, so a registration that runs while other
// globals are being initialised still finds the map ready.
std::map<UINT, std::string>& HtmlResources() {
    static std::map<UINT, std::string> resources;
    return resources;
}

// These names go to the page as the kind of a field and also start its key in the mirror, so a
// changed name must change in the page's script and in the "text:" keys written out below.
const char* FieldKindName(PageField kind) {
    switch (kind) {
        case PageField::Value:
            return "value";
        case PageField::Checked:
            return "checked";
        case PageField::RadioIndex:
            return "radio";
        case PageField::Text:
            return "text";
    }
    return "value";
}

}  // namespace

namespace plat {

// A second registration under the same id replaces the first. Dialogs look the id up when they
// open.
void RegisterHtmlResource(UINT id, std::string html) {
    HtmlResources()[id] = std::move(html);
}

}  // namespace plat

using namespace plat::detail;

// ---------------------------------------------------------------------------
// CDHtmlDialog

struct CDHtmlDialog::Impl {
    // One registered handler. When click is false the entry waits for change events; byClass tells
    // whether name is a class or an element id.
    struct EventEntry {
        bool click = true;
        bool byClass = false;
        std::string name;
        ElementHandler handler;
    };
    // Ties a page field to a member of the dialog. BindField sets one of the two pointers and
    // leaves the other null. The member is not owned and must live as long as the binding, since
    // it is read and written through the pointer later.
    struct Binding {
        std::string id;
        PageField kind = PageField::Value;
        std::string* text = nullptr;
        int* number = nullptr;
        // The kind is part of the key, so one element can be bound in two ways: id "a" gives
        // "checked:a" and "value:a" as separate entries.
        std::string Key() const { return std::string(FieldKindName(kind)) + ":" + id; }
    };
    struct ElementWrite {
        std::string id;
        std::string kind;  // "text" or "html"
        std::string value;
    };

    // Kept in the order of registration, which is also the order in which matching handlers run
    // for one element.
    std::vector<EventEntry> events;
    std::vector<Binding> bindings;
    plat::PageFieldMirror mirror;
    // Element writes made while a navigation of ours is loading, for the page
    // that loads.
    bool navigating = false;
    std::vector<ElementWrite> pendingWrites;
    // Since the last load asked for has completed, something of the
    // learner's came from the page (or it has not completed yet).
    bool touched = true;

    QJsonArray BoundList() const {
        QJsonArray list;
        for (const Binding& b : bindings) {
            QJsonObject f;
            f.insert(QStringLiteral("id"), QString::fromStdString(b.id));
            f.insert(QStringLiteral("kind"), QString::fromLatin1(FieldKindName(b.kind)));
            list.append(f);
        }
        return list;
    }

    // A binding whose pointer is null counts as an empty string.
    static std::string ValueOf(const Binding& b) {
        if (b.text) return *b.text;
        return b.number ? std::to_string(*b.number) : std::string();
    }

    // Sends writes (with the bound-field list) to the page shown.
    void Send(CBrowserCtrl* browser, std::uint64_t gen, const QJsonArray& writes) const {
        // Without a browser the command is dropped. Callers store text and field values in the
        // mirror before they call, so those remain readable there.
        if (!browser) return;
        QJsonObject command;
        // JSON numbers are doubles, which hold whole numbers exactly up to 2^53.
        command.insert(QStringLiteral("gen"), static_cast<double>(gen));
        command.insert(QStringLiteral("doc"), QString::fromStdString(mirror.HeardDocument()));
        command.insert(QStringLiteral("seen"), static_cast<double>(mirror.HeardChanges()));
        command.insert(QStringLiteral("bound"), BoundList());
        command.insert(QStringLiteral("writes"), writes);
        RunInBridgeWorld(browser->m_state->page, command);
    }

    static QJsonObject WriteObject(const std::string& id, const std::string& kind,
                                   const std::string& value) {
        QJsonObject w;
        w.insert(QStringLiteral("id"), QString::fromStdString(id));
        w.insert(QStringLiteral("kind"), QString::fromStdString(kind));
        w.insert(QStringLiteral("value"), QString::fromStdString(value));
        return w;
    }

    // What a write of the members puts into a bound field: the member's
    // value, or the learner's for a field the members have not taken in yet.
    std::string ValueToWrite(const Binding& b) const {
        return mirror.ValueToWrite(b.Key(), ValueOf(b));
    }

    // What a document about to load should show from its start: the
    // members and the element writes made for it, as the write after its
    // load will have them (nothing is stored: that write does it).
    QJsonObject FirstCommand() const {
        // An empty object tells the caller that there is nothing to put in.
        if (bindings.empty() && pendingWrites.empty()) return {};
        QJsonArray writes;
        for (const Binding& b : bindings) {
            writes.append(WriteObject(b.id, FieldKindName(b.kind), ValueToWrite(b)));
        }
        for (const ElementWrite& w : pendingWrites) writes.append(WriteObject(w.id, w.kind, w.value));
        QJsonObject command;
        // This takes no new write number and leaves the pending writes in the list; WriteMembers
        // does the numbered write once the load has completed.
        command.insert(QStringLiteral("gen"), static_cast<double>(mirror.LastWrite()));
        command.insert(QStringLiteral("bound"), BoundList());
        command.insert(QStringLiteral("writes"), writes);
        return command;
    }

    // The members into the mirror and the page; element writes go along.
    void WriteMembers(CBrowserCtrl* browser, const std::vector<ElementWrite>& extra) {
        // The whole batch shares one write number, in the mirror as in the command.
        std::uint64_t gen = mirror.NextWrite();
        QJsonArray writes;
        for (const Binding& b : bindings) {
            // The value is worked out once, so that the mirror and the page get the same one even
            // where the learner's input takes precedence over the member.
            const std::string value = ValueToWrite(b);
            mirror.Store(b.Key(), value, gen);
            writes.append(WriteObject(b.id, FieldKindName(b.kind), value));
        }
        // Element writes follow the members in the list, so for an element that is also bound as
        // text the explicit write comes last.
        for (const ElementWrite& w : extra) {
            mirror.Store(w.kind + ":" + w.id, w.value, gen);
            writes.append(WriteObject(w.id, w.kind, w.value));
        }
        Send(browser, gen, writes);
    }

    // Compares whole words of the class list: "btn big" has the class "big", but not "bi". An
    // empty name matches nothing, because empty words are not compared.
    static bool HasClass(const std::string& classes, const std::string& name) {
        std::size_t i = 0;
        while (i < classes.size()) {
            while (i < classes.size() && std::isspace(static_cast<unsigned char>(classes[i]))) ++i;
            std::size_t start = i;
            while (i < classes.size() && !std::isspace(static_cast<unsigned char>(classes[i]))) ++i;
            if (i > start && classes.compare(start, i - start, name) == 0 &&
                i - start == name.size())
                return true;
        }
        return false;
    }
};

CDHtmlDialog::CDHtmlDialog() : m_impl(std::make_unique<Impl>()) {}

CDHtmlDialog::CDHtmlDialog(UINT nIDTemplate, UINT nHtmlResID, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd),
      m_nHtmlResID(nHtmlResID),
      m_impl(std::make_unique<Impl>()) {}

CDHtmlDialog::~CDHtmlDialog() {
    // The window has to go while this class's own members still exist, because OnDestroy works on
    // them; once the base destructor runs they are gone.
    if (m_hWnd) DestroyWindow();
}

// The order matters: a browser is found or made, then gets its settings and callbacks, and only
// then is a page loaded, so that the first page's completion and messages reach the dialog.
BOOL CDHtmlDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pBrowser = nullptr;
    // The first browser control among the children is used; one is made only when the template has
    // none.
    for (CWnd* child : GetChildren()) {
        if (auto* b = dynamic_cast<CBrowserCtrl*>(child)) {
            m_pBrowser = b;
            break;
        }
    }
    if (!m_pBrowser) {
        m_ownBrowser = std::make_unique<CBrowserCtrl>();
        if (!m_ownBrowser->Create(GetClientRect(), this, kOwnBrowserId, WS_CHILD | WS_VISIBLE)) {
            // The dialog still opens without a browser. m_pBrowser stays null, which the other
            // methods check for.
            m_ownBrowser.reset();
            return TRUE;
        }
        m_pBrowser = m_ownBrowser.get();
    }
    // Flags and key hook may have been set before there was a browser; they were kept in the
    // dialog and are passed on here.
    m_pBrowser->SetHostFlags(m_dwHostFlags);
    if (m_keyHook) m_pBrowser->SetKeyHook(m_keyHook);

    BrowserState& st = *m_pBrowser->m_state;
    // The callbacks hold the window handle rather than a pointer to the dialog and look the dialog
    // up on each call, so they do nothing once the window no longer leads to one.
    HWND self = m_hWnd;
    st.dialogDocumentComplete = [self](const std::string& url) {
        auto* dlg = dynamic_cast<CDHtmlDialog*>(CWnd::FromHandle(self));
        if (!dlg) return;
        // The members go into every page that finishes loading, with the
        // element writes made while it loaded.
        std::vector<Impl::ElementWrite> pending;
        // The list is emptied and the loading state cleared before OnDocumentComplete runs. An
        // override can then write elements straight to the page, or start another navigation whose
        // flags are not overwritten afterwards.
        pending.swap(dlg->m_impl->pendingWrites);
        dlg->m_impl->navigating = false;
        dlg->m_impl->touched = false;
        dlg->m_impl->WriteMembers(dlg->m_pBrowser, pending);
        dlg->OnDocumentComplete(url);
    };
    // Supplies the values for a document that is about to load. An empty object is returned when
    // the dialog is gone.
    st.firstWrites = [self]() -> QJsonObject {
        auto* dlg = dynamic_cast<CDHtmlDialog*>(CWnd::FromHandle(self));
        return dlg ? dlg->m_impl->FirstCommand() : QJsonObject();
    };
    st.dialogMessage = [self](const plat::PageMessage& msg) {
        auto* dlg = dynamic_cast<CDHtmlDialog*>(CWnd::FromHandle(self));
        if (!dlg) return;
        Impl& impl = *dlg->m_impl;
        // Any message counts, not just clicks and changes, so ShowsUntouched gives false from here
        // until another load completes.
        impl.touched = true;
        // The mirror takes the message in before any handler runs, so a handler that calls
        // GetFieldValue or UpdateData(TRUE) sees the state that came with the event.
        impl.mirror.Hear(msg);
        bool click = msg.type == "click";
        if (!click && msg.type != "change") return;
        // Handlers may add entries or close the dialog: go by index over the
        // entries there were, and stop when the window is gone.
        std::size_t count = impl.events.size();
        // One mark per entry: a class handler runs once per event, even when several elements on
        // the path carry the class.
        std::vector<bool> fired(count, false);
        for (const plat::PageElement& el : msg.path) {
            for (std::size_t i = 0; i < count; ++i) {
                CDHtmlDialog* live = dynamic_cast<CDHtmlDialog*>(CWnd::FromHandle(self));
                if (!live) return;
                const Impl::EventEntry& entry = live->m_impl->events[i];
                if (fired[i] || entry.click != click) continue;
                // Elements without an id can be reached through their class only; an empty id
                // never matches, not even an empty name.
                bool match = entry.byClass ? Impl::HasClass(el.cls, entry.name)
                                           : (!el.id.empty() && el.id == entry.name);
                if (!match) continue;
                fired[i] = true;
                // The handler is copied because it may register more handlers, which can move the
                // vector's entries, or close the dialog. Either would destroy the function while
                // it runs.
                ElementHandler handler = entry.handler;
                // The handler gets the id of the element that matched, which need not be the first
                // on the path and is empty when a class matched an element without an id.
                if (handler) handler(el.id);
            }
        }
    };

    // An address given before the window existed comes first, then the registered page, then a
    // blank one. A resource id of zero or one that was not registered ends at the blank page.
    if (!m_strCurrentUrl.empty()) {
        Navigate(m_strCurrentUrl);
    } else {
        auto it =
            m_nHtmlResID ? HtmlResources().find(m_nHtmlResID) : HtmlResources().end();
        if (it != HtmlResources().end()) {
            // This load does not go through Navigate, so it is marked here; otherwise element
            // writes made before it completes would not be kept for the page.
            m_impl->navigating = true;
            m_pBrowser->LoadHtml(it->second);
        } else {
            Navigate(kBlankUrl);
        }
    }
    return TRUE;
}

void CDHtmlDialog::OnDestroy() {
    // The callbacks are cut before the base class takes the window down, so a late page message or
    // completion no longer reaches the dialog. With m_pBrowser null, later writes go no further
    // than the mirror.
    if (m_pBrowser && m_pBrowser->m_hWnd) {
        m_pBrowser->m_state->dialogDocumentComplete = nullptr;
        m_pBrowser->m_state->dialogMessage = nullptr;
        m_pBrowser->m_state->firstWrites = nullptr;
        m_pBrowser->m_state->keyHook = nullptr;
    }
    m_pBrowser = nullptr;
    CDialog::OnDestroy();
}

void CDHtmlDialog::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    // Only a browser the dialog made itself follows the client area; one from the template keeps
    // its place. The size may change before that browser exists or after its window is gone, hence
    // the checks.
    if (m_ownBrowser && m_ownBrowser->m_hWnd) m_ownBrowser->MoveWindow(0, 0, cx, cy);
}

// Without a browser the address is only remembered, and OnInitDialog loads it.
void CDHtmlDialog::Navigate(const std::string& urlOrPath) {
    m_strCurrentUrl = urlOrPath;
    if (!m_pBrowser) return;
    // The state is set before the browser is asked to load, so that a completion arriving during
    // that call is not overwritten. Writes still waiting were meant for the page being left and
    // are dropped.
    m_impl->navigating = true;
    m_impl->touched = true;
    m_impl->pendingWrites.clear();
    m_pBrowser->Navigate(urlOrPath);
}

// Works like the other Navigate, with the page's content handed over by the caller. Only the path
// is remembered, not the bytes.
void CDHtmlDialog::Navigate(const std::string& path, const std::string& bytes) {
    m_strCurrentUrl = path;
    if (!m_pBrowser) return;
    m_impl->navigating = true;
    m_impl->touched = true;
    m_impl->pendingWrites.clear();
    m_pBrowser->Navigate(path, bytes);
}

bool CDHtmlDialog::ShowsUntouched(const std::string& urlOrPath) const {
    // The last load asked for has completed when nothing is touched, so the
    // address shown tells whether it was this page and is still there.
    if (!m_pBrowser || m_impl->touched || m_pBrowser->IsBusy()) return false;
    // The argument may be a path while the browser reports an address, so it is converted to the
    // form the browser shows before the two are compared.
    return m_pBrowser->GetLocationURL() == plat::ShownAddressFor(urlOrPath);
}

void CDHtmlDialog::OnDocumentComplete(const std::string&) {}

// Entries add up: registering the same id twice runs both handlers, in that order. The same holds
// for the three methods below.
void CDHtmlDialog::OnClickId(const std::string& id, ElementHandler handler) {
    m_impl->events.push_back({true, false, id, std::move(handler)});
}
void CDHtmlDialog::OnClickClass(const std::string& cls, ElementHandler handler) {
    m_impl->events.push_back({true, true, cls, std::move(handler)});
}
void CDHtmlDialog::OnChangeId(const std::string& id, ElementHandler handler) {
    m_impl->events.push_back({false, false, id, std::move(handler)});
}
void CDHtmlDialog::OnChangeClass(const std::string& cls, ElementHandler handler) {
    m_impl->events.push_back({false, true, cls, std::move(handler)});
}

// Binding the same element and kind again redirects the existing entry instead of adding a second,
// so one field is not written from two members. The number pointer is cleared because ValueOf and
// UpdateData go by which pointer is set.
void CDHtmlDialog::BindField(const std::string& elementId, std::string* member, PageField kind) {
    for (auto& b : m_impl->bindings) {
        if (b.id == elementId && b.kind == kind) {
            b.text = member;
            b.number = nullptr;
            return;
        }
    }
    m_impl->bindings.push_back({elementId, kind, member, nullptr});
}

// The counterpart for numbers; it turns an existing text binding of the same field into a number
// binding.
void CDHtmlDialog::BindField(const std::string& elementId, int* member, PageField kind) {
    for (auto& b : m_impl->bindings) {
        if (b.id == elementId && b.kind == kind) {
            b.text = nullptr;
            b.number = member;
            return;
        }
    }
    m_impl->bindings.push_back({elementId, kind, nullptr, member});
}

BOOL CDHtmlDialog::UpdateData(BOOL bSaveAndValidate) {
    // When the base class refuses, neither the members nor the page are touched here.
    if (!CDialog::UpdateData(bSaveAndValidate)) return FALSE;
    Impl& impl = *m_impl;
    if (!bSaveAndValidate) {
        impl.WriteMembers(m_pBrowser, {});
        return TRUE;
    }
    // Tells the mirror that the members now take in the learner's input, so that a later write
    // sends the members' values instead of keeping the learner's.
    impl.mirror.TakenIn();
    for (const Impl::Binding& b : impl.bindings) {
        std::optional<std::string> value = impl.mirror.Value(b.Key());
        // A field the mirror knows nothing about leaves its member as it is, rather than emptying
        // it.
        if (!value) continue;
        if (b.text) *b.text = *value;
        // Text that does not start with a number gives 0, and anything after the digits is
        // ignored: "12abc" gives 12.
        if (b.number) *b.number = std::atoi(value->c_str());
    }
    return TRUE;
}

void CDHtmlDialog::SetElementText(const std::string& id, const std::string& text) {
    Impl& impl = *m_impl;
    std::uint64_t gen = impl.mirror.NextWrite();
    // This is the same key a field bound as PageField::Text has, so GetFieldValue with that kind
    // returns the new text as well.
    impl.mirror.Store("text:" + id, text, gen);
    // During a load the write is sent at once and also kept, since the page that finishes loading
    // has to get it too.
    if (impl.navigating) impl.pendingWrites.push_back({id, "text", text});
    QJsonArray writes;
    writes.append(Impl::WriteObject(id, "text", text));
    impl.Send(m_pBrowser, gen, writes);
}

void CDHtmlDialog::SetElementHtml(const std::string& id, const std::string& html) {
    Impl& impl = *m_impl;
    std::uint64_t gen = impl.mirror.NextWrite();
    // The text the element then shows is only known to the page.
    impl.mirror.ForgetElementText(id);
    if (impl.navigating) impl.pendingWrites.push_back({id, "html", html});
    QJsonArray writes;
    writes.append(Impl::WriteObject(id, "html", html));
    impl.Send(m_pBrowser, gen, writes);
}

// Answered from the mirror without asking the page, so it returns at once with what was last
// written or heard.
std::string CDHtmlDialog::GetElementText(const std::string& id) const {
    return m_impl->mirror.ElementText(id);
}

std::string CDHtmlDialog::GetFieldValue(const std::string& id, PageField kind) const {
    // An unknown field and an empty one both give an empty string.
    return m_impl->mirror.Value(std::string(FieldKindName(kind)) + ":" + id).value_or("");
}

void CDHtmlDialog::SetKeyHook(std::function<bool(UINT)> hook) {
    // The browser gets its copy first; after the move below, hook could no longer be relied on to
    // hold the function. Without a browser the hook waits for OnInitDialog.
    if (m_pBrowser) m_pBrowser->SetKeyHook(hook);
    m_keyHook = std::move(hook);
}

void CDHtmlDialog::SetHostFlags(DWORD flags) {
    m_dwHostFlags = flags;
    if (m_pBrowser) m_pBrowser->SetHostFlags(flags);
}

BOOL CDHtmlDialog::PreTranslateMessage(MSG* pMsg) {
    // Return and Escape skip CDialog's own key handling and go to CWnd's instead, on key down, key
    // up and as characters. Other keys and messages take the usual dialog route.
    bool key = pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP || pMsg->message == WM_CHAR;
    if (key && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return CWnd::PreTranslateMessage(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

