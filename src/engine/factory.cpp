#include "engine/factory.h"

#include <iterator>
#include <map>
#include <vector>

#include "data/globals.h"
#include "data/pack.h"
#include "data/records.h"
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
    // The shared pictures the question on screen has shown so far (its menu
    // bar, mostly): the next question most likely starts with them too.
    std::vector<std::vector<unsigned char>> shared;
    if (g_pCurKM) shared = g_pCurKM->DecodedImageBytes();
    plat::DecodeAhead([pack = QuestionPackPath(id), shared = std::move(shared)]() mutable {
        std::vector<std::vector<unsigned char>> pictures = CExtractFiles(pack).ReadPictures();
        pictures.insert(pictures.end(), std::make_move_iterator(shared.begin()),
                        std::make_move_iterator(shared.end()));
        return pictures;
    });
}
