#pragma once
// The course as its author writes it (course/data/course.txt): the subject,
// chapters, knowledge points, the task text of every question and the
// lessons. Read once, checked as it is read, and handed to the writers of the
// catalogue, the lessons and the pages.

#include <string>
#include <vector>

namespace course {

struct Subject {
    int id = 0;
    std::string name;
    int version = 0;
};

struct Chapter {
    int id = 0;
    std::string name;
};

struct KnowledgePoint {
    int id = 0;
    int chapter = 0;
    int require = 0;
    std::string desc;
};

struct Question {
    int id = 0;
    int point = 0;  // knowledge point id
    int diff = 0;
    std::string text;
    bool inPapers = true;
};

struct Lesson {
    int chapter = 0;
    std::string file;  // name inside dat/video
    int seconds = 0;
    std::string title;
};

struct CourseData {
    Subject subject;
    std::vector<Chapter> chapters;  // ids 1..N in order
    std::vector<KnowledgePoint> points;
    std::vector<Question> questions;  // every question class's id once, in catalogue order
    std::vector<Lesson> lessons;

    const KnowledgePoint& PointOf(const Question& q) const;
};

// Reads and checks the file (UTF-8). Throws GenerationError naming the line
// of the first thing wrong: a malformed record, a chapter out of order, a
// reference to nothing, a missing or repeated question, a question run that
// leaves its chapter and comes back, a text with markup characters.
CourseData ReadCourseData(const std::string& nativePath);

}  // namespace course
