#include "pages/exer_play.h"

#include <optional>

#include "data/app_identity.h"
#include "data/globals.h"
#include "data/record_writes.h"
#include "data/records.h"
#include "engine/constants.h"
#include "engine/factory.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/helpdlg.h"
#include "pages/practice.h"
#include "pages/settings.h"
#include "pages/shell.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace pages {
namespace {

// The frames lie at this place of the pane, over the top of the page.
constexpr int kFrameX = 0;
constexpr int kFrameY = 2;
constexpr int kMsPerSecond = 1000;
// Posted to the player itself each time it leaves a question, behind any
// completion that question posted.
constexpr UINT WM_QUESTION_LEFT = WM_USER + 1102;

// Quoted as a text value of a statement: single quotes doubled.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

// The requirement text as the player shows it: its line breaks as CR LF.
std::string WithLineEnds(std::string text) {
    for (const char* tag : {"<BR>", "<br>"}) {
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            text.replace(at, 4, "\r\n");
            at += 2;
        }
    }
    return text;
}

}  // namespace

namespace {

// Who left which question when: the part both players' rows share. The
// question's own record says which question was left; its knowledge-point id
// stands even where the catalogue has no such point.
OpTmRow CommonRowOf(const CFrameMgr& question) {
    OpTmRow row;
    if (const AppIdentity* app = AppIdentity::Current()) {
        row.userId = app->m_strUserId;
        row.sessionId = app->m_strSessionId;
    } else {
        row.userId = "default";
    }
    if (const CTM* tm = question.m_pTM) {
        row.kmId = tm->m_nKmId;
        row.zjId = tm->m_nZjId;
        row.zsdId = tm->m_nZsdId;
    }
    row.id = question.m_nId;
    row.start = question.m_tStart;
    row.end = question.m_tEnd;
    return row;
}

}  // namespace

OpTmRow OpTmRow::PracticeRowOf(const CFrameMgr& question) {
    OpTmRow row = CommonRowOf(question);
    row.opId = Globals::OperationId(question.m_tStart);
    if (question.m_pTM) row.result = question.m_pTM->m_nStatus;
    return row;
}

OpTmRow OpTmRow::ExamRowOf(const CFrameMgr& question, const CTest& paper) {
    OpTmRow row = CommonRowOf(question);
    row.opId = plat::Format("test_%d_%s_%d", paper.m_nTestId,
                            Globals::DateTimeText(paper.m_tStart).c_str(), question.m_nId);
    row.result = question.m_pTM && question.m_pTM->m_bExamDone ? 1 : 0;
    return row;
}

plat::DbWrite OpTmRow::InsertWrite() const {
    return plat::MakeWrite(record_writes::kInsertOpTm, userId, sessionId, opId, kmId, zjId, zsdId,
                           id, Globals::DateTimeText(start), Globals::DateTimeText(end), jifen,
                           result);
}

std::string OpTmRow::LogText() const {
    return plat::Format(
        "insert into tb_op_tm "
        "(f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,f_start,f_end,f_jifen,f_result) "
        "values(%s,%s,%s,%d,%d,%d,%d,%s,%s,%d,%d)",
        Quoted(userId).c_str(), Quoted(sessionId).c_str(), Quoted(opId).c_str(), kmId, zjId, zsdId,
        id, Quoted(Globals::DateTimeText(start)).c_str(),
        Quoted(Globals::DateTimeText(end)).c_str(), jifen, result);
}

void ToggleHintPanel() {
    CFrame* wnd = g_pCurFrameWnd;
    if (!wnd) return;
    CFrameMgr* question = g_pCurQuestion;
    wnd->BeforeShowHelp();
    wnd->m_bHintOpen = !wnd->m_bHintOpen;
    if (!wnd->m_bHintOpen) {
        const bool last = question && question->m_nCurFrame >= question->m_nFrameCount;
        if (wnd->m_pHelpDlg && !last) wnd->m_pHelpDlg->ShowWindow(SW_HIDE);
        wnd->KillTimer(IDT_BLINK);
        wnd->OnTimer(IDT_BLINK);
        return;
    }
    // Makes the panel when the frame has hint lines, slides it in, shows
    // its page and starts the blinking.
    if (question) question->ShowHint();
}

}  // namespace pages

CExerPlayDlg::CExerPlayDlg(pages::ShellHost* shell, pages::PracticeHost* practice)
    : CDHtmlDialog(pages::IDD_EXER_PLAY, 0, nullptr), m_pShell(shell), m_pPractice(practice) {
    m_bAutoNext = pages::ReadSetting(pages::Setting::AutoNext);
    m_bAutoHelp = pages::ReadSetting(pages::Setting::AutoHelp);
    m_nSlideInterval = pages::ReadSetting(pages::Setting::SlideInterval);

    BindField("tmdesc", &m_strTmDesc, PageField::Text);
    BindField("tmno", &m_strTmNo);
    BindField("tmtotal", &m_strTmTotal);
    BindField("tmgoto", &m_strTmGoto);
    BindField("autonext", &m_bAutoNext, PageField::Checked);
    BindField("autohelp", &m_bAutoHelp, PageField::Checked);

    auto on = [this](const char* id, void (CExerPlayDlg::*handler)()) {
        OnClickId(id, [this, handler](const std::string&) { (this->*handler)(); });
    };
    on("ButtonPrev", &CExerPlayDlg::OnButtonPrev);
    on("ButtonNext", &CExerPlayDlg::OnButtonNext);
    on("ButtonRedo", &CExerPlayDlg::OnButtonRedo);
    on("ButtonBack", &CExerPlayDlg::OnButtonBack);
    on("ButtonGoto", &CExerPlayDlg::OnButtonGoto);
    on("ButtonSlide", &CExerPlayDlg::OnButtonSlide);
    on("ButtonStop", &CExerPlayDlg::OnButtonStop);
    on("ButtonHelp", &CExerPlayDlg::OnButtonHelp);
    on("autonext", &CExerPlayDlg::OnAutoNext);
    on("autohelp", &CExerPlayDlg::OnAutoHelp);

    // Function keys and Ctrl combinations typed into the page belong to the
    // question; the browser never acts on them.
    SetKeyHook([](UINT vk) {
        pages::HandKeyToQuestion(vk);
        return true;
    });
}

CExerPlayDlg::~CExerPlayDlg() = default;

std::string CExerPlayDlg::PageUrl() const {
    return "file://" + g_strAppDir + "\\" + g_strSkinFolder + "\\" + pages::kExerPlayPage;
}

BOOL CExerPlayDlg::OnInitDialog() {
    CDHtmlDialog::OnInitDialog();
    Navigate(PageUrl());
    return TRUE;
}

BOOL CExerPlayDlg::PreTranslateMessage(MSG* pMsg) {
    if (pages::HandPlayerKeys(*pMsg)) return TRUE;
    return CDHtmlDialog::PreTranslateMessage(pMsg);
}

LRESULT CExerPlayDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUESTION_DONE) {
        // Completions are posted with no sign of their question: one that
        // arrives before the mark of the last question left belongs to a
        // question left, and counts for none.
        if (wParam == 0 && m_nLeftMarksPending > 0) return 0;
        OnQuestionDone(wParam);
        return 0;
    }
    if (message == pages::WM_QUESTION_LEFT) {
        if (m_nLeftMarksPending > 0) --m_nLeftMarksPending;
        return 0;
    }
    return CDHtmlDialog::OnMessage(message, wParam, lParam);
}

// ---- changing question ----------------------------------------------------------

std::optional<CExerPlayDlg::LeftQuestion> CExerPlayDlg::LeaveQuestion(bool recordState) {
    CFrameMgr* question = g_pCurQuestion;
    question->m_tEnd = plat::Clock::NowSeconds();
    // A refused question was never there to be practised.
    std::optional<LeftQuestion> left;
    if (!question->m_bRefused) {
        left = LeftQuestion{pages::OpTmRow::PracticeRowOf(*question), recordState,
                            recordState ? question->m_pTM : nullptr};
    }
    delete question;
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
    ++m_nQuestionSerial;
    if (PostMessage(pages::WM_QUESTION_LEFT)) ++m_nLeftMarksPending;
    return left;
}

void CExerPlayDlg::Store(const LeftQuestion& left) {
    // The attempt and the state it left the question in are stored together.
    // The commit waits for the disk, and the learner waits for the next
    // question: the connection's writer stores them.
    std::vector<plat::DbWrite> writes{left.row.InsertWrite()};
    if (left.tm) {
        if (std::optional<plat::DbWrite> state = Globals::TMRowWrite(*left.tm)) {
            writes.push_back(std::move(*state));
        }
    }
    Globals::ExecuteTogetherSoon(std::move(writes));
    if (left.recordState) Globals::AppendLog(left.row.LogText());
}

void CExerPlayDlg::GotoQuestion(int n) {
    if (n < 1 || n > static_cast<int>(m_arrTM.size())) return;
    m_nCurrent = n;
    m_pCurTM = m_arrTM[n - 1];
    pages::KillAutoAdvanceTimer();

    // The page goes to the browser engine first, with its fields: the engine
    // takes longer to show it than the program takes to build the question
    // and store the one left, which therefore happen while the engine works.
    // The navigation carries the members into the new document, so they are
    // not written into the one it replaces first.
    m_strTmDesc = plat::Format("%s.%s", m_pCurTM->m_strCode.c_str(),
                               pages::WithLineEnds(m_pCurTM->m_strTmDesc).c_str());
    m_strTmNo = plat::Format("%d", n);
    m_strTmTotal = plat::Format("%d", static_cast<int>(m_arrTM.size()));
    m_strTmGoto.clear();
    Navigate(PageUrl());

    std::optional<LeftQuestion> left;
    if (g_pCurQuestion) left = LeaveQuestion(true);
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
    // No question class for the id: nothing shows, the player still works.
    if (CFrameMgr* question =
            CreateQuestion(this, pages::kFrameX, pages::kFrameY, TRUE, m_pCurTM->m_nTmId)) {
        question->m_tStart = plat::Clock::NowSeconds();
        question->SetHostWnd(this);
        question->SetShowHelpButton(TRUE);
        question->m_bAutoHelp = m_bAutoHelp;
        question->Restart();
    }
    ++m_nQuestionSerial;
    if (left) Store(*left);
    // The learner most likely goes on to the next question: its pictures are
    // read and decoded while they work on this one.
    if (n < static_cast<int>(m_arrTM.size())) ReadQuestionAhead(m_arrTM[n]->m_nTmId);
}

// ---- buttons ----------------------------------------------------------------------

void CExerPlayDlg::OnButtonPrev() {
    if (m_nCurrent > 1) {
        GotoQuestion(m_nCurrent - 1);
    } else {
        MessageBox(this, pages::kFirstQuestionText, pages::kImportantCaption, MB_ICONINFORMATION);
    }
}

void CExerPlayDlg::OnButtonNext() {
    if (m_nCurrent < static_cast<int>(m_arrTM.size())) {
        GotoQuestion(m_nCurrent + 1);
    } else {
        MessageBox(this, pages::kLastQuestionText, pages::kImportantCaption, MB_ICONINFORMATION);
    }
}

void CExerPlayDlg::OnButtonRedo() {
    GotoQuestion(m_nCurrent);
}

void CExerPlayDlg::OnButtonBack() {
    CFrameMgr* question = g_pCurQuestion;
    if (question && question->m_nCurFrame >= 2) {
        question->GotoFrame(question->m_nCurFrame - 1);
    } else {
        AfxMessageBox(pages::kFirstStepText, MB_OK);
    }
}

void CExerPlayDlg::OnButtonGoto() {
    UpdateData(TRUE);
    const int k = plat::ToInt(m_strTmGoto);
    if (k >= 1 && k <= static_cast<int>(m_arrTM.size())) {
        GotoQuestion(k);
    } else {
        MessageBox(this, pages::kGotoOutOfRangeText, pages::kImportantCaption, MB_ICONINFORMATION);
    }
}

void CExerPlayDlg::OnButtonStop() {
    pages::KillAutoAdvanceTimer();
    // Only the attempt is logged here; the study state is saved at exit.
    if (g_pCurQuestion) {
        if (std::optional<LeftQuestion> left = LeaveQuestion(false)) Store(*left);
    }
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
    if (m_pShell && m_pShell->RememberedWindowHeight() < pages::kFullLayoutHeight) {
        m_pShell->LeavePlayMode();
    }
    if (m_pPractice) m_pPractice->ReturnToList(m_nReturnPage);
    pages::EndPractice();
}

void CExerPlayDlg::OnButtonHelp() {
    CFrameMgr* question = g_pCurQuestion;
    // The last frame has nothing left to hint at.
    if (question && question->m_nCurFrame >= question->m_nFrameCount) return;
    pages::ToggleHintPanel();
}

void CExerPlayDlg::OnAutoNext() {
    UpdateData(TRUE);
}

void CExerPlayDlg::OnAutoHelp() {
    UpdateData(TRUE);
    if (g_pCurQuestion) g_pCurQuestion->m_bAutoHelp = m_bAutoHelp;
}

void CExerPlayDlg::OnQuestionDone(WPARAM wParam) {
    if (wParam != 0) {
        const int n = static_cast<int>(wParam);
        if (n >= 1 && n <= static_cast<int>(m_arrTM.size())) GotoQuestion(n);
        return;
    }
    // A completion that arrives once the question is gone (the practice
    // stopped while it was on its way) has nothing left to move on from.
    if (!g_pCurQuestion) return;
    if (m_bAutoNext) NextQuestion();
}

// ---- demonstration ------------------------------------------------------------------

void CExerPlayDlg::OnButtonSlide() {
    m_nSlideStep = 0;
    SetTimer(IDT_SLIDE, static_cast<UINT>(m_nSlideInterval * pages::kMsPerSecond));
    SlideStep();
}

void CExerPlayDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == IDT_SLIDE) SlideStep();
    CDHtmlDialog::OnTimer(nIDEvent);
}

// The timer outlives a change of question: the next step number goes on
// with whichever question is current when it fires.
void CExerPlayDlg::SlideStep() {
    m_nSlideStep += 1;
    CFrameMgr* question = g_pCurQuestion;
    if (!question) {
        KillTimer(IDT_SLIDE);
        return;
    }
    if (m_nSlideStep > question->m_nFrameCount) {
        KillTimer(IDT_SLIDE);
        const unsigned serial = m_nQuestionSerial;
        AfxMessageBox(pages::kDemonstrationEndText, MB_OK);
        // While the message showed, the question may have been left or
        // replaced; only the demonstrated one goes back to its first frame.
        if (serial != m_nQuestionSerial || g_pCurQuestion != question) return;
        question->m_bAutoHelp = m_bAutoHelp;
        question->GotoFrame(1);
        return;
    }
    question->m_bAutoHelp = TRUE;
    question->GotoFrame(m_nSlideStep);
}
