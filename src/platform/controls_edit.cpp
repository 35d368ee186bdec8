// The single-line edit over the toolkit's line editor, keeping the
// framework's rules: keys and characters pass the window's own handlers
// first, every change of the text is notified (program changes included), and
// without ES_AUTOHSCROLL the text may not grow beyond the visible width.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <cmath>
#include <optional>

#include "controls_internal.h"

using namespace plat::detail;

namespace plat::detail {
namespace {

// Masks the text with the edit's own password character.
class MaskStyle : public QProxyStyle {
public:
    int mask = '*';
    // The mask character comes from this object, and a delay of zero hides each typed character at
    // once. Other hints go to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return mask;
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// Declared ahead because the validator holds a pointer to the widget while the widget's
// constructor creates the validator; the validator's bodies come after both classes are complete.
class EditWidget;

// Refuses what the framework's edit refuses as it is typed: text that would
// grow beyond the visible width (without ES_AUTOHSCROLL) and more non-digits
// (ES_NUMBER). Text set by the program always passes.
class EditValidator : public QValidator {
public:
    explicit EditValidator(EditWidget* edit);
    // Answers Acceptable or Invalid, without an intermediate state, so an edit either stands or is
    // refused as a whole.
    State validate(QString& input, int& pos) const override;

private:
    EditWidget* m_edit;
};

// The toolkit widget behind a CEdit. Key events become messages to the CEdit, whose default
// handlers set flags that tell the widget whether the line editor may act. An edit that passes the
// validator comes back through textEdited and NotifyChange to the parent as EN_UPDATE and
// EN_CHANGE. Handlers can destroy the control at nearly every step, so it is looked up again by
// its handle after a message.
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(QWidget* parent) : QLineEdit(parent) {
        setFrame(false);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setAutoFillBackground(false);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTextMargins(1, 0, 1, 0);
        // The validator is a child of the widget and is deleted with it.
        setValidator(new EditValidator(this));
        // textChanged also fires for setText, so `accepted` follows program changes too, and the
        // validator compares with the text really shown.
        connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { accepted = t; });
        // textEdited does not fire for setText, so those callers send their own notifications.
        connect(this, &QLineEdit::textEdited, this, [this] { NotifyChange(); });
    }

    // The window this widget belongs to, or nullptr once it is gone.
    CEdit* Owner() const {
        // The handle is kept rather than a pointer: once the window is gone the lookup gives
        // nullptr instead of a dangling address.
        const QVariant v = property("plat_hwnd");
        return v.isValid() ? Live<CEdit>(v.toUInt()) : nullptr;
    }

    // Program changes: the validator lets them through and they are notified
    // by the caller, not by the editor's own signal.
    template <class Fn>
    void ByProgram(Fn&& fn) {
        // The former value is put back, not false, so that a nested call does not end the outer
        // program change early.
        const bool wasProgram = program;
        program = true;
        fn();
        program = wasProgram;
    }

    // EN_UPDATE goes before EN_CHANGE. The parent may destroy the control while handling the
    // first, so the second is sent only if the handle still leads to a live edit.
    void NotifyChange() {
        if (program) return;
        CEdit* edit = Owner();
        if (!edit) return;
        const HWND h = edit->m_hWnd;
        NotifyCommand(edit, EN_UPDATE);
        if ((edit = Live<CEdit>(h))) NotifyCommand(edit, EN_CHANGE);
    }

    // The width the text may take without scrolling, and the width it takes.
    int AvailableWidth() const {
        // Starts from the style's contents rectangle, then takes off the text margins and the
        // editor's inner margin on both sides. A rectangle 100 pixels wide with side margins of 1
        // leaves 100 - 2 - 4 = 94.
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
        r = r.marginsRemoved(textMargins());
        return r.width() - 2 * kLineEditMargin;
    }
    // A password is measured as a row of mask characters, since their width, not that of the
    // hidden text, decides what fits.
    double TextWidth(const QString& text) const {
        QString shown = text;
        if (echoMode() == QLineEdit::Password) {
            const int mask =
                style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this);
            shown = QString(text.size(), QChar(mask));
        }
        return QFontMetricsF(font()).horizontalAdvance(shown);
    }
    // The width is rounded up and a pixel is kept for the caret. With 94 available, a text of 92.4
    // fits (93 + 1), while one of 93.2 does not (94 + 1).
    bool Fits(const QString& text) const {
        return std::ceil(TextWidth(text)) + kCaretWidth <= AvailableWidth();
    }

    // The text sits at the top, as the framework's edit puts it. A field
    // shorter than the font's line (a command line 13 pixels high) moves the
    // line up over its leading, so that the characters themselves show whole.
    void PlaceText() {
        const QFontMetrics fm(font());
        // pixelSize() is not positive for a font set in points, so the line height stands in for
        // it.
        const int em = font().pixelSize() > 0 ? font().pixelSize() : fm.height();
        // The space above the characters is estimated as the ascent less 85% of the em, rounded.
        // With an em of 13 and an ascent of 13, that is 13 - 11 = 2.
        const int leading = std::max(0, fm.ascent() - (em * 85 + 50) / 100);
        const int missing = std::max(0, fm.height() + 1 - contentsRect().height());
        // The line moves up by no more than its leading, even when more is missing. With a line
        // height of 16 in a field of 13, 4 pixels are missing, but a leading of 2 gives a top
        // margin of -2. A field that is high enough gets 0.
        const int top = -std::min(leading, missing);
        if (textMargins().top() != top) setTextMargins(1, top, 1, 0);
    }

    // Zero shows the text plainly again. The mask style is created at the first other character
    // and then kept for later calls.
    void ApplyPasswordChar(UINT ch) {
        if (ch == 0) {
            setEchoMode(QLineEdit::Normal);
            return;
        }
        if (!mask) {
            mask = new MaskStyle();
            // setStyle does not take ownership, so the widget is made the parent to have the style
            // deleted with it.
            mask->setParent(this);
            setStyle(mask);
        }
        mask->mask = static_cast<int>(ch);
        setEchoMode(QLineEdit::Password);
        update();
    }

    bool program = false;  // a change made by the program is under way
    bool inKey = false;    // a toolkit key event is being handled
    QString accepted;      // the text before the change being validated
    MaskStyle* mask = nullptr;

protected:
    // The toolkit's line editor keeps this margin inside its contents.
    static constexpr int kLineEditMargin = 2;
    // Room that Fits keeps for the caret after the last character.
    static constexpr int kCaretWidth = 1;

    void resizeEvent(QResizeEvent* e) override {
        QLineEdit::resizeEvent(e);
        PlaceText();
    }
    void changeEvent(QEvent* e) override {
        QLineEdit::changeEvent(e);
        // The top margin depends on the font's metrics as well as on the height, so a new font
        // needs the same placing as a resize.
        if (e->type() == QEvent::FontChange) PlaceText();
    }

    // Offers the key to the CEdit as a key message, then each of its characters as WM_CHAR, and
    // lets the line editor act only if every one of them reached a default handler. A derived
    // handler that does not call its base version therefore swallows the key.
    void keyPressEvent(QKeyEvent* e) override {
        CEdit* edit = Owner();
        if (!edit) {
            QLineEdit::keyPressEvent(e);
            return;
        }
        const HWND h = edit->m_hWnd;
        const UINT vk = VirtualKeyOfToolkitKey(e->key());
        const bool sys = (e->modifiers() & Qt::AltModifier) || vk == VK_F10;
        // While this is set, OnChar leaves the inserting to the line editor; otherwise a typed
        // character would appear twice.
        inKey = true;
        // Cleared before sending, because the default handler only ever sets it; a value left from
        // an earlier key would let a refused one through.
        ControlAccess::DefaultKey(edit) = false;
        edit->SendMessage(sys ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1);
        // With the control gone this widget may be gone too, so no member is touched on this way
        // out.
        if (!(edit = Live<CEdit>(h))) return;
        bool pass = ControlAccess::DefaultKey(edit);
        const QString text = e->text();
        // Alt combinations send no characters. For other keys the characters are sent even when
        // the key message was refused, and one refused character stops the whole event.
        if (!sys && !text.isEmpty()) {
            for (char32_t ch : text.toStdU32String()) {
                ControlAccess::DefaultChar(edit) = false;
                edit->SendMessage(WM_CHAR, ch, 1);
                if (!(edit = Live<CEdit>(h))) return;
                pass = pass && ControlAccess::DefaultChar(edit);
            }
        }
        if (pass) QLineEdit::keyPressEvent(e);
        inKey = false;
        // Accepted even when refused by a handler, so that the toolkit does not offer the key to
        // the parent widget.
        e->accept();
    }

    void keyReleaseEvent(QKeyEvent* e) override {
        if (CEdit* edit = Owner()) {
            edit->SendMessage(WM_KEYUP, VirtualKeyOfToolkitKey(e->key()), 1);
            // The key-up handler may have destroyed the window, so the base class is reached only
            // while the owner is alive.
            if (!Owner()) return;
        }
        QLineEdit::keyReleaseEvent(e);
    }

    void mousePressEvent(QMouseEvent* e) override {
        // The layer's focus follows a click, injected or real.
        if (CEdit* edit = Owner(); edit && CWnd::GetFocus() != edit) {
            const HWND h = edit->m_hWnd;
            edit->SetFocus();
            // Moving the focus runs handlers that may destroy this edit.
            if (!Live<CEdit>(h)) return;
        }
        QLineEdit::mousePressEvent(e);
    }

    // Colours are asked for first, because the answer sets the palette the line editor paints
    // with. Then come the background, the text and, last, the border, which the fill would
    // otherwise cover.
    void paintEvent(QPaintEvent* e) override {
        CEdit* edit = Owner();
        std::optional<COLORREF> back;
        if (edit) back = AskColors(edit);
        {
            // This painter must end before the line editor opens its own on the same widget, hence
            // the inner block.
            QPainter p(this);
            // Without a colour (a hollow brush) nothing is filled, and what lies underneath shows
            // through.
            if (back) p.fillRect(rect(), ToQColor(*back));
        }
        QLineEdit::paintEvent(e);
        if (edit) PaintBorder(edit);
    }

private:
    // Asks for the colours (the reflected answer, then the parent's) and sets
    // the text colour; returns the background, or nothing for a hollow brush.
    std::optional<COLORREF> AskColors(CEdit* edit) {
        const HWND h = edit->m_hWnd;
        // A read-only or disabled edit asks for colours as a static control does and falls back to
        // the button face instead of the window colour.
        const bool staticLook = isReadOnly() || !edit->IsWindowEnabled();
        // The handlers need a context to set colours on; a picture of one pixel serves, and
        // nothing they draw reaches the widget.
        QImage scratch(1, 1, QImage::Format_RGB32);
        CDC dc;
        BeginDc(dc, &scratch, QRegion());
        SelectControlFont(edit, dc);
        // The defaults go in before the question, so a handler that returns a brush without
        // setting a text colour leaves the system's colour in place.
        dc.SetTextColor(edit->IsWindowEnabled() ? GetSysColor(COLOR_WINDOWTEXT)
                                                : GetSysColor(COLOR_GRAYTEXT));
        dc.SetBkColor(GetSysColor(staticLook ? COLOR_BTNFACE : COLOR_WINDOW));
        CBrush* brush = edit->CtlColor(&dc, staticLook ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
        // The parent is asked only when the edit itself gave no brush and still exists after being
        // asked.
        if (!brush && Live<CEdit>(h)) {
            brush = AskParentCtlColor(edit, staticLook ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, &dc);
        }
        // Only the text colour is read back from the context; the background comes from the brush.
        const COLORREF text = dc.GetTextColor();
        EndDc(dc);
        std::optional<COLORREF> back;
        if (!brush) {
            back = GetSysColor(staticLook ? COLOR_BTNFACE : COLOR_WINDOW);
        } else if (!brush->IsHollow()) {
            back = brush->GetColor();
        }
        const QColor want = ToQColor(text);
        QPalette pal = palette();
        // setPalette schedules another paint, and this runs within paintEvent, so an unchanged
        // palette must be left alone or the edit would repaint without end.
        if (pal.color(QPalette::Active, QPalette::Text) != want ||
            pal.color(QPalette::Disabled, QPalette::Text) != want ||
            pal.color(QPalette::Base) != Qt::transparent) {
            // All three groups get the same colour, so that a disabled or inactive edit shows the
            // handler's answer and not the toolkit's own shade. The base is transparent to keep
            // the background already filled by paintEvent.
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                pal.setColor(group, QPalette::Text, want);
                pal.setColor(group, QPalette::Base, Qt::transparent);
            }
            setPalette(pal);
        }
        return back;
    }

    // Draws inside the contents margins set at creation: two pixels for the client edge, one for a
    // plain border. The client edge wins when both styles are set.
    void PaintBorder(CEdit* edit) {
        QPainter p(this);
        const QRect r = rect();
        auto line = [&](int x1, int y1, int x2, int y2, COLORREF c) {
            p.setPen(ToQColor(c));
            p.drawLine(x1, y1, x2, y2);
        };
        if (edit->GetExStyle() & WS_EX_CLIENTEDGE) {
            const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
            line(l, t, rr, t, GetSysColor(COLOR_BTNSHADOW));
            line(l, t, l, b, GetSysColor(COLOR_BTNSHADOW));
            // Drawn after the dark lines, the light ones take the shared corners at the bottom
            // left and top right.
            line(l, b, rr, b, GetSysColor(COLOR_BTNHIGHLIGHT));
            line(rr, t, rr, b, GetSysColor(COLOR_BTNHIGHLIGHT));
            line(l + 1, t + 1, rr - 1, t + 1, GetSysColor(COLOR_3DDKSHADOW));
            line(l + 1, t + 1, l + 1, b - 1, GetSysColor(COLOR_3DDKSHADOW));
            line(l + 1, b - 1, rr - 1, b - 1, GetSysColor(COLOR_3DLIGHT));
            line(rr - 1, t + 1, rr - 1, b - 1, GetSysColor(COLOR_3DLIGHT));
        } else if (edit->GetStyle() & WS_BORDER) {
            p.setPen(ToQColor(GetSysColor(COLOR_WINDOWFRAME)));
            // A one-pixel pen draws one pixel beyond the rectangle's size, so a widget of 100 by
            // 20 passes 99 by 19 to keep the right and bottom lines visible.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
};

EditValidator::EditValidator(EditWidget* edit) : QValidator(edit), m_edit(edit) {}

// Compares the proposed text with the last accepted one, so that text set by the program which
// breaks the rules can still be edited towards them.
QValidator::State EditValidator::validate(QString& input, int&) const {
    if (m_edit->program) return Acceptable;
    CEdit* edit = m_edit->Owner();
    if (!edit) return Acceptable;
    const DWORD style = edit->GetStyle();
    if (style & ES_NUMBER) {
        auto nonDigits = [](const QString& s) {
            return std::count_if(s.begin(), s.end(), [](QChar c) { return !c.isDigit(); });
        };
        // Counts are compared instead of demanding digits throughout. After the program set "12a",
        // typing 5 keeps one non-digit and passes; typing b makes two and is refused.
        if (nonDigits(input) > nonDigits(m_edit->accepted)) return Invalid;
    }
    // Text too wide is refused only if it also grew, so deleting from an overlong text still
    // works.
    if (!(style & ES_AUTOHSCROLL) && !m_edit->Fits(input) &&
        m_edit->TextWidth(input) > m_edit->TextWidth(m_edit->accepted)) {
        return Invalid;
    }
    return Acceptable;
}

// Gives nullptr while the window has no widget of this kind, for instance before creation; the
// CEdit methods that use it check for that.
EditWidget* WidgetOf(const CEdit* edit) {
    return edit->Impl() ? dynamic_cast<EditWidget*>(edit->Impl()->widget.data()) : nullptr;
}

}  // namespace
}  // namespace plat::detail

CEdit::CEdit() = default;
CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, "", dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::CreateEx(DWORD dwExStyle, const std::string& text, DWORD dwStyle, const CRect& rect,
                     CWnd* pParentWnd, UINT nID) {
    // Set before the window exists and applied to the widget below.
    if (dwStyle & ES_PASSWORD) m_nPasswordChar = '*';
    // The factory is stored in m_impl and so outlives this scope; it captures the styles by value.
    m_impl->nativeFactory = [dwStyle, dwExStyle](QWidget* parent) -> QWidget* {
        auto* w = new EditWidget(parent);
        w->setFont(ToQFont(static_cast<const CFont*>(nullptr)));
        Qt::Alignment align = Qt::AlignLeft;
        if (dwStyle & ES_CENTER) align = Qt::AlignHCenter;
        // Tested last, so ES_RIGHT wins over ES_CENTER.
        if (dwStyle & ES_RIGHT) align = Qt::AlignRight;
        w->setAlignment(align | Qt::AlignTop);
        w->setReadOnly((dwStyle & ES_READONLY) != 0);
        // Keeps the text clear of the lines PaintBorder draws; the two must agree on these widths.
        const int border = (dwExStyle & WS_EX_CLIENTEDGE) ? 2 : (dwStyle & WS_BORDER) ? 1 : 0;
        w->setContentsMargins(border, border, border, border);
        w->PlaceText();
        return w;
    };
    // The base gets an empty text; the real one is set below as a program change, which sends no
    // notifications during creation.
    if (!CWnd::CreateEx(dwExStyle, "", dwStyle, rect, pParentWnd, nID)) return FALSE;
    if (EditWidget* w = WidgetOf(this)) {
        w->ApplyPasswordChar(m_nPasswordChar);
        w->ByProgram([&] { w->setText(ToQ(text)); });
        w->setCursorPosition(0);
    }
    SetClassCursor(IDC_IBEAM);
    return TRUE;
}

// Replaces the text past the validator and puts the caret at the start. Both notifications are
// sent even if the text is the same as before.
void CEdit::SetWindowText(const std::string& text) {
    EditWidget* w = WidgetOf(this);
    if (!w) {
        CWnd::SetWindowText(text);
        return;
    }
    w->ByProgram([&] {
        w->setText(ToQ(text));
        w->setCursorPosition(0);
    });
    const HWND self = m_hWnd;
    NotifyCommand(this, EN_UPDATE);
    // The parent may have destroyed the window while handling EN_UPDATE, so `this` is not used
    // again.
    if (CWnd* me = FromHandle(self)) NotifyCommand(me, EN_CHANGE);
}

std::string CEdit::GetWindowText() const {
    EditWidget* w = WidgetOf(this);
    return w ? FromQ(w->text()) : CWnd::GetWindowText();
}

// A negative start removes the selection, a negative end means the end of the text, and larger
// values are cut to the length. With five characters, (0, -1) selects them all, and (4, 2) passes
// a length of -2, which leaves the caret at 2.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
    EditWidget* w = WidgetOf(this);
    if (!w) return;
    if (nStartChar < 0) {
        w->deselect();
        return;
    }
    const int len = static_cast<int>(w->text().size());
    const int start = std::min(nStartChar, len);
    const int end = nEndChar < 0 ? len : std::min(nEndChar, len);
    // The caret goes to the end given, which may lie before the start.
    w->setSelection(start, end - start);
    // An empty range selects nothing, so the caret is placed explicitly.
    if (start == end) w->setCursorPosition(end);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
    // Each half is read as a signed 16-bit number, so 0xFFFF becomes -1 and keeps its meaning for
    // the other overload.
    SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)),
           bNoScroll);
}

// The smaller position comes first, whichever end holds the caret. Without a selection both are
// the caret's position, and without a widget both are 0.
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    EditWidget* w = WidgetOf(this);
    nStartChar = nEndChar = 0;
    if (!w) return;
    if (w->hasSelectedText()) {
        nStartChar = w->selectionStart();
        nEndChar = nStartChar + static_cast<int>(w->selectedText().size());
    } else {
        nStartChar = nEndChar = w->cursorPosition();
    }
}

DWORD CEdit::GetSel() const {
    int s = 0, e = 0;
    GetSel(s, e);
    // The start is in the low word and the end in the high word: 2 and 5 give 0x00050002.
    return static_cast<DWORD>(MAKELPARAM(s, e));
}

void CEdit::ReplaceSel(const std::string& text, BOOL) {
    // Like typing: refused when it would not fit; notified through the editor.
    if (EditWidget* w = WidgetOf(this)) w->insert(ToQ(text));
}

void CEdit::Clear() {
    EditWidget* w = WidgetOf(this);
    // Without a selection del() would remove the character after the caret.
    if (w && w->hasSelectedText()) w->del();
}

void CEdit::Copy() {
    if (EditWidget* w = WidgetOf(this)) w->copy();
}

void CEdit::Cut() {
    if (EditWidget* w = WidgetOf(this)) w->cut();
}

void CEdit::Paste() {
    if (EditWidget* w = WidgetOf(this)) w->paste();
}

BOOL CEdit::Undo() {
    EditWidget* w = WidgetOf(this);
    if (!w || !w->isUndoAvailable()) return FALSE;
    w->undo();
    return TRUE;
}

BOOL CEdit::CanUndo() const {
    EditWidget* w = WidgetOf(this);
    return w && w->isUndoAvailable();
}

void CEdit::LimitText(int nChars) {
    // The toolkit's own ceiling stands for "no limit".
    constexpr int kNoLimit = 32767;
    // The toolkit cuts a text that is already longer than the new limit.
    if (EditWidget* w = WidgetOf(this)) w->setMaxLength(nChars <= 0 ? kNoLimit : nChars);
}

UINT CEdit::GetLimitText() const {
    EditWidget* w = WidgetOf(this);
    return w ? static_cast<UINT>(w->maxLength()) : 0;
}

void CEdit::SetPasswordChar(UINT ch) {
    // Kept in the member as well, so that CreateEx can apply a character chosen before the window
    // exists.
    m_nPasswordChar = ch;
    ModifyStyle(ch ? 0 : ES_PASSWORD, ch ? ES_PASSWORD : 0);
    if (EditWidget* w = WidgetOf(this)) w->ApplyPasswordChar(ch);
}

UINT CEdit::GetPasswordChar() const {
    return m_nPasswordChar;
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
    // AskColors reads this state from the widget, so it also switches the edit to the static
    // colours.
    if (EditWidget* w = WidgetOf(this)) w->setReadOnly(bReadOnly != FALSE);
    return TRUE;
}

// No brush means the parent is asked next; a derived edit overrides this to answer first.
CBrush* CEdit::CtlColor(CDC*, UINT) {
    return nullptr;
}

// The default handlers let the editor act on the key or the character.
void CEdit::OnKeyDown(UINT, UINT, UINT) {
    m_bDefaultKey = true;
}
void CEdit::OnSysKeyDown(UINT, UINT, UINT) {
    m_bDefaultKey = true;
}
void CEdit::OnKeyUp(UINT, UINT, UINT) {}

void CEdit::OnChar(UINT nChar, UINT, UINT) {
    m_bDefaultChar = true;
    // A character sent by the program, outside any key, is typed as well.
    EditWidget* w = WidgetOf(this);
    // Control characters and DEL are not inserted. The insertion passes the validator and notifies
    // like typing.
    if (w && !w->inKey && nChar >= 0x20 && nChar != 0x7F) {
        w->insert(QString::fromStdU32String(std::u32string(1, static_cast<char32_t>(nChar))));
    }
}

void CEdit::OnSetFocus(CWnd*) {
    NotifyCommand(this, EN_SETFOCUS);
}
void CEdit::OnKillFocus(CWnd*) {
    NotifyCommand(this, EN_KILLFOCUS);
}

// Maps the edit messages to the methods above, so that both ways in follow the same rules.
LRESULT CEdit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_GETSEL:
            return static_cast<LRESULT>(GetSel());
        case EM_SETSEL:
            // The casts keep the sign, so -1 still means "none" as a start and "to the end" as an
            // end.
            SetSel(static_cast<int>(static_cast<std::intptr_t>(wParam)), static_cast<int>(lParam));
            return 0;
        case EM_REPLACESEL:
            // A null text is ignored and leaves the selection as it is.
            if (lParam)
                ReplaceSel(reinterpret_cast<const char*>(lParam), static_cast<BOOL>(wParam));
            return 0;
        case EM_LIMITTEXT:
            LimitText(static_cast<int>(wParam));
            return 0;
        case EM_SETPASSWORDCHAR:
            SetPasswordChar(static_cast<UINT>(wParam));
            return 0;
        case EM_SETREADONLY:
            return SetReadOnly(static_cast<BOOL>(wParam));
        default:
            return CWnd::OnMessage(message, wParam, lParam);
    }
}
