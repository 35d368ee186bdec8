#pragma once
// How the left pane's lesson chapter menu reaches the lesson list, which lives
// above the pages: through the main window, which implements this and hands
// it to the left pane when it makes it.

namespace pages {

class LessonListLink {
public:
    virtual ~LessonListLink() = default;
    // The lesson list starts over on a chapter (0: all), from its first lesson.
    virtual void OpenLessonChapter(int nChapter) = 0;
};

}  // namespace pages
