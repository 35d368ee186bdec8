#pragma once
// Decoding many pictures at once: a question's frames are decoded by a small
// pool of worker threads while the caller goes on reading its pack, and the
// caller takes the bitmaps back in the order it added the pictures.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/bitmap.h"

namespace plat {

// How many threads decode one batch, the caller's own included: one per core
// this process may run on, at most eight.
int PictureDecodeThreads();
// Fixes that number (tests and benchmarks); 0 goes back to one per core. Call
// it while no batch is alive.
void SetPictureDecodeThreads(int threads);

// Bytes of pixel memory kept from released pictures for the next question's
// pictures; freed when a batch is done with it or when none has come for a
// couple of seconds of the clock.
std::size_t KeptPictureMemory();

// Keeps up to maxBytes of decoded pictures (with their compressed bytes) and
// hands the same bytes the same pixels again, copied only when drawn into: for
// processes that create the same questions over and over, such as the play
// tests. 0, the default, keeps nothing.
void KeepDecodedPictures(std::size_t maxBytes);

// Pictures decoded in the background. Add queues a picture and returns its
// index (0, 1, ...); Take waits for the picture of an index and hands its
// bitmap to the caller, who owns it (nullptr for bytes that do not decode).
// Once a picture turns out undecodable, the pictures added after it are no
// longer decoded: a caller stops at the first failure anyway. Use a batch
// from one thread; whatever was not taken is released with the batch.
class PictureBatch {
public:
    PictureBatch();
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    std::size_t Add(std::vector<unsigned char> bytes);
    HBITMAP Take(std::size_t index);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Reading ahead: `read` runs on a thread of its own, at low priority, and the
// pictures it returns are decoded there one after another, while the learner
// is still on the current question. DecodePicture of the same bytes then
// takes the picture over instead of decoding it again; each is handed out
// once. A later call drops what an earlier one kept and stops its work
// between two pictures. Call it from the user-interface thread.
using PictureReadAhead = std::function<std::vector<std::vector<unsigned char>>()>;
void DecodeAhead(PictureReadAhead read);
// The pictures decoded ahead that nobody has taken yet, and how many were
// taken ready-made since the start.
std::size_t PicturesDecodedAhead();
std::size_t PicturesTakenAhead();
// Waits until the last DecodeAhead's work is done (tests and benchmarks).
void WaitForDecodeAhead();

// The picture decoded by the general reader that takes every format, never by
// the JPEG decoder DecodePicture prefers: what that decoder is compared with.
HBITMAP DecodePictureWithGeneralReader(const void* data, std::size_t len);

// The floor that picture loading is measured against: JPEG bytes decoded on
// the calling thread by one decoder into one buffer it keeps, the way the
// decoding library's own benchmark measures it. For benchmarks only.
class JpegDecodeFloor {
public:
    JpegDecodeFloor();
    ~JpegDecodeFloor();
    JpegDecodeFloor(const JpegDecodeFloor&) = delete;
    JpegDecodeFloor& operator=(const JpegDecodeFloor&) = delete;
    // False when the bytes are no JPEG picture.
    bool Decode(const void* data, std::size_t len);

private:
    struct Impl;
    std::unique_ptr<Impl> m_d;
};

}  // namespace plat
