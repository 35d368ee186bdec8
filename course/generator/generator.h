#pragma once
// Lays out a complete program folder around the executable: the catalogue,
// the shared picture packs, the question packs, the study-record template, the
// lesson clips, the skin folder and the settings files.

#include <string>

namespace course {

struct GeneratorOptions {
    std::string courseData;     // course/data/course.txt
    std::string programFolder;  // where to lay it out (native path)
    std::string dbTemplate;     // the study-record template made from the schema
    std::string gstLaunch = "gst-launch-1.0";
    bool verbose = false;
};

struct GeneratorReport {
    int filesWritten = 0;
    int staleRemoved = 0;
    double seconds = 0;
};

// Throws GenerationError when something cannot be made.
GeneratorReport Generate(const GeneratorOptions& options);

}  // namespace course
