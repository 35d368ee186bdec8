#pragma once
// Pages kept ready off screen: fresh loads of page files a browser showed,
// each with the bytes its file had (or will have, for a page made ahead of a
// write), so that asking for that file again while it has them shows the
// page at once. The pool's rules, apart from the engine: at most a set
// number of pages, the newest last; a page file with the same bytes is kept
// once; a page shows only once loaded, and only while its file still has its
// bytes.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/load_sequence.h"

namespace plat {

// `Handle` is what the owner keeps of a page (its view and page); it tells
// whether the page is still there through `Live()`.
template <class Handle>
class KeptPagePool {
public:
    struct Page {
        Handle handle;
        std::string address;
        std::string bytes;
        bool ready = false;
        // For a page made of bytes its file did not hold yet: the key its
        // load is served them by (empty for others).
        std::string aheadKey;
    };
    using Pages = std::vector<Page>;

    Pages& pages() { return m_pages; }
    const Pages& pages() const { return m_pages; }

    // The page kept of the file with these bytes, if any; it becomes the
    // newest.
    bool Refresh(const std::string& address, const std::string& bytes) {
        auto same = std::find_if(m_pages.begin(), m_pages.end(), [&](const Page& p) {
            return p.handle.Live() && p.address == address && p.bytes == bytes;
        });
        if (same == m_pages.end()) return false;
        std::rotate(same, same + 1, m_pages.end());
        return true;
    }

    // Takes out the oldest pages until at most `keep` are left.
    Pages TakeOldest(std::size_t keep) {
        Pages gone;
        while (m_pages.size() > keep) {
            gone.push_back(std::move(m_pages.front()));
            m_pages.erase(m_pages.begin());
        }
        return gone;
    }

    void Add(Page page) { m_pages.push_back(std::move(page)); }

    // The page kept of the file at `address` as it is now (`bytesNow`),
    // loaded and ready to show.
    typename Pages::iterator FindReady(const std::string& address, const std::string& bytesNow) {
        return std::find_if(m_pages.begin(), m_pages.end(), [&](const Page& p) {
            return p.ready && p.handle.Live() && p.address == address && p.bytes == bytesNow;
        });
    }

    // Whether a page made ahead of a write to the file at `address` is ready.
    bool HasReadyAhead(const std::string& address) const {
        return std::any_of(m_pages.begin(), m_pages.end(), [&](const Page& p) {
            return p.ready && p.handle.Live() && p.address == address && !p.aheadKey.empty();
        });
    }

private:
    Pages m_pages;
};

// Whether a page kept ready is ready once its load has ended: it loaded, it
// is still at its address (not gone on by itself), and it shows the bytes it
// is kept for (the file did not change while it loaded; a page made ahead
// took the bytes given for it).
inline bool ReadyAfterLoad(bool loaded, bool atItsAddress, bool showsItsBytes) {
    return loaded && atItsAddress && showsItsBytes;
}

// A page kept ready is made once the browser has shown its page a while
// (kKeepReadyDelayMs), so that it does not slow the page the learner is
// looking at; not when another page was asked for meanwhile (`stillShown`
// false), and later while any browser's page is loading: the engine's one
// renderer does one thing at a time. The timers must outlive the wait
// (they are the window's).
inline constexpr int kKeepReadyDelayMs = 300;
void KeepReadySoon(LoadTimers& timers, std::function<bool()> stillShown,
                   std::function<bool()> anyLoadUnderWay, std::function<void()> make);

}  // namespace plat
