#pragma once
// The practice player: the learner practises a list of questions one after
// the other. The current question's frame windows lie over the top-left of
// the pane, the fixed page exerplay.htm beside them shows the question's
// requirement, its place in the list and the player's buttons. Every
// question left is recorded (tb_op_tm, its study state and a session-log
// line); the player offers the frame's hints, a demonstration that steps
// through the question on a timer, and an automatic move to the next
// question when one is done. Stop returns to the page that started it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/htmldialog.h"

class CTM;
class CTest;
class CFrameMgr;

namespace pages {
class ShellHost;
class PracticeHost;
}  // namespace pages

inline constexpr UINT IDT_SLIDE = 1125;  // one demonstration step

namespace pages {

inline constexpr char kExerPlayPage[] = "exerplay.htm";

inline constexpr char kImportantCaption[] = "重要提示";
inline constexpr char kFirstQuestionText[] = "已到第一题!";
inline constexpr char kLastQuestionText[] = "已到最后一题!";
inline constexpr char kFirstStepText[] = "当前是第一步，不能后退!";
inline constexpr char kGotoOutOfRangeText[] = "您要跳转到的题目超出范围!";
inline constexpr char kDemonstrationEndText[] = "全程演示结束!下面程序将从第一步开始练习！";

// The operation-log row of one attempt at a question (tb_op_tm). The same
// f_opid is on the method rows the engine wrote during the attempt.
struct OpTmRow {
    std::string userId;
    std::string sessionId;
    std::string opId;
    int kmId = 0;
    int zjId = 0;
    int zsdId = 0;
    int id = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    int jifen = 1;
    int result = 0;  // the question's status when it was left

    // The practice row of a question object that is being left: its own
    // record's ids and status, the attempt's times, "op" and the start.
    static OpTmRow PracticeRowOf(const CFrameMgr& question);
    // The examination row of a question left on the stage: "test_<paper
    // id>_<paper start>_<question id>", and whether it was solved.
    static OpTmRow ExamRowOf(const CFrameMgr& question, const CTest& paper);
    // The insert with its values bound.
    plat::DbWrite InsertWrite() const;
    // The insert with its values written in, as the session log keeps it.
    std::string LogText() const;
};

// Toggles the hint panel of the current frame window, as the players' hint
// commands do (the last-frame test is the caller's).
void ToggleHintPanel();

}  // namespace pages

class CExerPlayDlg : public CDHtmlDialog {
public:
    // The shell and the practice host its stop returns through (either may be null).
    explicit CExerPlayDlg(pages::ShellHost* shell = nullptr,
                          pages::PracticeHost* practice = nullptr);
    ~CExerPlayDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void ClearQuestions() { m_arrTM.clear(); }
    void AddQuestion(CTM* tm) { m_arrTM.push_back(tm); }
    // Records and removes the current question, then starts the one at
    // position n (1-based; the callers check the range).
    void GotoQuestion(int n);

    void OnButtonPrev();
    void OnButtonNext();
    void NextQuestion() { OnButtonNext(); }
    void OnButtonRedo();
    void OnButtonBack();
    void OnButtonGoto();
    void OnButtonSlide();
    void OnButtonStop();
    void OnButtonHelp();
    void OnAutoNext();
    void OnAutoHelp();
    void OnQuestionDone(WPARAM wParam);

    std::string m_strTmNo;     // page field "tmno"
    std::string m_strTmTotal;  // page field "tmtotal"
    std::string m_strTmGoto;   // page field "tmgoto"
    int m_bAutoNext = 0;       // check box "autonext"
    int m_bAutoHelp = 0;       // check box "autohelp"
    std::string m_strTmDesc;   // text of the page element "tmdesc"
    int m_nReturnPage = 1;     // see pages::kReturnTo...
    int m_nCurrent = 0;        // 1-based position of the current question
    CTM* m_pCurTM = nullptr;
    std::vector<CTM*> m_arrTM;  // the play list (not owned)
    int m_nSlideInterval = 5;   // seconds per demonstration step
    int m_nSlideStep = 0;       // frame the running demonstration has reached

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // What is stored of a question left: its operation-log row and, when the
    // learner moves on (recordState), its session-log line and study state.
    struct LeftQuestion {
        pages::OpTmRow row;
        bool recordState = false;
        CTM* tm = nullptr;
    };
    // Ends the current question now and deletes it; what is to be stored of
    // it comes back, for Store: nothing for a question that was refused.
    std::optional<LeftQuestion> LeaveQuestion(bool recordState);
    static void Store(const LeftQuestion& left);
    void SlideStep();
    std::string PageUrl() const;

    pages::ShellHost* m_pShell;
    pages::PracticeHost* m_pPractice;

    // Changes whenever a question is left or started, so that code which
    // waited (a message box) can tell whether its question is still current.
    unsigned m_nQuestionSerial = 0;
    // Marks posted behind a question left that have not arrived yet: a
    // completion arriving before them was posted by a question no longer
    // current.
    int m_nLeftMarksPending = 0;
};
