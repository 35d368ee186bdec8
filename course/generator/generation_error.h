#pragma once
// The one failure the generator knows: something it must make could not be
// made. The message names the file or the datum; main prints it and fails the
// build step.

#include <stdexcept>
#include <string>

namespace course {

class GenerationError : public std::runtime_error {
public:
    explicit GenerationError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace course
