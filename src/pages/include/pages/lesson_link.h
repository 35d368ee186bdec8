#pragma once
// How the left pane's lesson chapter menu reaches the lesson list, which lives
// above the pages: through the main window, which implements this.

#include "platform/app.h"

namespace pages {

class LessonListLink {
public:
    virtual ~LessonListLink() = default;
    // The lesson list starts over on a chapter (0: all), from its first lesson.
    virtual void OpenLessonChapter(int nChapter) = 0;
};

// The application's main window when it hosts the lesson list; nullptr otherwise.
inline LessonListLink* LessonList() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<LessonListLink*>(app->m_pMainWnd) : nullptr;
}

}  // namespace pages
