#pragma once
// The per-question packs dat/tmdb/<id>.dat, drawn from the question tables:
// the frame script (frame_script.h), a schematic 800 x 600 picture per frame
// plus the picture of the last frame, the picture buttons btn_<name>_in/out.jpg
// and the drag pictures the tables name. A question of one frame gets at least
// two, so that showing it does not complete it.
//
// This is where the generator meets the question tables: Generate() passes
// QuestionTablesToDraw() to WriteQuestionPacks(), so drawing the packs of the
// tables is this one function's work.

#include <span>
#include <vector>

#include "program_folder.h"

namespace questions {
struct QuestionTable;
}

namespace course {

// The tables whose packs the course ships: every question table.
std::vector<const questions::QuestionTable*> QuestionTablesToDraw();

// Writes the pack of every table. Throws GenerationError for a table it
// cannot draw.
void WriteQuestionPacks(std::span<const questions::QuestionTable* const> tables,
                        ProgramFolder& folder);

}  // namespace course
