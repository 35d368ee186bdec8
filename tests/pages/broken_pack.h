#pragma once
// Damaged copies of the sample course's question packs, as a learner's
// machine may hold them.

#include <filesystem>

namespace practicetest {

// The ways a question's pack is found broken.
enum class PackDamage {
    FramePictureRenamed,  // frame 2's picture under another name
    DirectoryLoop,        // after frame 1's picture, a directory whose table is the pack's own
    Truncated,            // the first half of the file
    FrameScriptRenamed,   // the frame script under a name that is no script's
    FrameScriptOverwritten,  // the frame script's bytes overwritten with others
};
// Replaces the pack of question `id` in a program folder laid out from the
// sample course by a damaged copy (the shared course's file stays as it is).
void DamagePack(const std::filesystem::path& folder, int id, PackDamage damage);

}  // namespace practicetest
