// JPEG decoding into the bitmaps' own pixel format, checked against the
// general picture reader, and batches of pictures decoded on worker threads.

#include "platform/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode_threads.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/text.h"

namespace {

// A schematic screen like a course frame: title bar, menu texts, toolbar
// buttons, a drawing area with thin lines and an ellipse, a command line.
HBITMAP ScreenPicture(int w, int h) {
    HBITMAP bmp = CreateBitmap32(w, h, RGB(212, 208, 200));
    CDC dc;
    dc.CreateCompatibleDC();
    dc.SelectObject(bmp);
    dc.FillSolidRect(0, 0, w, 24, RGB(10, 36, 106));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(8, 4, "Plotvane 2004 - [Drawing1.dwg]");
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(8, 30, "File  Edit  View  Insert  Format  Tools  Draw");
    for (int i = 0; i * 26 + 28 < w; ++i) {
        dc.Draw3dRect(4 + i * 26, 52, 24, 24, RGB(255, 255, 255), RGB(128, 128, 128));
    }
    dc.FillSolidRect(20, 84, w - 40, h - 140, RGB(0, 0, 0));
    CPen yellow(PS_SOLID, 1, RGB(255, 255, 0));
    dc.SelectObject(&yellow);
    for (int i = 0; i < 30; ++i) {
        dc.MoveTo(24 + (i * 37) % (w - 48), 90 + (i * 53) % (h - 150));
        dc.LineTo(24 + (i * 71) % (w - 48), 90 + (i * 29) % (h - 150));
    }
    CPen cyan(PS_SOLID, 2, RGB(0, 255, 255));
    dc.SelectObject(&cyan);
    dc.Ellipse(w / 4, h / 3, w / 2, h * 2 / 3);
    dc.FillSolidRect(0, h - 50, w, 50, RGB(255, 255, 255));
    dc.TextOut(6, h - 44, "命令: LINE 指定第一点:");
    dc.SelectObject(static_cast<HBITMAP>(nullptr));
    return bmp;
}

// Every pixel a different colour: the hardest case for the inverse transform
// and the colour upsampling, at a size that is no multiple of the blocks.
HBITMAP NoisePicture(int w, int h) {
    HBITMAP bmp = CreateBitmap32(w, h, 0);
    CDC dc;
    dc.CreateCompatibleDC();
    dc.SelectObject(bmp);
    unsigned seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            dc.SetPixel(x, y, RGB(seed >> 8, seed >> 16, seed >> 24));
        }
    }
    dc.SelectObject(static_cast<HBITMAP>(nullptr));
    return bmp;
}

std::string Jpeg(HBITMAP bmp, int quality) {
    std::string bytes = EncodeJpeg(bmp, quality);
    DeleteBitmap(bmp);
    return bytes;
}

struct SameCase {
    const char* name;
    std::string (*bytes)();
};

class JpegAgainstGeneralReader : public ::testing::TestWithParam<SameCase> {};

// Both decoders run the same library with the same inverse transform and
// upsampling, so the pictures must agree pixel for pixel, not just within
// rounding.
TEST_P(JpegAgainstGeneralReader, DecodesEveryPixelTheSame) {
    const std::string bytes = GetParam().bytes();
    ASSERT_FALSE(bytes.empty());
    HBITMAP ours = DecodePicture(bytes.data(), bytes.size());
    HBITMAP general = plat::DecodePictureWithGeneralReader(bytes.data(), bytes.size());
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(general, nullptr);
    const CSize size = GetBitmapSize(general);
    ASSERT_EQ(GetBitmapSize(ours), size);
    int differing = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (GetBitmapPixel(ours, x, y) != GetBitmapPixel(general, x, y) && ++differing <= 5) {
                ADD_FAILURE() << "pixel (" << x << "," << y
                              << "): " << plat::Format("%06X", GetBitmapPixel(ours, x, y))
                              << " against " << plat::Format("%06X", GetBitmapPixel(general, x, y));
            }
        }
    }
    EXPECT_EQ(differing, 0);
    DeleteBitmap(ours);
    DeleteBitmap(general);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, JpegAgainstGeneralReader,
    ::testing::Values(
        SameCase{"Screen800x600Quality85", [] { return Jpeg(ScreenPicture(800, 600), 85); }},
        SameCase{"Screen333x201Quality100", [] { return Jpeg(ScreenPicture(333, 201), 100); }},
        SameCase{"Noise101x37Quality50", [] { return Jpeg(NoisePicture(101, 37), 50); }},
        SameCase{"Noise1x1Quality90", [] { return Jpeg(NoisePicture(1, 1), 90); }},
        // A file cut off in its middle still shows, its missing part filled.
        SameCase{"CutOffScreen",
                 [] {
                     std::string bytes = Jpeg(ScreenPicture(320, 240), 85);
                     bytes.resize(bytes.size() / 2);
                     return bytes;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JpegDecoder, RefusesDamagedPicturesLikeTheGeneralReader) {
    std::string headerOnly = Jpeg(ScreenPicture(64, 64), 85).substr(0, 40);
    const std::vector<std::string> damaged = {
        std::string("\xFF\xD8\xFF\xE0 not really", 15),
        headerOnly,
    };
    for (const std::string& bytes : damaged) {
        EXPECT_EQ(DecodePicture(bytes.data(), bytes.size()), nullptr) << bytes.size() << " bytes";
        EXPECT_EQ(plat::DecodePictureWithGeneralReader(bytes.data(), bytes.size()), nullptr);
    }
}

// ---------------------------------------------------------------------------
// Batches
// ---------------------------------------------------------------------------

class PictureBatchThreads : public testing_support::WithDecodeThreads<testing::Test> {
protected:
    static std::vector<unsigned char> Solid(int shade) {
        const std::string jpeg = Jpeg(CreateBitmap32(16, 16, RGB(shade, 0, 255 - shade)), 95);
        return {jpeg.begin(), jpeg.end()};
    }
    static int RedOf(HBITMAP bmp) { return GetRValue(GetBitmapPixel(bmp, 8, 8)); }
};

TEST_P(PictureBatchThreads, HandsThePicturesBackInTheOrderTheyWereAdded) {
    constexpr int kPictures = 40;
    plat::PictureBatch batch;
    for (int i = 0; i < kPictures; ++i) EXPECT_EQ(batch.Add(Solid(i * 6)), std::size_t(i));
    for (int i = 0; i < kPictures; ++i) {
        HBITMAP bmp = batch.Take(i);
        ASSERT_NE(bmp, nullptr) << i;
        EXPECT_NEAR(RedOf(bmp), i * 6, 3) << i;
        DeleteBitmap(bmp);
    }
    EXPECT_EQ(batch.Take(0), nullptr);  // taken already
    EXPECT_EQ(batch.Take(kPictures), nullptr);
}

TEST_P(PictureBatchThreads, StopsAtTheFirstUndecodablePictureAndReleasesWhatWasNotTaken) {
    for (int round = 0; round < 10; ++round) {
        plat::PictureBatch batch;
        for (int i = 0; i < 12; ++i) {
            batch.Add(i == 5 ? std::vector<unsigned char>{0xFF, 0xD8, 0xFF, 0x00} : Solid(i * 20));
        }
        for (int i = 0; i < 5; ++i) {
            HBITMAP bmp = batch.Take(i);
            ASSERT_NE(bmp, nullptr) << "round " << round << ", picture " << i;
            EXPECT_NEAR(RedOf(bmp), i * 20, 3);
            DeleteBitmap(bmp);
        }
        EXPECT_EQ(batch.Take(5), nullptr);
        // Pictures 6 to 11 go with the batch, decoded or not.
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, PictureBatchThreads, ::testing::Values(1, 2, 8),
                         testing_support::DecodeThreadsName);

// Pictures read ahead are decoded on their own thread; a batch of the same
// bytes takes each of them over once, in place of decoding it; what does not
// decode is not kept; the next read-ahead drops what nobody took.
TEST(PicturesDecodedAhead, AreTakenOnceByABatchOfTheSameBytesAndDroppedByTheNextReadAhead) {
    using Bytes = std::vector<unsigned char>;
    auto bytesOf = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    const Bytes screen = bytesOf(Jpeg(ScreenPicture(400, 300), 90));
    const Bytes noise = bytesOf(Jpeg(NoisePicture(101, 67), 80));
    const Bytes broken{0xFF, 0xD8, 0xFF, 0x00};
    const std::size_t takenBefore = plat::PicturesTakenAhead();

    plat::DecodeAhead([&] { return std::vector<Bytes>{screen, broken, noise}; });
    plat::WaitForDecodeAhead();
    EXPECT_EQ(plat::PicturesDecodedAhead(), 2u);

    {
        plat::PictureBatch batch;
        batch.Add(screen);
        // Taken over as it is added, not when a worker comes to it.
        EXPECT_EQ(plat::PicturesTakenAhead() - takenBefore, 1u);
        batch.Add(screen);
        // One of the two is the picture decoded ahead, the other decoded now.
        HBITMAP first = batch.Take(0);
        HBITMAP second = batch.Take(1);
        EXPECT_EQ(plat::PicturesTakenAhead() - takenBefore, 1u);
        EXPECT_EQ(plat::PicturesDecodedAhead(), 1u);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(GetBitmapSize(first), CSize(400, 300));
        ASSERT_EQ(GetBitmapSize(second), CSize(400, 300));
        int differing = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) {
                differing += GetBitmapPixel(first, x, y) != GetBitmapPixel(second, x, y);
            }
        }
        EXPECT_EQ(differing, 0);
        // Released while the batch lives: the memory they leave waits for the
        // next pictures.
        DeleteBitmap(first);
        DeleteBitmap(second);
    }

    plat::DecodeAhead([] { return std::vector<Bytes>{}; });
    plat::WaitForDecodeAhead();
    EXPECT_EQ(plat::PicturesDecodedAhead(), 0u);
    HBITMAP again = DecodePicture(noise.data(), noise.size());
    EXPECT_EQ(plat::PicturesTakenAhead() - takenBefore, 1u);
    DeleteBitmap(again);
    // The trim of the memory given back runs on this test's clock.
    plat::Clock::Advance(5000);
}

// A question's frames often repeat one picture: each copy read ahead is
// kept, so that none of them is decoded again when the question starts.
TEST(PicturesDecodedAhead, TheSameBytesReadTwiceAreKeptTwice) {
    using Bytes = std::vector<unsigned char>;
    const std::string jpeg = Jpeg(ScreenPicture(400, 300), 90);
    const Bytes screen(jpeg.begin(), jpeg.end());
    const std::size_t takenBefore = plat::PicturesTakenAhead();

    plat::DecodeAhead([&] { return std::vector<Bytes>{screen, screen}; });
    plat::WaitForDecodeAhead();
    EXPECT_EQ(plat::PicturesDecodedAhead(), 2u);
    EXPECT_EQ(plat::PicturesTakenAhead(), takenBefore);
    {
        plat::PictureBatch batch;
        batch.Add(screen);
        batch.Add(screen);
        EXPECT_EQ(plat::PicturesTakenAhead() - takenBefore, 2u);
        HBITMAP first = batch.Take(0);
        HBITMAP second = batch.Take(1);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        DeleteBitmap(first);
        DeleteBitmap(second);
    }
    EXPECT_EQ(plat::PicturesDecodedAhead(), 0u);
    plat::Clock::Advance(5000);
}

// Frames of one course are often pictures of one size and length: a picture
// read ahead goes only to the very bytes it was decoded from, whichever way
// they are asked for, or a learner is shown another question's frame.
struct SameLengthCase {
    const char* name;
    HBITMAP (*decode)(const std::vector<unsigned char>& bytes);
};

void PrintTo(const SameLengthCase& c, std::ostream* os) {
    *os << c.name;
}

class PicturesOfOneLength : public ::testing::TestWithParam<SameLengthCase> {
protected:
    using Bytes = std::vector<unsigned char>;

    // The same picture with the first quantisation table's DC step doubled:
    // as long as the original, and every block decodes to another shade.
    static Bytes WithDoubledDcStep(Bytes bytes) {
        for (std::size_t i = 0; i + 5 < bytes.size(); ++i) {
            if (bytes[i] == 0xFF && bytes[i + 1] == 0xDB) {
                bytes[i + 5] = static_cast<unsigned char>(bytes[i + 5] * 2);
                return bytes;
            }
        }
        ADD_FAILURE() << "no quantisation table";
        return bytes;
    }

    static int Differing(HBITMAP a, HBITMAP b) {
        const CSize size = GetBitmapSize(a);
        if (GetBitmapSize(b) != size) return -1;
        int differing = 0;
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                differing += GetBitmapPixel(a, x, y) != GetBitmapPixel(b, x, y);
            }
        }
        return differing;
    }
};

TEST_P(PicturesOfOneLength, AreNeverTakenForEachOther) {
    const std::string jpeg = Jpeg(ScreenPicture(320, 240), 90);
    const Bytes shown(jpeg.begin(), jpeg.end());
    const Bytes other = WithDoubledDcStep(shown);
    ASSERT_EQ(other.size(), shown.size());
    ASSERT_NE(other, shown);
    plat::DecodeAhead([] { return std::vector<Bytes>{}; });
    plat::WaitForDecodeAhead();
    HBITMAP otherAlone = DecodePicture(other.data(), other.size());
    HBITMAP shownAlone = DecodePicture(shown.data(), shown.size());
    ASSERT_NE(otherAlone, nullptr);
    ASSERT_NE(shownAlone, nullptr);
    ASSERT_GT(Differing(otherAlone, shownAlone), 0);
    const std::size_t takenBefore = plat::PicturesTakenAhead();

    plat::DecodeAhead([&] { return std::vector<Bytes>{shown}; });
    plat::WaitForDecodeAhead();
    ASSERT_EQ(plat::PicturesDecodedAhead(), 1u);
    HBITMAP otherTaken = GetParam().decode(other);
    ASSERT_NE(otherTaken, nullptr);
    EXPECT_EQ(Differing(otherTaken, otherAlone), 0);
    EXPECT_EQ(plat::PicturesTakenAhead(), takenBefore);
    EXPECT_EQ(plat::PicturesDecodedAhead(), 1u);
    // The picture read ahead is still there for its own bytes.
    HBITMAP shownTaken = GetParam().decode(shown);
    ASSERT_NE(shownTaken, nullptr);
    EXPECT_EQ(Differing(shownTaken, shownAlone), 0);
    EXPECT_EQ(plat::PicturesTakenAhead() - takenBefore, 1u);
    EXPECT_EQ(plat::PicturesDecodedAhead(), 0u);

    for (HBITMAP b : {otherAlone, shownAlone, otherTaken, shownTaken}) DeleteBitmap(b);
    plat::Clock::Advance(5000);
}

INSTANTIATE_TEST_SUITE_P(
    Takers, PicturesOfOneLength,
    ::testing::Values(SameLengthCase{"AQuestionsBatch",
                                     [](const std::vector<unsigned char>& bytes) {
                                         plat::PictureBatch batch;
                                         batch.Add(bytes);
                                         return batch.Take(0);
                                     }},
                      SameLengthCase{"OnePicture",
                                     [](const std::vector<unsigned char>& bytes) {
                                         return DecodePicture(bytes.data(), bytes.size());
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Pixel memory of a released screen-sized picture waits for the next
// question's pictures, and goes back to the system when none comes.
TEST(PictureMemory, KeptForTheNextPicturesAndFreedWhenNoneComes) {
    const std::string jpeg = Jpeg(ScreenPicture(400, 300), 90);
    const std::vector<unsigned char> bytes(jpeg.begin(), jpeg.end());
    constexpr std::size_t kPixelBytes = 400 * 300 * 4;
    auto decode = [&bytes] {
        plat::PictureBatch batch;
        batch.Add(bytes);
        return batch.Take(0);
    };
    HBITMAP first = decode();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(plat::KeptPictureMemory(), 0u);
    DeleteBitmap(first);
    EXPECT_EQ(plat::KeptPictureMemory(), kPixelBytes);

    // The next question comes at once and takes the memory over.
    plat::Clock::Advance(500);
    HBITMAP second = decode();
    EXPECT_EQ(plat::KeptPictureMemory(), 0u);
    DeleteBitmap(second);
    EXPECT_EQ(plat::KeptPictureMemory(), kPixelBytes);

    // Then none comes: kept a moment, freed after a couple of seconds.
    plat::Clock::Advance(1500);
    EXPECT_EQ(plat::KeptPictureMemory(), kPixelBytes);
    plat::Clock::Advance(4000);
    EXPECT_EQ(plat::KeptPictureMemory(), 0u);
}

// The memory of the question left that the next one does not take (its
// pictures were decoded ahead) is not freed as that question starts: the
// pictures read ahead for the question after it take it, and what they leave
// is freed once no picture has come for it a while.
TEST(PictureMemory, WhatANewQuestionLeavesIsTakenByThePicturesReadAheadAndTheRestFreedLater) {
    using Bytes = std::vector<unsigned char>;
    const std::string jpeg = Jpeg(ScreenPicture(400, 300), 90);
    const Bytes screen(jpeg.begin(), jpeg.end());
    constexpr std::size_t kPixelBytes = 400 * 300 * 4;
    auto decodeAll = [&screen](int count) {
        plat::PictureBatch batch;
        for (int i = 0; i < count; ++i) batch.Add(screen);
        std::vector<HBITMAP> bitmaps;
        for (int i = 0; i < count; ++i) bitmaps.push_back(batch.Take(static_cast<std::size_t>(i)));
        return bitmaps;
    };
    // The question left had three pictures.
    for (HBITMAP b : decodeAll(3)) DeleteBitmap(b);
    ASSERT_EQ(plat::KeptPictureMemory(), 3 * kPixelBytes);

    // The new question decodes one: the other two stay for what comes next.
    const std::vector<HBITMAP> shown = decodeAll(1);
    EXPECT_EQ(plat::KeptPictureMemory(), 2 * kPixelBytes);

    // The question after it has one picture, read ahead: it takes one of them.
    plat::DecodeAhead([&] { return std::vector<Bytes>{screen}; });
    plat::WaitForDecodeAhead();
    EXPECT_EQ(plat::PicturesDecodedAhead(), 1u);
    EXPECT_EQ(plat::KeptPictureMemory(), kPixelBytes);

    // The learner works on the question: the last goes back to the system.
    plat::Clock::Advance(5000);
    EXPECT_EQ(plat::KeptPictureMemory(), 0u);

    plat::DecodeAhead([] { return std::vector<Bytes>{}; });
    plat::WaitForDecodeAhead();
    for (HBITMAP b : shown) DeleteBitmap(b);
    plat::Clock::Advance(5000);
}

// Kept pictures are shared until written into: the next question decoded from
// the same bytes never sees what was written on the last one, whether it was
// drawn through a DC or had a colour replaced.
struct SharedWriteCase {
    const char* name;
    void (*write)(HBITMAP picture, COLORREF at, COLORREF paint);
};

class KeptPictures : public ::testing::TestWithParam<SharedWriteCase> {};

TEST_P(KeptPictures, SameBytesGiveTheSamePixelsAndWritingCopiesThem) {
    const std::string jpeg = Jpeg(ScreenPicture(300, 200), 90);
    plat::KeepDecodedPictures(std::size_t(16) * 1024 * 1024);
    HBITMAP first = DecodePicture(jpeg.data(), jpeg.size());
    HBITMAP second = DecodePicture(jpeg.data(), jpeg.size());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const COLORREF original = GetBitmapPixel(second, 150, 100);
    EXPECT_EQ(GetBitmapPixel(first, 150, 100), original);
    GetParam().write(first, original, RGB(1, 2, 3));
    EXPECT_EQ(GetBitmapPixel(first, 150, 100), RGB(1, 2, 3));
    EXPECT_EQ(GetBitmapPixel(second, 150, 100), original);
    HBITMAP third = DecodePicture(jpeg.data(), jpeg.size());
    EXPECT_EQ(GetBitmapPixel(third, 150, 100), original);
    plat::KeepDecodedPictures(0);
    for (HBITMAP b : {first, second, third}) DeleteBitmap(b);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, KeptPictures,
    ::testing::Values(SharedWriteCase{"DrawnThroughADc",
                                      [](HBITMAP picture, COLORREF, COLORREF paint) {
                                          CDC dc;
                                          dc.CreateCompatibleDC();
                                          dc.SelectObject(picture);
                                          dc.FillSolidRect(0, 0, 300, 200, paint);
                                          dc.SelectObject(static_cast<HBITMAP>(nullptr));
                                      }},
                      SharedWriteCase{"ColourReplaced",
                                      [](HBITMAP picture, COLORREF at, COLORREF paint) {
                                          EXPECT_GT(ReplaceBitmapColor(picture, at, paint), 0);
                                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureDecodeThreads, OnePerCoreAtMostEight) {
    plat::SetPictureDecodeThreads(0);
    EXPECT_GE(plat::PictureDecodeThreads(), 1);
    EXPECT_LE(plat::PictureDecodeThreads(), 8);
    plat::SetPictureDecodeThreads(3);
    EXPECT_EQ(plat::PictureDecodeThreads(), 3);
    plat::SetPictureDecodeThreads(0);
}

}  // namespace
