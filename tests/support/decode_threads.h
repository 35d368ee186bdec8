#pragma once
// Runs a fixture's tests with a fixed number of picture-decoding threads, the
// test's parameter, and puts the default (one per core) back afterwards.

#include <gtest/gtest.h>

#include <string>

#include "platform/picture.h"
#include "platform/text.h"

namespace testing_support {

template <class Fixture>
class WithDecodeThreads : public Fixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        plat::SetPictureDecodeThreads(this->GetParam());
    }
    void TearDown() override {
        plat::SetPictureDecodeThreads(0);
        Fixture::TearDown();
    }
};

// "T4" for four threads.
inline std::string DecodeThreadsName(const testing::TestParamInfo<int>& info) {
    return plat::Format("T%d", info.param);
}

}  // namespace testing_support
