#pragma once
// What the HTML dialog knows of its page's fields: a mirror of the bound
// fields as last written by the program or reported by the page, by
// "kind:id" ("value:name", "checked:agree", "radio:answer", "text:title"),
// so that reading the page never waits for it.
//
// Writes and reports cross on their way: each write of the program's has a
// number, and the page's reports say the last write it had applied, so a
// report made before the page applied a write is older than that write and
// is not taken for its field. A field the learner changed that the members
// have not taken in yet (UpdateData) keeps the learner's value when the
// members are written again. The page counts the learner's changes per
// document; the mirror keeps what it has heard of them, so that the page
// can keep a change the program had not heard of when it wrote.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/page_bridge.h"

namespace plat {

class PageFieldMirror {
public:
    // A number for a write of ours, newer than every one before.
    std::uint64_t NextWrite() { return ++m_lastWrite; }
    std::uint64_t LastWrite() const { return m_lastWrite; }

    // Our write of a field, made as write number `write`.
    void Store(const std::string& key, const std::string& value, std::uint64_t write);
    // A page's report: its fields are taken unless we wrote them since.
    void Hear(const PageMessage& msg);

    // What a write of the members puts into a field whose member holds
    // `member`: the member, or the learner's value the members have not
    // taken in yet.
    std::string ValueToWrite(const std::string& key, const std::string& member) const;
    // The members have taken in the page's values.
    void TakenIn() { m_unread.clear(); }

    std::optional<std::string> Value(const std::string& key) const;
    // The element's text as last written or reported ("" when neither).
    std::string ElementText(const std::string& id) const;
    // The element's text is known only to the page now (its HTML was written).
    void ForgetElementText(const std::string& id) { m_elementText.erase(id); }

    // The document heard from last, and the learner's changes in it heard of.
    const std::string& HeardDocument() const { return m_heardDoc; }
    std::uint64_t HeardChanges() const { return m_heardChanges; }

private:
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::uint64_t> m_writtenAt;
    std::uint64_t m_lastWrite = 0;
    std::string m_heardDoc;
    std::uint64_t m_heardChanges = 0;
    std::set<std::string> m_unread;
    std::map<std::string, std::string> m_elementText;
};

}  // namespace plat
