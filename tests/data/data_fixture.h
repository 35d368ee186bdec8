#pragma once
// A program folder per test: a scratch folder with the program's layout, the
// program-wide values pointing at it, an application identity and the texts
// the readers reported. Everything is put back when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/globals.h"

namespace datatest {

class ProgramFolderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Native path of a file below the program folder ("dat/tmdb/0000.dat").
    std::string Native(const std::string& relative) const;
    // Writes bytes below the program folder, making its folders.
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    // The bytes of a file below the program folder; nullopt when missing.
    std::optional<std::string> ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // Writes the catalogue from UTF-8 lines (GBK on disk, LF line ends) and loads it.
    void LoadCatalogue(const std::vector<std::string>& lines);
    // Makes a template database from the project's schema file.
    void MakeTemplate(const std::string& relative = "dat/tmdb/0001.dat") const;
    // What the readers reported so far (the texts the program shows), in order.
    const Reports& Shown() const { return m_reports; }

    std::filesystem::path m_root;  // the scratch folder holding the program folder
    std::filesystem::path m_dir;   // the program folder
    std::unique_ptr<AppIdentity> m_app;
    Reports m_reports;
};

// The schema kept with the course.
std::string SchemaText();

}  // namespace datatest
