/*
 * Expands the list of question ids into a sorted table list, an id lookup and the factory
 * registrations. TableFor fills its map from AllTables. Both containers are built on the first
 * call and kept, so that call must come after the tables are initialised.
 */
#include "questions/catalog.h"

#include <algorithm>
#include <map>

#include "engine/factory.h"
#include "questions/classes.h"

namespace questions {

const std::vector<const QuestionTable*>& AllTables() {
#define TESSALY_TABLE_OF(id) &kCTM##id,
    static const std::vector<const QuestionTable*> tables = [] {
        std::vector<const QuestionTable*> listed = {TESSALY_QUESTION_IDS(TESSALY_TABLE_OF)};
        // The ids are listed by topic, with 1131 and 1132 ahead of 1122, so sorting is needed.
        std::sort(listed.begin(), listed.end(),
                  [](const QuestionTable* a, const QuestionTable* b) { return a->id < b->id; });
        return listed;
    }();
#undef TESSALY_TABLE_OF
    return tables;
}

const QuestionTable* TableFor(int id) {
    static const std::map<int, const QuestionTable*> byId = [] {
        std::map<int, const QuestionTable*> m;
        for (const QuestionTable* t : AllTables()) m[t->id] = t;
        return m;
    }();
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

void RegisterQuestionClasses() {
#define TESSALY_REGISTER(id) engine::RegisterQuestionClass(id, [] { return new CTM##id(); });
    TESSALY_QUESTION_IDS(TESSALY_REGISTER)
#undef TESSALY_REGISTER
}

}  // namespace questions
