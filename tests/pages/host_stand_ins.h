#pragma once
// Stand-ins for the hosts a page is handed when it is made: the shell, and the
// practice and examination hosts. Each implements its own interface only and
// records what the pages ask of it into one list the test shares between them,
// so that the order across hosts shows.

#include <functional>
#include <string>
#include <vector>

#include "pages/exam.h"
#include "pages/practice.h"
#include "pages/shell.h"
#include "platform/window.h"

namespace pagetest {

using Calls = std::vector<std::string>;

// The shell: its panes, its subject and its remembered height are what the
// test sets. Records "EnterPlayMode", "LeavePlayMode" and "ShowPane <name>"
// (the name from paneName; "ShowPane" alone for a pane it does not name).
class ShellStandIn : public pages::ShellHost {
public:
    explicit ShellStandIn(Calls& calls) : m_calls(calls) {}

    CWnd* left = nullptr;
    CHtmlDlg* right = nullptr;
    CKM* subject = nullptr;
    int height = pages::kFullLayoutHeight;
    std::function<std::string(CWnd*)> paneName;

    CWnd* GetLeftPane() override { return left; }
    CHtmlDlg* GetRightPane() override { return right; }
    CKM* GetCurrentSubject() override { return subject; }
    void ShowPane(CWnd* pane) override {
        const std::string name = paneName ? paneName(pane) : std::string();
        m_calls.push_back(name.empty() ? "ShowPane" : "ShowPane " + name);
        if (pane) pane->ShowWindow(SW_SHOW);
    }
    int RememberedWindowHeight() override { return height; }
    void EnterPlayMode() override { m_calls.push_back("EnterPlayMode"); }
    void LeavePlayMode() override { m_calls.push_back("LeavePlayMode"); }

private:
    Calls& m_calls;
};

// The practice host. The player's return to a list is recorded as that list's
// toolbar button: "OnButtonExer", "OnButtonTest", "OnButtonErrors"; the
// return to the review also rewrites the review page, when there is one.
class PracticeStandIn : public pages::PracticeHost {
public:
    explicit PracticeStandIn(Calls& calls) : m_calls(calls) {}

    CExerDlg* list = nullptr;
    CExerPlayDlg* player = nullptr;
    std::function<void()> refreshReview;

    CExerDlg* GetExerList() override { return list; }
    CExerPlayDlg* GetPracticePlayer() override { return player; }
    void ReturnToList(int returnTo) override {
        switch (returnTo) {
            case pages::kReturnToExerList:
                m_calls.push_back("OnButtonExer");
                break;
            case pages::kReturnToPaperList:
                m_calls.push_back("OnButtonTest");
                break;
            case pages::kReturnToReview:
                m_calls.push_back("OnButtonErrors");
                if (refreshReview) refreshReview();
                break;
            default:
                break;
        }
    }

private:
    Calls& m_calls;
};

// The examination host; its paper-list button is recorded as "OnButtonTest".
class ExamStandIn : public pages::ExamHost {
public:
    explicit ExamStandIn(Calls& calls) : m_calls(calls) {}

    CExamDlg* papers = nullptr;
    CTestPlayDlg* stage = nullptr;

    CExamDlg* GetPaperList() override { return papers; }
    CTestPlayDlg* GetExamStage() override { return stage; }
    CRect ClientPlace(CSize size) override { return CRect(CPoint(), size); }
    void OpenPaperList() override { m_calls.push_back("OnButtonTest"); }

private:
    Calls& m_calls;
};

}  // namespace pagetest
