#pragma once
// The course catalogue dat/tmdb/0000.dat: one line per record, each field an
// angle-bracketed key and value, in the order the program's loader needs
// them (the subject first, chapters before their knowledge points, questions
// after those, lessons, and the items of the mock papers last).

#include <string>
#include <vector>

#include "course_data.h"

namespace course {

inline constexpr int kPaperCount = 8;
inline constexpr int kPaperItems = 40;

struct Paper {
    int id = 0;
    std::vector<int> questions;  // kPaperItems distinct question ids
};

// The mock papers: each takes every kPaperCount-th question that may sit in a
// paper, each paper starting one further on, so together they cover the
// course chapter by chapter. Throws GenerationError when the course holds too
// few such questions for distinct items.
std::vector<Paper> MakePapers(const CourseData& course);

// The catalogue as UTF-8 text with CR LF line ends (written as GBK).
std::string CatalogueText(const CourseData& course, const std::vector<Paper>& papers);

}  // namespace course
