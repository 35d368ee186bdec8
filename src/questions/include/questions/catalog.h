#pragma once
// Every question table, and the question classes built from them.

#include <vector>

#include "platform/messages.h"
#include "questions/ids/all.h"
#include "questions/table.h"

namespace questions {

// The tables, in question order. Each is defined once, in the file of its block.
#define TESSALY_DECLARE_TABLE(id) extern const QuestionTable kCTM##id;
TESSALY_QUESTION_IDS(TESSALY_DECLARE_TABLE)
#undef TESSALY_DECLARE_TABLE

// Every table the program knows, in question order.
const std::vector<const QuestionTable*>& AllTables();
const QuestionTable* TableFor(int id);

// Registers every question class with the question factory (once, at start-up).
void RegisterQuestionClasses();

}  // namespace questions
