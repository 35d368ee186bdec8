// Message boxes through one replaceable service.

#include "platform/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "platform/app.h"
#include "gdi_internal.h"
#include "window_internal.h"

namespace plat {
namespace {

std::shared_ptr<MessageBoxService>& Service() {
    static std::shared_ptr<MessageBoxService> service;
    return service;
}

std::function<void()>& OpenBoxHook() {
    static std::function<void()> hook;
    return hook;
}

// What a window manager's caption holds beside the title: its icon, its
// buttons and their margins (openbox's usual theme needs about this much).
constexpr int kManagerCaptionRoom = 130;

// The answer of a box that ends without a button chosen.
int CancelAnswerOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
        case MB_RETRYCANCEL: return IDCANCEL;
        case MB_YESNO: return IDNO;
        default: return IDOK;
    }
}

// A box whose Esc answers as the system's boxes do: a box with a cancel
// button (or with OK alone) takes Esc as that button; a Yes/No box, which
// has none, ignores it (the toolkit would answer No).
//
// Where no window manager draws captions the box draws its own, as the layer
// does for its captioned windows: its caption names it, drags it off what it
// covers, and its close box answers as Esc does (a box that ignores Esc has
// none).
class Box : public QMessageBox {
public:
    explicit Box(QWidget* parent) : QMessageBox(parent) {
        if (detail::WindowManagerDecorates()) return;
        m_ownCaption = true;
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
        setContentsMargins(detail::OwnCaption::Margins());
    }
    bool escapes = true;

    // The system's boxes are as wide as their caption needs. The toolkit
    // sizes the box to its text with little room beside the title, and a
    // manager's caption then cut a short box's title to its first letter.
    // A spacer across the box's grid keeps its content as wide as that.
    void FitCaption() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (m_ownCaption || !grid) return;
        QFont bold = font();
        bold.setBold(true);
        const QMargins margins = grid->contentsMargins();
        const int needed = QFontMetrics(bold).horizontalAdvance(windowTitle()) +
                           kManagerCaptionRoom - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!escapes && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QMessageBox::paintEvent(e);
        if (!m_ownCaption) return;
        QPainter p(this);
        m_caption.Paint(p, rect(), windowTitle(), font(), escapes);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (!m_ownCaption || !m_caption.Press(*this, *e, escapes)) QMessageBox::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (m_ownCaption && m_caption.Held()) {
            m_caption.Move(*this, *e);
            return;
        }
        QMessageBox::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!m_ownCaption || !m_caption.Held()) {
            QMessageBox::mouseReleaseEvent(e);
            return;
        }
        if (m_caption.Release(*this, *e) && escapeButton()) escapeButton()->click();
    }

private:
    bool m_ownCaption = false;
    detail::OwnCaption m_caption;
};

// The toolkit's own box, with the framework's buttons and answers: Enter
// presses the focused button (the default one when the box opens), Space
// too, Esc the cancel button.
int ToolkitBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) {
    QWidget* parent = nullptr;
    if (owner && owner->Impl()) parent = owner->Impl()->widget;
    Box box(parent);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (type & 0xF0) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
        const char* text;
    };
    // The program speaks Chinese whatever the desktop's language: its boxes
    // read as the system's boxes read on the Chinese system it is made for.
    constexpr Choice kOk{QMessageBox::Ok, IDOK, "确定"};
    constexpr Choice kCancel{QMessageBox::Cancel, IDCANCEL, "取消"};
    constexpr Choice kYes{QMessageBox::Yes, IDYES, "是"};
    constexpr Choice kNo{QMessageBox::No, IDNO, "否"};
    constexpr Choice kRetry{QMessageBox::Retry, IDRETRY, "重试"};
    std::vector<Choice> choices;
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: choices = {kOk, kCancel}; break;
        case MB_YESNOCANCEL: choices = {kYes, kNo, kCancel}; break;
        case MB_YESNO: choices = {kYes, kNo}; break;
        case MB_RETRYCANCEL: choices = {kRetry, kCancel}; break;
        default: choices = {kOk}; break;
    }
    for (auto& c : choices) box.addButton(c.button)->setText(QString::fromUtf8(c.text));
    int def = DefaultButtonOf(type);
    for (auto& c : choices) {
        if (c.answer == def) box.setDefaultButton(c.button);
        if (c.answer == IDCANCEL || choices.size() == 1) box.setEscapeButton(c.button);
    }
    box.escapes = box.escapeButton() != nullptr;
    box.FitCaption();
    if (OpenBoxHook()) {
        QTimer::singleShot(0, &box, [] {
            if (OpenBoxHook()) OpenBoxHook()();
        });
    }
    int result = box.exec();
    for (auto& c : choices) {
        if (result == c.button) return c.answer;
    }
    return CancelAnswerOf(type);
}

}  // namespace

std::optional<OpenBox> OpenMessageBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return std::nullopt;
    OpenBox open;
    open.text = box->text().toStdString();
    open.caption = box->windowTitle().toStdString();
    const QRect outer = box->frameGeometry();
    open.window = CRect(outer.left(), outer.top(), outer.left() + outer.width(),
                        outer.top() + outer.height());
    for (QAbstractButton* button : box->buttons()) {
        const QPoint at = button->mapToGlobal(QPoint(0, 0));
        open.buttons.push_back({button->text().toStdString(),
                                CRect(CPoint(at.x(), at.y()),
                                      CSize(button->width(), button->height()))});
    }
    open.minimised = box->isMinimized();
    return open;
}

void ManagerPutsOpenBox(ManagerState state) {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        detail::ManagerSetsState(box, state);
    }
}

HBITMAP PrintOpenMessageBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return nullptr;
    return detail::AdoptImage(box->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void SetMessageBoxService(std::shared_ptr<MessageBoxService> service) { Service() = std::move(service); }

void SetOpenBoxHook(std::function<void()> hook) {
    OpenBoxHook() = std::move(hook);
}

int DefaultButtonOf(UINT type) {
    bool second = (type & MB_DEFBUTTON2) != 0;
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return second ? IDCANCEL : IDOK;
        case MB_YESNO:
        case MB_YESNOCANCEL: return second ? IDNO : IDYES;
        case MB_RETRYCANCEL: return second ? IDCANCEL : IDRETRY;
        default: return IDOK;
    }
}

int RecordingMessageBoxes::Show(CWnd*, const std::string& text, const std::string& caption, UINT type) {
    shown.push_back({text, caption, type});
    if (!m_answers.empty()) {
        int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    return DefaultButtonOf(type);
}

}  // namespace plat

int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) {
    if (plat::detail::Closing()) return plat::CancelAnswerOf(type);
    if (auto& s = plat::Service()) return s->Show(owner, text, caption, type);
    return plat::ToolkitBox(owner, text, caption, type);
}

int AfxMessageBox(const std::string& text, UINT type) {
    CWinApp* app = AfxGetApp();
    std::string caption = app ? app->m_pszAppName : std::string();
    CWnd* owner = app ? app->m_pMainWnd : nullptr;
    return MessageBox(owner, text, caption, type);
}

void AfxMessageBoxes(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) AfxMessageBox(text, MB_OK);
}
