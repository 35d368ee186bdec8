// The catalogue loader on arbitrary text.

#include <cstddef>
#include <cstdint>

#include "data/globals.h"
#include "fuzz_support.h"

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProgramFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("dat\\tmdb\\0000.dat", data, size);
    (void)Globals::LoadKMFromXML();
    // Freed after every input, so that no run starts with an earlier catalogue.
    Globals::FreeCatalogue();
    return 0;
}
