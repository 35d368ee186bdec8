/*
 * Turns the course text, one record per line with fields split at '|', into a CourseData, and
 * gives up at the first fault with a GenerationError. Inside the loop a Reader counts the lines
 * and checks the fields, so a fault found there is reported with path and line. References are
 * checked against what earlier lines have stored, so chapters must stand before their knowledge
 * points and lessons, and points before their questions. Exclusions from the mock papers are only
 * collected on the way and applied after the last line, so they may stand anywhere.
 */
#include "course_data.h"

#include <fstream>
#include <map>
#include <set>

#include "generation_error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "questions/catalog.h"

namespace course {

// A linear search that hands out a reference into points, valid only while that vector is
// unchanged. ReadCourseData calls it in mid-read too, when only the points read so far can be
// found.
const KnowledgePoint& CourseData::PointOf(const Question& q) const {
    for (const KnowledgePoint& p : points) {
        if (p.id == q.point) return p;
    }
    throw GenerationError("question " + std::to_string(q.id) + " names no knowledge point");
}

namespace {

// Next must be called once for each line read, before any check on it, or Fail reports the wrong
// line.
class Reader {
public:
    explicit Reader(std::string path) : m_path(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& why) const {
        throw GenerationError(m_path + ":" + std::to_string(m_line) + ": " + why);
    }
    void Next() { ++m_line; }

    int Number(const std::string& field) const {
        // Digits only: a sign, a blank or a decimal point is refused, so "-1" and "3 " both fail.
        if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) {
            Fail("'" + field + "' is not a number");
        }
        return plat::ToInt(field);
    }
    // Pages show these texts as they stand, and the catalogue's own fields are
    // bracketed: no markup characters and no brackets inside them.
    const std::string& Text(const std::string& field) const {
        if (plat::Trim(field).empty()) Fail("empty text");
        if (field.find_first_of("<>&\"'") != std::string::npos)
            Fail("text '" + field + "' holds a markup character");
        return field;
    }

private:
    std::string m_path;
    int m_line = 0;
};

}  // namespace

CourseData ReadCourseData(const std::string& nativePath) {
    std::ifstream in(nativePath);
    if (!in) throw GenerationError("cannot read " + nativePath);
    Reader r(nativePath);
    CourseData data;
    // Question id to its position in data.questions: finds repeats while reading and the entry to
    // change for an N record at the end.
    std::map<int, int> questionIndex;
    std::set<int> pointIds;
    std::set<int> outOfPapers;
    std::string line;
    while (std::getline(in, line)) {
        r.Next();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (plat::Trim(line).empty() || line[0] == '#') continue;
        const std::vector<std::string> f = plat::Split(line, '|');
        const std::string& kind = f[0];
        // The count includes the kind letter, so "C|1|name" has 3 fields. It must run before any
        // field after f[0] is touched.
        const auto need = [&](std::size_t n) {
            if (f.size() != n)
                r.Fail("a '" + kind + "' record has " + std::to_string(n) + " fields");
        };
        if (kind == "S") {
            need(4);
            data.subject = {r.Number(f[1]), r.Text(f[2]), r.Number(f[3])};
        } else if (kind == "C") {
            need(3);
            const int id = r.Number(f[1]);
            // Reports address a chapter by its id less one.
            if (id != static_cast<int>(data.chapters.size()) + 1)
                r.Fail("chapters must be numbered 1, 2, 3 ... in order");
            data.chapters.push_back({id, r.Text(f[2])});
        } else if (kind == "K") {
            need(5);
            KnowledgePoint p{r.Number(f[1]), r.Number(f[2]), r.Number(f[3]), r.Text(f[4])};
            // Chapters are numbered from 1 without gaps, so a range test is enough to show that
            // the chapter exists.
            if (p.chapter < 1 || p.chapter > static_cast<int>(data.chapters.size()))
                r.Fail("unknown chapter");
            if (!pointIds.insert(p.id).second) r.Fail("knowledge point " + f[1] + " twice");
            data.points.push_back(p);
        } else if (kind == "Q") {
            need(5);
            Question q{r.Number(f[1]), r.Number(f[2]), r.Number(f[3]), r.Text(f[4]), true};
            if (pointIds.count(q.point) == 0) r.Fail("unknown knowledge point");
            if (!::questions::IsListedQuestion(q.id))
                r.Fail("no question class has the id " + f[1]);
            if (questionIndex.count(q.id) != 0) r.Fail("question " + f[1] + " twice");
            // Comparing with the previous question alone is enough: chapters 1, 1, 2 pass, while
            // 1, 2, 1 fails at the third question.
            if (!data.questions.empty()) {
                // Display codes count within a run of one chapter: a chapter
                // that came back would number its questions from 1 again.
                const int before = data.PointOf(data.questions.back()).chapter;
                const int now = data.PointOf(q).chapter;
                if (now < before) r.Fail("question runs must follow the chapter order");
            }
            questionIndex[q.id] = static_cast<int>(data.questions.size());
            data.questions.push_back(q);
        } else if (kind == "V") {
            need(5);
            Lesson l{r.Number(f[1]), f[2], r.Number(f[3]), r.Text(f[4])};
            if (l.chapter < 1 || l.chapter > static_cast<int>(data.chapters.size()))
                r.Fail("unknown chapter");
            if (!plat::IsSafeRelativeName(l.file) ||
                l.file.find_first_of("/\\") != std::string::npos) {
                r.Fail("lesson file name '" + l.file + "' is not a plain file name");
            }
            if (l.seconds < 1) r.Fail("a lesson lasts at least a second");
            data.lessons.push_back(l);
        } else if (kind == "N") {
            need(2);
            outOfPapers.insert(r.Number(f[1]));
        } else {
            r.Fail("unknown record kind '" + kind + "'");
        }
    }
    // An id of 0 stands for "no S record read", so a subject numbered 0 is refused as well.
    if (data.subject.id == 0) throw GenerationError(nativePath + ": no subject");
    // Each stored id is listed and unrepeated, so the count alone shows whether one is missing.
    if (static_cast<int>(data.questions.size()) != ::questions::kQuestionCount) {
        throw GenerationError(nativePath + ": questions " +
                              std::to_string(::questions::kFirstQuestionId) + " to " +
                              std::to_string(::questions::kLastQuestionId) + " must all be there");
    }
    for (int id : outOfPapers) {
        auto it = questionIndex.find(id);
        if (it == questionIndex.end())
            throw GenerationError(nativePath + ": N names no question " + std::to_string(id));
        data.questions[static_cast<std::size_t>(it->second)].inPapers = false;
    }
    return data;
}

}  // namespace course
