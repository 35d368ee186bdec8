#pragma once
// Every question table, and the question classes built from them.

#include <vector>

#include "platform/messages.h"
#include "questions/table.h"

namespace questions {

// The tables, in question order. Each is defined once, in the file of its block.
extern const QuestionTable kCTM1001;
extern const QuestionTable kCTM1002;
extern const QuestionTable kCTM1003;

// Every table the program knows, in question order.
const std::vector<const QuestionTable*>& AllTables();
const QuestionTable* TableFor(int id);

// Registers every question class with the question factory (once, at start-up).
void RegisterQuestionClasses();

}  // namespace questions
