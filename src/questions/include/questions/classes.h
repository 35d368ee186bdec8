#pragma once
// The question classes, one per question id, each the table interpreter under
// its own name. Only the question factory creates them.

#include "questions/catalog.h"
#include "questions/interpreter.h"

namespace questions {

template <int Id>
TableQuestionOf<Id>::TableQuestionOf() : TableQuestion(*TableFor(Id)) {}

}  // namespace questions


#define TESSALY_DECLARE_QUESTION(id) \
    class CTM##id final : public questions::TableQuestionOf<id> {};
TESSALY_QUESTION_IDS(TESSALY_DECLARE_QUESTION)
#undef TESSALY_DECLARE_QUESTION
