#pragma once
// The question classes, one per question id, each the table interpreter under
// its own name, built straight from its table (so a class without a table does
// not link). Only the question factory creates them.

#include "questions/catalog.h"
#include "questions/interpreter.h"

#define TESSALY_DECLARE_QUESTION(id)                                       \
    class CTM##id final : public questions::TableQuestionOf<id> {          \
    public:                                                                \
        CTM##id() : questions::TableQuestionOf<id>(questions::kCTM##id) {} \
    };
TESSALY_QUESTION_IDS(TESSALY_DECLARE_QUESTION)
#undef TESSALY_DECLARE_QUESTION
