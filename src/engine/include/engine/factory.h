#pragma once
// The question factory: builds the question of an id, makes it current, loads
// its pack and frames and creates its hidden frame windows.

#include <functional>

#include "engine/frame_mgr.h"

// Returns the new current question, or nullptr when no question class exists
// for the id (the hosts then show nothing).
CFrameMgr* CreateQuestion(CWnd* pHost, int x, int y, BOOL bShowHelpButton, int id);

// Reads and decodes the pictures of question `id` in the background, so that
// creating it next takes them ready-made (the question the learner will most
// likely ask for next). Writes and shows nothing; nothing when no question
// class exists for the id.
void ReadQuestionAhead(int id);

namespace engine {

using QuestionMaker = std::function<CFrameMgr*()>;
// Each question class registers its maker under its id; tests may register a
// class of their own for a test id.
void RegisterQuestionClass(int id, QuestionMaker maker);
void UnregisterQuestionClass(int id);
bool HasQuestionClass(int id);

}  // namespace engine
