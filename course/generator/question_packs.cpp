#include "question_packs.h"

#include "generation_error.h"

namespace course {

std::vector<const questions::QuestionTable*> QuestionTablesToDraw() {
    return {};
}

void WriteQuestionPacks(std::span<const questions::QuestionTable* const> tables,
                        ProgramFolder& /*folder*/) {
    if (!tables.empty()) {
        throw GenerationError(
            "question packs: drawing packs from question tables is not built yet");
    }
}

}  // namespace course
