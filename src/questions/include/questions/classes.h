#pragma once
// The question classes, one per question id, each the table interpreter under
// its own name. Only the question factory creates them.

#include "questions/catalog.h"
#include "questions/interpreter.h"

namespace questions {

template <int Id>
TableQuestionOf<Id>::TableQuestionOf() : TableQuestion(*TableFor(Id)) {}

}  // namespace questions

// The ids of the questions that have a table, in order.
#define TESSALY_QUESTION_IDS(X) X(1001) X(1002) X(1003)

#define TESSALY_DECLARE_QUESTION(id) \
    class CTM##id final : public questions::TableQuestionOf<id> {};
TESSALY_QUESTION_IDS(TESSALY_DECLARE_QUESTION)
#undef TESSALY_DECLARE_QUESTION
