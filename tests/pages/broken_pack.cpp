/*
 * Rewrites one question's pack on disk so that it is broken in one chosen way. The pack is read
 * whole and split into members by its table, the frame script and the pictures of frames 1 and 2
 * are looked up among them, and the changed list is packed anew; truncation alone works on the raw
 * bytes. The ASSERT checks come before the old file is removed, so a failed one leaves the pack as
 * it was.
 */
#include "broken_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/pack.h"
#include "pack_writer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace practicetest {

namespace {
// The value of a frame script key in the bytes of a script ("" when missing).
std::string ScriptValue(const std::string& script, const std::string& key) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        // getline takes off only the \n; a \r left behind would become part of the value, and no
        // member name would match it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The "=" belongs to the comparison, so backG_1 does not match a line for backG_10. The
        // first matching line wins.
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return "";
}
}  // namespace

void DamagePack(const fs::path& folder, int id, PackDamage damage) {
    const fs::path path = folder / "dat" / "tmdb" / (std::to_string(id) + ".dat");
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A failed ASSERT returns from this function alone; the calling test goes on unless it checks
    // for the fatal failure itself.
    ASSERT_FALSE(bytes.empty()) << path;
    std::vector<FileInfo> table;
    ASSERT_TRUE(CExtractFiles(plat::WinPath(path.string())).ReadFileList(table));
    std::vector<testpack::Member> members;
    std::string script;
    for (const FileInfo& entry : table) {
        ASSERT_FALSE(entry.IsDirectory());
        members.push_back(testpack::Member::File(
            entry.m_strName, bytes.substr(static_cast<std::size_t>(entry.m_nOffset),
                                          static_cast<std::size_t>(entry.m_nSize))));
        // The script is known by ".ini" in its name; with several such members the last one would
        // be kept.
        if (plat::AsciiLower(entry.m_strName).find(".ini") != std::string::npos) {
            script = members.back().data;
        }
    }
    // Gives the index of the member that a script key names, letter case ignored, or
    // members.size() when there is none.
    const auto memberOf = [&](const std::string& key) {
        const std::string name = plat::AsciiLower(ScriptValue(script, key));
        const auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) {
            return plat::AsciiLower(m.name) == name;
        });
        return static_cast<std::size_t>(it - members.begin());
    };
    const std::size_t first = memberOf("backG_1"), second = memberOf("backG_2");
    ASSERT_LT(second, members.size()) << "the question has a second frame";
    switch (damage) {
        case PackDamage::FramePictureRenamed:
            // The script is packed unchanged, so it still asks for the picture by its old name.
            members[second].name = "renamed_" + members[second].name;
            bytes = testpack::BuildPack(members);
            break;
        case PackDamage::DirectoryLoop: {
            // The script and frame 1 come first, then the loop, then the rest.
            std::vector<testpack::Member> ordered;
            for (std::size_t i = 0; i < members.size(); ++i) {
                // The script is recognised by its bytes, since only its data was kept above. Both
                // passes keep the members' relative order.
                if (i == first || members[i].data == script) ordered.push_back(members[i]);
            }
            ordered.push_back(testpack::Member::Loop("loop"));
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (i != first && members[i].data != script) ordered.push_back(members[i]);
            }
            bytes = testpack::BuildPack(ordered);
            break;
        }
        case PackDamage::Truncated:
            bytes.resize(bytes.size() / 2);
            break;
        case PackDamage::FrameScriptRenamed:
        case PackDamage::FrameScriptOverwritten:
            for (testpack::Member& member : members) {
                if (member.data != script) continue;
                if (damage == PackDamage::FrameScriptRenamed) {
                    member.name = "course.txt";
                } else {
                    // The length stays the same, so only the content of the script is lost, not
                    // its size.
                    member.data.assign(member.data.size(), '\x9c');
                }
            }
            bytes = testpack::BuildPack(members);
            break;
    }
    // The pack is a hard link to the shared course: a new file replaces it.
    fs::remove(path);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace practicetest
