#pragma once
// A program folder for the tests of the layers that show windows: besides
// the program folder, message boxes that answer with their default button and
// record their texts.

#include <memory>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "harness.h"

namespace datatest {

class WindowedFolderTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_boxes = std::make_unique<testing_support::MessageBoxes>();
    }
    void TearDown() override {
        ProgramFolderTest::TearDown();
        m_boxes.reset();
    }
    // Texts of the message boxes shown so far.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& box : (*m_boxes)->shown) texts.push_back(box.text);
        return texts;
    }

    std::unique_ptr<testing_support::MessageBoxes> m_boxes;
};

}  // namespace datatest
