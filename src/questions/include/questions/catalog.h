#pragma once
// Every question table, and the question classes built from them.

#include <vector>

#include "platform/messages.h"
#include "questions/ids.h"
#include "questions/table.h"

namespace questions {

// The tables, in question order. Each is defined once, by TESSALY_QUESTION in
// the table file of what its question practises.
#define TESSALY_DECLARE_TABLE(id) extern const QuestionTable kCTM##id;
TESSALY_QUESTION_IDS(TESSALY_DECLARE_TABLE)
#undef TESSALY_DECLARE_TABLE

// Whether `id` is in the one list of questions.
constexpr bool IsListedQuestion(int id) {
    for (int listed : kQuestionIds)
        if (listed == id) return true;
    return false;
}

// Every table the program knows, in question order.
const std::vector<const QuestionTable*>& AllTables();
// The table of question `id`, or null when no question has that id.
const QuestionTable* TableFor(int id);

// Registers every question class with the question factory (once, at start-up).
void RegisterQuestionClasses();

}  // namespace questions

namespace questions {

// Gives a table written without its id the id of its question.
struct QuestionNumber {
    int id;
};
inline QuestionTable operator+(QuestionNumber number, QuestionTable table) {
    table.id = number.id;
    return table;
}

}  // namespace questions

// Starts the table of question `number`, the one place its id is written:
//     TESSALY_QUESTION(1058){.frames = {...}};
#define TESSALY_QUESTION(number)                                                           \
    static_assert(::questions::IsListedQuestion(number),                                   \
                  "question " #number " has a table but is missing from questions/ids.h"); \
    const QuestionTable kCTM##number = ::questions::QuestionNumber{number} + QuestionTable
