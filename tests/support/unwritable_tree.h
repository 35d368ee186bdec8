#pragma once
// A folder tree (or one file) made unwritable for the tests' own process, as
// a read-only mount makes it, and writable again when the object goes. Root ignores file
// modes, so as root every entry gets the file system's immutable flag;
// otherwise every entry loses its write permissions.

#include <sys/types.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace testing_support {

class UnwritableTree {
public:
    explicit UnwritableTree(const std::filesystem::path& root);
    ~UnwritableTree();
    UnwritableTree(const UnwritableTree&) = delete;
    UnwritableTree& operator=(const UnwritableTree&) = delete;

    // False when this machine offers neither way (a file system without the
    // flag, say): the tree is then as writable as before.
    bool Holds() const { return m_holds; }

private:
    std::filesystem::path m_root;
    // Each entry changed and what it had before.
    std::vector<std::pair<std::filesystem::path, long>> m_changed;
    bool m_immutable = false;
    bool m_holds = false;
};

}  // namespace testing_support
