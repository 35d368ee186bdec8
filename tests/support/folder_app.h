#pragma once
// The application object on a program folder the test gives, instead of the
// folder of the executable.

#include <string>
#include <utility>

#include "app/korvel_app.h"

namespace testing_support {

class FolderApp : public CKorvelApp {
public:
    explicit FolderApp(std::string folder) : m_folder(std::move(folder)) {}

protected:
    std::string ProgramFolder() const override { return m_folder; }

private:
    std::string m_folder;
};

}  // namespace testing_support
