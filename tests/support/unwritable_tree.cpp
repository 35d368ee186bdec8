/*
 * Changes the entries of a tree one by one, notes each change, then tries a write to learn whether
 * the tree really refuses it; the destructor undoes what was noted. Root works through the
 * immutable flag, other users through the permission bits.
 */
#include "unwritable_tree.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace testing_support {
namespace {

// The entry's flags word, or -1 when it cannot be read or changed here.
long SwapFlags(const std::filesystem::path& entry, bool set, long* before) {
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer.
    const int fd = ::open(entry.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    int flags = 0;
    long result = -1;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        if (before) *before = flags;
        int next = set ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &next) == 0) result = next;
    }
    ::close(fd);
    return result;
}

}  // namespace

UnwritableTree::UnwritableTree(const std::filesystem::path& root) : m_root(root) {
    std::vector<std::filesystem::path> entries{root};
    const bool folder = std::filesystem::is_directory(root);
    if (folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Symbolic links are left out because open, stat and chmod follow them and would
            // change a target that may lie outside the tree.
            if (!entry.is_symlink()) entries.push_back(entry.path());
        }
    }
    m_immutable = ::geteuid() == 0;
    for (const auto& entry : entries) {
        if (m_immutable) {
            long before = 0;
            // The entries flagged before a failure are already in m_changed, so they are still
            // restored.
            if (SwapFlags(entry, true, &before) < 0) break;
            m_changed.emplace_back(entry, before);
        } else {
            struct stat st {};
            if (::stat(entry.c_str(), &st) != 0) continue;
            ::chmod(entry.c_str(), st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
            m_changed.emplace_back(entry, static_cast<long>(st.st_mode));
        }
    }
    if (!folder) {
        // Append mode leaves the content alone if the open succeeds.
        m_holds = !std::ofstream(root, std::ios::app).is_open();
        return;
    }
    const std::filesystem::path probe = root / "probe-of-unwritable-tree";
    m_holds = !std::ofstream(probe).is_open();
    if (!m_holds) std::filesystem::remove(probe);
}

UnwritableTree::~UnwritableTree() {
    // For chmod the mask drops the file type from the saved mode: 0100644 becomes 0644.
    for (const auto& [entry, before] : m_changed) {
        if (m_immutable) {
            SwapFlags(entry, false, nullptr);
        } else {
            ::chmod(entry.c_str(), static_cast<mode_t>(before) & 07777);
        }
    }
}

}  // namespace testing_support
