// JPEG pictures through the TurboJPEG interface, decoded straight into the
// pixel layout the bitmaps keep, and the worker threads that decode the
// pictures of a question side by side.

#include "platform/picture.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "bitmap_internal.h"
#include "clock_driver.h"
#include "platform/clock.h"

namespace {

// TJPF_BGRA lays a pixel out as the bytes B, G, R, A: on a little-endian
// machine that is the 0xAARRGGBB word of the bitmaps' own format, alpha
// opaque, so nothing is converted after decoding or when drawing.
static_assert(std::endian::native == std::endian::little, "pixel layout of the decoded pictures");
constexpr int kPixelFormat = TJPF_BGRA;
constexpr int kBytesPerPixel = 4;

// The general reader refuses pictures that need more memory than this; a
// damaged header must not make us try either.
constexpr std::int64_t kMaxPictureBytes = std::int64_t(256) * 1024 * 1024;
constexpr int kMaxDecodeThreads = 8;

// A TurboJPEG handle must not be shared between threads: one per thread,
// released when the thread ends.
class Decompressor {
public:
    Decompressor() : m_handle(tjInitDecompress()) {}
    ~Decompressor() {
        if (m_handle) tjDestroy(m_handle);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    tjhandle Handle() const { return m_handle; }

private:
    tjhandle m_handle;
};

tjhandle ThreadDecompressor() {
    thread_local Decompressor decompressor;
    return decompressor.Handle();
}

struct JpegHeader {
    int width = 0;
    int height = 0;
};

bool ReadHeader(tjhandle tj, const unsigned char* data, std::size_t len, JpegHeader* header) {
    if (tj == nullptr || data == nullptr || len == 0 || len > ULONG_MAX) return false;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(tj, data, static_cast<unsigned long>(len), &header->width,
                            &header->height, &subsampling, &colorspace) != 0) {
        return false;
    }
    // Four-colour pictures have no conversion to screen colours here; the
    // general reader takes them.
    if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) return false;
    return header->width > 0 && header->height > 0 &&
           std::int64_t(header->width) * header->height * kBytesPerPixel <= kMaxPictureBytes;
}

// Damaged data that the library can still finish (a cut-off file, say) is
// only a warning: the picture is complete, its missing part grey, as the
// general reader also accepts it.
bool DecodeInto(tjhandle tj, const unsigned char* data, std::size_t len, const JpegHeader& header,
                unsigned char* pixels, int pitch) {
    if (tjDecompress2(tj, data, static_cast<unsigned long>(len), pixels, header.width, pitch,
                      header.height, kPixelFormat, 0) == 0) {
        return true;
    }
    return tjGetErrorCode(tj) == TJERR_WARNING;
}

// Fresh memory costs a page fault per page on first touch, which for a
// screen-sized picture takes longer than decoding it. Pixel memory of large
// pictures is therefore kept when their bitmap goes and handed to the next
// picture of the same size: a question's frames take over the memory of the
// question deleted before it. What the new question does not take (its
// pictures were most often decoded ahead) waits for the question after it,
// whose pictures the reading ahead decodes next; so the peak is never raised,
// and nothing is unmapped as a question starts. What is left is freed once no
// picture has come for it a while: while the learner works on the question,
// or after they have left the questions, when the program's footprint goes
// back to what it was.
constexpr std::int64_t kKeepIdleMs = 2000;
constexpr std::size_t kRecycleFromBytes = 256 * 1024;
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kMaxRecycledBytes = std::size_t(64) * 1024 * 1024;

class PixelMemory {
public:
    void* Take(std::size_t bytes) {
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
                if (it->first == bytes) {
                    void* memory = it->second;
                    m_kept.erase(it);
                    m_keptBytes -= bytes;
                    return memory;
                }
            }
        }
        // Rows that start on a cache line let the decoder write them with
        // streaming stores, which skip reading the fresh memory first.
        void* memory = nullptr;
        return posix_memalign(&memory, kCacheLine, bytes) == 0 ? memory : nullptr;
    }

    void Give(void* memory, std::size_t bytes) {
        {
            std::lock_guard lock(m_mutex);
            if (m_keptBytes + bytes <= kMaxRecycledBytes) {
                m_kept.emplace_back(bytes, memory);
                m_keptBytes += bytes;
                m_lastGiveMs = plat::Clock::NowMs();
                ScheduleIdleTrim();
                return;
            }
        }
        std::free(memory);
    }

    std::size_t KeptBytes() {
        std::lock_guard lock(m_mutex);
        return m_keptBytes;
    }

private:
    // Timers live on the user-interface thread; memory given back on another
    // thread is freed by the timer the next block given back here starts.
    void ScheduleIdleTrim() {
        if (m_idleTimer != 0 || !plat::detail::OnTimerThread()) return;
        m_idleTimer = plat::Clock::Start(kKeepIdleMs, true, [this] { TrimIfIdle(); });
    }

    void TrimIfIdle() {
        {
            std::lock_guard lock(m_mutex);
            if (!m_kept.empty() && plat::Clock::NowMs() - m_lastGiveMs < kKeepIdleMs) return;
            plat::Clock::Stop(m_idleTimer);
            m_idleTimer = 0;
        }
        Trim();
    }

    // Frees what no picture took: kept memory only serves the pictures of
    // the questions to come, never anything else the program allocates.
    void Trim() {
        std::vector<std::pair<std::size_t, void*>> kept;
        {
            std::lock_guard lock(m_mutex);
            kept.swap(m_kept);
            m_keptBytes = 0;
        }
        for (const auto& block : kept) std::free(block.second);
    }

    std::mutex m_mutex;
    std::vector<std::pair<std::size_t, void*>> m_kept;
    std::size_t m_keptBytes = 0;
    std::int64_t m_lastGiveMs = 0;
    plat::TimerId m_idleTimer = 0;
};

// Never destroyed: bitmaps released during the program's exit still give
// their memory back to it.
PixelMemory& Pixels() {
    static auto* pixels = new PixelMemory();
    return *pixels;
}

// Memory for pixels: plain for small pictures, recycled for large ones.
std::shared_ptr<std::uint32_t> AllocatePixels(int w, int h, bool recycle) {
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * kBytesPerPixel;
    if (recycle && bytes >= kRecycleFromBytes) {
        void* memory = Pixels().Take(bytes);
        if (memory == nullptr) return {};
        return std::shared_ptr<std::uint32_t>(static_cast<std::uint32_t*>(memory),
                                              [bytes](std::uint32_t* p) { Pixels().Give(p, bytes); });
    }
    void* memory = nullptr;
    if (posix_memalign(&memory, kCacheLine, std::max<std::size_t>(bytes, 1)) != 0) return {};
    return std::shared_ptr<std::uint32_t>(static_cast<std::uint32_t*>(memory),
                                          [](std::uint32_t* p) { std::free(p); });
}

int CoresAvailable() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

namespace plat::detail {

std::shared_ptr<std::uint32_t> NewPixels(int w, int h, bool recycle) {
    // Rows and sizes are counted in ints where the toolkit paints the memory.
    if (w <= 0 || h <= 0 || std::int64_t(w) * h > INT_MAX / kBytesPerPixel) return {};
    return AllocatePixels(w, h, recycle);
}

HBITMAP DecodeJpeg(const unsigned char* data, std::size_t len) {
    tjhandle tj = ThreadDecompressor();
    JpegHeader header;
    if (!ReadHeader(tj, data, len, &header)) return nullptr;
    std::shared_ptr<std::uint32_t> pixels = NewPixels(header.width, header.height, true);
    if (!pixels) return nullptr;
    if (!DecodeInto(tj, data, len, header, reinterpret_cast<unsigned char*>(pixels.get()),
                    header.width * kBytesPerPixel)) {
        return nullptr;
    }
    return new Bitmap(header.width, header.height, false, std::move(pixels));
}

}  // namespace plat::detail

std::string EncodeJpeg(HBITMAP hBitmap, int quality) {
    if (hBitmap == nullptr) return {};
    tjhandle tj = tjInitCompress();
    if (tj == nullptr) return {};
    const unsigned char* pixels = reinterpret_cast<const unsigned char*>(hBitmap->Bits());
    // JPEG has no alpha: a picture that carries it is written as it shows.
    std::vector<std::uint32_t> opaque;
    if (hBitmap->alpha) {
        const std::uint32_t* bits = hBitmap->Bits();
        opaque.assign(bits, bits + std::size_t(hBitmap->width) * std::size_t(hBitmap->height));
        for (std::uint32_t& p : opaque) p = plat::detail::Unpremultiplied(p) | plat::detail::kOpaque;
        pixels = reinterpret_cast<const unsigned char*>(opaque.data());
    }
    unsigned char* out = nullptr;
    unsigned long size = 0;
    std::string bytes;
    if (tjCompress2(tj, pixels, hBitmap->width, hBitmap->width * kBytesPerPixel, hBitmap->height,
                    kPixelFormat, &out, &size, TJSAMP_420, std::clamp(quality, 1, 100), 0) == 0) {
        bytes.assign(reinterpret_cast<const char*>(out), size);
    }
    tjFree(out);
    tjDestroy(tj);
    return bytes;
}

// ---------------------------------------------------------------------------
// The batch and its worker threads
// ---------------------------------------------------------------------------

struct plat::PictureBatch::State {
    enum class Stage { Queued, Running, Done };
    struct Item {
        std::vector<unsigned char> bytes;
        HBITMAP bitmap = nullptr;
        Stage stage = Stage::Queued;
        bool taken = false;
    };

    std::mutex mutex;
    std::condition_variable finished;
    // A deque: items keep their place while more are added.
    std::deque<Item> items;
    // The first index that did not decode; nothing after it is decoded.
    std::size_t failedFrom = SIZE_MAX;

    // Decodes item i when it is still queued; false when it was not.
    bool RunIfQueued(std::unique_lock<std::mutex>& lock, std::size_t i) {
        Item& item = items[i];
        if (item.stage != Stage::Queued) return false;
        std::vector<unsigned char> bytes = std::move(item.bytes);
        if (i > failedFrom) {
            item.stage = Stage::Done;
            return true;
        }
        item.stage = Stage::Running;
        lock.unlock();
        HBITMAP bitmap = DecodePicture(bytes.data(), bytes.size());
        // The compressed bytes go as soon as they are decoded.
        std::vector<unsigned char>().swap(bytes);
        lock.lock();
        item.bitmap = bitmap;
        item.stage = Stage::Done;
        if (bitmap == nullptr) failedFrom = std::min(failedFrom, i);
        finished.notify_all();
        return true;
    }
};

namespace {

using BatchState = plat::PictureBatch::State;

std::atomic<int> g_fixedThreads{0};

// Worker threads shared by every batch; the thread that takes the pictures
// decodes too, so the pool has one thread fewer than the batch uses.
class DecodePool {
public:
    ~DecodePool() { StopAll(); }

    void Post(std::shared_ptr<BatchState> state, std::size_t index) {
        std::lock_guard lock(m_mutex);
        const int workers = plat::PictureDecodeThreads() - 1;
        if (workers <= 0) return;  // the caller decodes everything itself
        while (static_cast<int>(m_threads.size()) < workers) {
            m_threads.emplace_back([this] { Work(); });
        }
        m_queue.emplace_back(std::move(state), index);
        m_wake.notify_one();
    }

    // Ends every worker; later posts start new ones.
    void StopAll() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
        std::lock_guard lock(m_mutex);
        m_threads.clear();
        m_queue.clear();
        m_stop = false;
    }

private:
    void Work() {
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            auto [state, index] = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            std::unique_lock batchLock(state->mutex);
            state->RunIfQueued(batchLock, index);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<std::shared_ptr<BatchState>, std::size_t>> m_queue;
    std::vector<std::thread> m_threads;
    bool m_stop = false;
};

DecodePool& Pool() {
    static DecodePool pool;
    return pool;
}

// The pictures of what the learner will most likely ask for next, decoded on
// one thread while they work. Everything but the reading and the decoding
// happens under the lock. Pictures are freed only by the next request, on the
// user-interface thread: freeing gives pixel memory back on the clock, which
// belongs to that thread; Take runs on the decoding workers too.
class AheadDecoder {
public:
    ~AheadDecoder() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            ++m_generation;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
        std::lock_guard lock(m_mutex);
        DropLocked();
    }

    void Start(plat::PictureReadAhead read) {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        DropLocked();
        m_request = std::move(read);
        m_busy = true;
        if (!m_thread.joinable()) m_thread = std::thread([this] { Work(); });
        m_wake.notify_all();
    }

    HBITMAP Take(const void* data, std::size_t len) {
        std::lock_guard lock(m_mutex);
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            if (it->bytes.size() == len && std::memcmp(it->bytes.data(), data, len) == 0) {
                HBITMAP bitmap = it->bitmap;
                m_kept.erase(it);
                ++m_taken;
                return bitmap;
            }
        }
        return nullptr;
    }

    std::size_t Count() {
        std::lock_guard lock(m_mutex);
        return m_kept.size();
    }
    std::size_t Taken() {
        std::lock_guard lock(m_mutex);
        return m_taken;
    }

    void Wait() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_busy; });
    }

private:
    struct Kept {
        std::vector<unsigned char> bytes;
        HBITMAP bitmap;
    };

    void Work() {
        // The learner's own clicks and pages come first.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_request; });
            if (m_stop) return;
            plat::PictureReadAhead read = std::exchange(m_request, nullptr);
            const unsigned generation = m_generation;
            lock.unlock();
            std::vector<std::vector<unsigned char>> pictures = read();
            lock.lock();
            for (std::vector<unsigned char>& bytes : pictures) {
                if (generation != m_generation) break;
                lock.unlock();
                // Not DecodePicture: it would take the kept picture of the
                // same bytes read earlier, and keep one where two are wanted.
                HBITMAP bitmap = plat::detail::DecodePictureNotAhead(bytes.data(), bytes.size());
                lock.lock();
                if (bitmap == nullptr) continue;
                if (generation != m_generation) {
                    m_discarded.push_back(bitmap);
                    break;
                }
                m_kept.push_back({std::move(bytes), bitmap});
            }
            if (!m_request) {
                m_busy = false;
                m_idle.notify_all();
            }
        }
    }

    void DropLocked() {
        for (const Kept& k : m_kept) m_discarded.push_back(k.bitmap);
        m_kept.clear();
        FreeDiscardedLocked();
    }
    void FreeDiscardedLocked() {
        for (HBITMAP b : m_discarded) DeleteBitmap(b);
        m_discarded.clear();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    plat::PictureReadAhead m_request;
    std::vector<Kept> m_kept;
    std::vector<HBITMAP> m_discarded;
    unsigned m_generation = 0;
    std::size_t m_taken = 0;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

AheadDecoder& Ahead() {
    static AheadDecoder ahead;
    return ahead;
}

}  // namespace

HBITMAP plat::detail::TakeDecodedAhead(const void* data, std::size_t len) {
    return Ahead().Take(data, len);
}

namespace plat {

std::size_t KeptPictureMemory() { return Pixels().KeptBytes(); }

void DecodeAhead(PictureReadAhead read) { Ahead().Start(std::move(read)); }
std::size_t PicturesDecodedAhead() { return Ahead().Count(); }
std::size_t PicturesTakenAhead() { return Ahead().Taken(); }
void WaitForDecodeAhead() { Ahead().Wait(); }

int PictureDecodeThreads() {
    if (const int fixed = g_fixedThreads.load(); fixed > 0) return fixed;
    return std::clamp(CoresAvailable(), 1, kMaxDecodeThreads);
}

void SetPictureDecodeThreads(int threads) {
    Pool().StopAll();
    g_fixedThreads = std::clamp(threads, 0, kMaxDecodeThreads);
}

PictureBatch::PictureBatch() : m_state(std::make_shared<State>()) {}

PictureBatch::~PictureBatch() {
    std::unique_lock lock(m_state->mutex);
    for (State::Item& item : m_state->items) {
        if (item.stage == State::Stage::Queued) {
            item.stage = State::Stage::Done;
            std::vector<unsigned char>().swap(item.bytes);
        }
    }
    m_state->finished.wait(lock, [this] {
        return std::none_of(m_state->items.begin(), m_state->items.end(),
                            [](const State::Item& i) { return i.stage == State::Stage::Running; });
    });
    for (State::Item& item : m_state->items) {
        if (!item.taken && item.bitmap) DeleteBitmap(item.bitmap);
        item.bitmap = nullptr;
    }
}

std::size_t PictureBatch::Add(std::vector<unsigned char> bytes) {
    // A picture decoded already (the next question's, read ahead) is taken
    // over here: handed to a worker, it would keep its taker waiting for that
    // worker's turn on a processor the browser engine is busy with.
    if (HBITMAP ready = detail::TakeDecodedPicture(bytes.data(), bytes.size())) {
        std::lock_guard lock(m_state->mutex);
        m_state->items.push_back({{}, ready, State::Stage::Done, false});
        return m_state->items.size() - 1;
    }
    std::size_t index = 0;
    {
        std::lock_guard lock(m_state->mutex);
        index = m_state->items.size();
        m_state->items.push_back({std::move(bytes), nullptr, State::Stage::Queued, false});
    }
    Pool().Post(m_state, index);
    // The caller reads no further ahead than the workers can take: it decodes
    // a waiting picture itself first. So at most one compressed picture per
    // worker waits in memory, and with one thread every picture is decoded
    // as soon as it is read.
    const std::size_t workers = static_cast<std::size_t>(PictureDecodeThreads() - 1);
    std::unique_lock lock(m_state->mutex);
    for (;;) {
        std::size_t waiting = 0;
        std::size_t first = m_state->items.size();
        for (std::size_t i = 0; i < m_state->items.size(); ++i) {
            if (m_state->items[i].stage != State::Stage::Queued) continue;
            if (waiting++ == 0) first = i;
        }
        if (waiting <= workers) break;
        m_state->RunIfQueued(lock, first);
    }
    return index;
}

HBITMAP PictureBatch::Take(std::size_t index) {
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    if (index >= s.items.size()) return nullptr;
    while (s.items[index].stage != State::Stage::Done) {
        // Rather than wait, decode the next picture nobody has started yet.
        bool ran = false;
        for (std::size_t i = index; i < s.items.size() && !ran; ++i) ran = s.RunIfQueued(lock, i);
        if (!ran) s.finished.wait(lock);
    }
    State::Item& item = s.items[index];
    if (item.taken) return nullptr;
    item.taken = true;
    return std::exchange(item.bitmap, nullptr);
}

// ---------------------------------------------------------------------------
// The floor
// ---------------------------------------------------------------------------

struct JpegDecodeFloor::Impl {
    Decompressor decompressor;
    std::vector<unsigned char> pixels;
};

JpegDecodeFloor::JpegDecodeFloor() : m_d(std::make_unique<Impl>()) {}
JpegDecodeFloor::~JpegDecodeFloor() = default;

bool JpegDecodeFloor::Decode(const void* data, std::size_t len) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    tjhandle tj = m_d->decompressor.Handle();
    JpegHeader header;
    if (!ReadHeader(tj, bytes, len, &header)) return false;
    const std::size_t size = std::size_t(header.width) * header.height * kBytesPerPixel;
    if (m_d->pixels.size() < size) m_d->pixels.resize(size);
    return DecodeInto(tj, bytes, len, header, m_d->pixels.data(), header.width * kBytesPerPixel);
}

}  // namespace plat
