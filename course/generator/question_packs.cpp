/*
 * Builds a pack of pictures and a frame script for each question table and writes it to the
 * program folder. A table is first turned into a plan, and both the script entries and the drawn
 * backgrounds come from that plan, so they agree on names and places. Worker threads build the
 * packs in memory; the calling thread writes them out after all workers have finished.
 */
#include "question_packs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "engine/frame_script.h"
#include "frame_pictures.h"
#include "frame_script.h"
#include "generation_error.h"
#include "pack_writer.h"
#include "platform/text.h"
#include "question_layout.h"
#include "questions/catalog.h"

namespace course {

namespace {

constexpr COLORREF kFigureColor = RGB(255, 0, 0);
constexpr COLORREF kHintColor = RGB(255, 0, 0);
constexpr const char* kScriptMember = "course.ini";
// Drawing and encoding the pictures is most of the generator's time; packs
// are independent, so a few threads share them.
constexpr unsigned kMostThreads = 4;

std::string BackgroundName(int frame) {
    return plat::Format("bg%d.jpg", frame);
}

std::string FigureText(const CRect& r) {
    return plat::Format("<(255,0,0),4,%d,%d,%d,%d>", r.left, r.top, r.right, r.bottom);
}

ScriptFrame ScriptFrameOf(const FramePlan& f) {
    ScriptFrame out;
    out.background = BackgroundName(f.frame);
    // The program keeps a value's first characters only: figures past them
    // would arrive cut, so they are left out.
    std::size_t length = 0;
    // The length counts the text form of the figures: 10,20,110,60 gives
    // "<(255,0,0),4,10,20,110,60>", 26 characters. A total equal to the limit still fits. The loop
    // stops at the first figure that does not, so the script keeps an unbroken run from the start
    // in method order.
    for (const CRect& r : f.figures) {
        length += FigureText(r).size();
        if (length > engine::kMaxScriptValue) break;
        out.figures.push_back({kFigureColor, {r.left, r.top, r.right, r.bottom}});
    }
    if (!f.hints.empty()) {
        out.panelX = f.panel.left;
        out.panelY = f.panel.top;
    }
    for (const std::string& line : f.hints) out.hints.push_back({kHintColor, line});
    return out;
}

std::string BuildQuestionPack(const questions::QuestionTable& table, FrameCanvas& canvas) {
    const QuestionPlan plan = PlanQuestion(table);
    std::vector<PackMember> members;
    std::vector<ScriptFrame> script;
    for (const FramePlan& f : plan.frames) {
        script.push_back(ScriptFrameOf(f));
        members.push_back({BackgroundName(f.frame), DrawFramePicture(canvas, plan, f)});
    }
    // The script goes in front of the pictures, but its text is complete only once the loop has
    // seen every frame.
    members.insert(members.begin(),
                   {kScriptMember, ToGbk(FrameScriptText(script),
                                         plat::Format("question %d, frame script", table.id))});
    for (const ButtonFace& b : plan.buttons) {
        members.push_back({b.stem + "_in.jpg", DrawButtonPicture(b, true)});
        members.push_back({b.stem + "_out.jpg", DrawButtonPicture(b, false)});
    }
    if (plan.dragPicture) members.push_back({"bk_drag.jpg", DrawDragPicture(*plan.dragPicture)});
    return BuildPack(members);
}

}  // namespace

std::vector<const questions::QuestionTable*> QuestionTablesToDraw() {
    return questions::AllTables();
}

void WriteQuestionPacks(std::span<const questions::QuestionTable* const> tables,
                        ProgramFolder& folder) {
    std::vector<std::string> packs(tables.size());
    std::vector<std::exception_ptr> failures(tables.size());
    std::atomic<std::size_t> next{0};
    // The atomic counter gives each index to one worker, which writes only that index's slots in
    // vectors already at full size, so no lock is needed. Each worker draws on its own canvas.
    const auto work = [&] {
        FrameCanvas canvas;
        for (std::size_t i = next++; i < tables.size(); i = next++) {
            // An exception leaving a thread's function would end the program, so it is kept in the
            // table's slot and the worker goes on.
            try {
                packs[i] = BuildQuestionPack(*tables[i], canvas);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, which the clamp raises to 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::thread> pool;
    // Counting starts at 1 because the caller works too: 3 tables and 4 threads start 2 extra
    // ones.
    for (unsigned t = 1; t < threads && t < tables.size(); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    // Going in table order makes the reported failure independent of thread timing. If table index
    // 2 failed first, packs 0 and 1 are written and nothing after them.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        folder.WriteBytes(plat::Format("dat/tmdb/%d.dat", tables[i]->id), packs[i]);
    }
}

}  // namespace course
