/*
 * Deals the course's eligible questions out into practice papers and writes the whole course as
 * catalogue text, one tagged record per line. The papers are built first and then passed to the
 * text writer, which takes their numbers and question order as they stand.
 */
#include "catalogue.h"

#include <set>

#include "generation_error.h"
#include "platform/text.h"

namespace course {

std::vector<Paper> MakePapers(const CourseData& course) {
    std::vector<int> eligible;
    for (const Question& q : course.questions) {
        if (q.inPapers) eligible.push_back(q.id);
    }
    const int n = static_cast<int>(eligible.size());
    std::vector<Paper> papers;
    for (int p = 0; p < kPaperCount; ++p) {
        Paper paper{p + 1, {}};
        std::set<int> seen;
        for (int i = 0; i < kPaperItems; ++i) {
            // Papers take turns through the eligible list. With 3 papers and 12 questions, the
            // first gets positions 0, 3, 6, 9 and the second 1, 4, 7, 10. Past the end the
            // position wraps round, so different papers may share a question.
            const int id = eligible[static_cast<std::size_t>((p + i * kPaperCount) % n)];
            // Wrapping can bring a paper back to its own start: with 3 papers and 9 questions the
            // fourth pick is position 0 again. That stops the generation rather than leaving a
            // repeated question.
            if (!seen.insert(id).second) {
                throw GenerationError("paper " + std::to_string(paper.id) +
                                      " would hold question " + std::to_string(id) + " twice");
            }
            paper.questions.push_back(id);
        }
        papers.push_back(std::move(paper));
    }
    return papers;
}

std::string CatalogueText(const CourseData& course, const std::vector<Paper>& papers) {
    const int km = course.subject.id;
    std::string out;
    const auto line = [&out](const std::string& text) { out += text + "\r\n"; };

    line(plat::Format("<type:km><id:%d><name:%s><version:%d>", km, course.subject.name.c_str(),
                      course.subject.version));
    for (const Chapter& c : course.chapters) {
        line(plat::Format("<type:zj><kmid:%d><zjid:%d><name:%s>", km, c.id, c.name.c_str()));
    }
    for (const KnowledgePoint& p : course.points) {
        line(plat::Format("<type:zsd><kmid:%d><zjid:%d><id:%d><require:%d><desc:%s>", km, p.chapter,
                          p.id, p.require, p.desc.c_str()));
    }
    for (const Question& q : course.questions) {
        // The chapter and the point's description come from the knowledge point, so a question's
        // line agrees with the line of its point.
        const KnowledgePoint& p = course.PointOf(q);
        // The question text goes last: it runs to the line's last bracket.
        line(plat::Format(
            "<type:tm><tmid:%d><kmid:%d><zjid:%d><zsdid:%d><diff:%d><disabled:1><jifen:1>"
            "<zsddesc:%s><tmdesc:%s>",
            q.id, km, p.chapter, p.id, q.diff, p.desc.c_str(), q.text.c_str()));
    }
    for (const Lesson& l : course.lessons) {
        line(
            plat::Format("<type:video><kmid:%d><zjid:%d><filename:%s><length:%d><jifen:1><desc:%s>",
                         km, l.chapter, l.file.c_str(), l.seconds, l.title.c_str()));
    }
    for (const Paper& paper : papers) {
        for (std::size_t i = 0; i < paper.questions.size(); ++i) {
            // Each paper item is a line of its own, and tmindex counts from 1 in the paper's
            // order.
            line(plat::Format("<type:test><kmid:%d><testid:%d><tmindex:%d><tmid:%d>", km, paper.id,
                              static_cast<int>(i) + 1, paper.questions[i]));
        }
    }
    return out;
}

}  // namespace course
