#pragma once
// The lesson clips of dat/video: one short Ogg Theora clip per lesson of the
// catalogue, exactly as long as the catalogue says, made by the GStreamer
// command-line encoder from a test pattern.

#include <string>

#include "course_data.h"
#include "program_folder.h"

namespace course {

inline constexpr int kClipWidth = 160;
inline constexpr int kClipHeight = 120;
inline constexpr int kClipFramesPerSecond = 10;

// Encodes every lesson's clip, the encoders running side by side. `launcher`
// is the gst-launch-1.0 program (looked up on PATH when it has no slash).
// Throws GenerationError when an encoder cannot start or fails.
void MakeLessonClips(const CourseData& course, ProgramFolder& folder, const std::string& launcher);

}  // namespace course
