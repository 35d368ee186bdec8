#include "engine/factory.h"

#include <map>

#include "data/pack.h"
#include "platform/picture.h"

namespace engine {
namespace {
std::map<int, QuestionMaker>& Makers() {
    static std::map<int, QuestionMaker> makers;
    return makers;
}
}  // namespace

void RegisterQuestionClass(int id, QuestionMaker maker) { Makers()[id] = std::move(maker); }
void UnregisterQuestionClass(int id) { Makers().erase(id); }
bool HasQuestionClass(int id) { return Makers().count(id) != 0; }

}  // namespace engine

CFrameMgr* CreateQuestion(CWnd* pHost, int x, int y, BOOL bShowHelpButton, int id) {
    auto it = engine::Makers().find(id);
    if (it == engine::Makers().end()) return nullptr;
    // The constructor already needs the question to be current: everything it
    // creates registers with g_pCurQuestion.
    CFrameMgr* q = it->second();
    g_pCurQuestion = q;
    q->m_nId = id;
    q->m_pHostWnd = pHost;
    q->m_nX = x;
    q->m_nY = y;
    q->SetShowHelpButton(bShowHelpButton);
    q->LinkRecord();
    q->m_strId = std::to_string(id);
    q->ExtractQuestionData();
    q->ReadFrames();
    q->CreateFrames();
    return q;
}

void ReadQuestionAhead(int id) {
    if (!engine::HasQuestionClass(id)) return;
    plat::DecodeAhead([pack = QuestionPackPath(id)] { return CExtractFiles(pack).ReadPictures(); });
}
