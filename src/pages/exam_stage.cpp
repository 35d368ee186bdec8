#include "pages/exam_stage.h"

#include "data/globals.h"
#include "data/records.h"
#include "engine/factory.h"
#include "engine/frame_mgr.h"
#include "pages/exam.h"
#include "pages/exer_play.h"
#include "pages/practice.h"
#include "pages/shell.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/text.h"

CTestPlayDlg::CTestPlayDlg(CWnd* pParent)
    : CDHtmlDialog(pages::IDD_EXAM_STAGE, pages::IDR_EXAM_STAGE, pParent) {
    // Function keys and Ctrl combinations typed into the page belong to the
    // question.
    SetKeyHook([](UINT vk) {
        pages::HandKeyToQuestion(vk);
        return true;
    });
}

CTestPlayDlg::~CTestPlayDlg() = default;

BOOL CTestPlayDlg::OnInitDialog() {
    CDHtmlDialog::OnInitDialog();
    // The same file as the main window's TestPlay.htm: names in the program
    // folder are found whatever their case.
    Navigate("file://" + g_strAppDir + "\\" + g_strSkinFolder + "\\testplay.htm");
    return TRUE;
}

BOOL CTestPlayDlg::PreTranslateMessage(MSG* pMsg) {
    if (pages::HandPlayerKeys(*pMsg)) return TRUE;
    return CDHtmlDialog::PreTranslateMessage(pMsg);
}

// A question finished in the examination does not move on: WM_QUESTION_DONE
// goes to the default handling.
LRESULT CTestPlayDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOW_QUESTION) {
        ShowQuestion(static_cast<int>(wParam));
        return 0;
    }
    return CDHtmlDialog::OnMessage(message, wParam, lParam);
}

void CTestPlayDlg::ShowQuestion(int n) {
    pages::KillAutoAdvanceTimer();
    if (CFrameMgr* question = g_pCurQuestion) {
        question->m_tEnd = plat::Clock::NowSeconds();
        // Stored by the connection's writer: the next question need not wait
        // for the disk. A refused question was never there to be answered.
        if (m_pTest && !question->m_bRefused) {
            Globals::ExecuteTogetherSoon(
                {pages::OpTmRow::ExamRowOf(*question, *m_pTest).InsertWrite()});
        }
        delete question;
    }
    g_pCurQuestion = nullptr;
    g_pCurFrameWnd = nullptr;
    const CRect rc = GetWindowRect();
    if (!m_pTest || n < 1 || n > pages::kExamItemCount ||
        n > static_cast<int>(m_pTest->m_arrItems.size())) {
        return;
    }
    CTestTM& item = *m_pTest->m_arrItems[static_cast<std::size_t>(n - 1)];
    item.m_nStatus = 1;
    // An item the catalogue has no question for, or no question class: the
    // stage stays empty.
    CFrameMgr* question =
        item.m_pTM ? CreateQuestion(this, (rc.Width() - pages::kStageWidth) / 2,
                                    (rc.Height() - pages::kStageHeight) / 2, TRUE, item.m_nTmId)
                   : nullptr;
    if (!question) {
        AfxMessageBox(plat::Format(pages::kItemMissingText, item.m_nTmId), MB_OK);
        return;
    }
    question->m_tStart = plat::Clock::NowSeconds();
    question->m_pTM = item.m_pTM;
    question->SetHostWnd(this);
    question->SetShowHelpButton(FALSE);
    question->m_bExam = TRUE;
    question->Restart();
}
