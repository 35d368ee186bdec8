// The HTML dialog's mirror of its page's fields. See page_fields.h.

#include "platform/page_fields.h"

#include <algorithm>

namespace {

// Keeps the last known value of each page field, fed from two sides: Store records what the
// program writes, with its write number, and Hear takes in what the page reports. Both fill one
// map of values, and keys that start with "text:" also go into a second map under the bare id.
// Learner fields that a report changed are marked unread, and for those ValueToWrite returns the
// page's value over the member's.
constexpr char kTextPrefix[] = "text:";
constexpr std::size_t kTextPrefixLength = sizeof(kTextPrefix) - 1;

bool IsText(const std::string& key) {
    return key.rfind(kTextPrefix, 0) == 0;
}

}  // namespace

namespace plat {

void PageFieldMirror::Store(const std::string& key, const std::string& value,
                            std::uint64_t write) {
    m_values[key] = value;
    m_writtenAt[key] = write;
    if (IsText(key)) m_elementText[key.substr(kTextPrefixLength)] = value;
}

void PageFieldMirror::Hear(const PageMessage& msg) {
    if (msg.doc != m_heardDoc) {
        m_heardDoc = msg.doc;
        m_heardChanges = 0;
    }
    // Change counts belong to one document; max keeps a message that arrives late from lowering
    // the count.
    m_heardChanges = std::max(m_heardChanges, msg.seq);
    for (const auto& [key, value] : msg.fields) {
        auto written = m_writtenAt.find(key);
        // A report older than the key's last write must not undo it: after write 5, gen 4 is
        // skipped and gen 5 is taken.
        if (written != m_writtenAt.end() && written->second > msg.gen) continue;
        auto old = m_values.find(key);
        // An element's text is the page's to show; only the learner's
        // fields wait for the members to take them in.
        if (!IsText(key) && (old == m_values.end() || old->second != value)) m_unread.insert(key);
        m_values[key] = value;
        if (IsText(key)) m_elementText[key.substr(kTextPrefixLength)] = value;
    }
}

std::string PageFieldMirror::ValueToWrite(const std::string& key,
                                          const std::string& member) const {
    const auto kept = m_values.find(key);
    return m_unread.count(key) && kept != m_values.end() ? kept->second : member;
}

std::optional<std::string> PageFieldMirror::Value(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

std::string PageFieldMirror::ElementText(const std::string& id) const {
    auto it = m_elementText.find(id);
    return it == m_elementText.end() ? std::string() : it->second;
}

}  // namespace plat
