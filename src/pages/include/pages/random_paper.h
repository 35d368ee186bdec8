#pragma once
// The random mock paper: a click on the paper list's random-paper button
// composes a paper of up to 40 questions for the current subject, preferring
// the questions not yet done, appends it to the subject's papers (and its
// items to tb_randomtest), writes the working files .mnkc.sql and .mnkc.txt
// (a fresh shuffle of every question into papers of 40, which nothing in
// the program reads back) and has the paper list rewrite its page.
//
// The drawing uses the program's own generator of 0..32767, seeded with the
// time in seconds; tests hand in their own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CKM;
class CTM;
class CTest;

namespace pages {

class ShellHost;

inline constexpr char kPaperScriptFile[] = ".mnkc.sql";
inline constexpr char kPaperRecordFile[] = ".mnkc.txt";
inline constexpr int kPaperLength = 40;
inline constexpr int kRandomMax = 32767;

// A source of pseudo-random integers 0..kRandomMax.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    virtual int Next() = 0;
};

// The program's generator: the same sequence for the same seed everywhere
// (a linear congruential generator whose bits 16..30 are the result).
class PaperRandom : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { m_state = seed; }
    int Next() override;

private:
    std::uint32_t m_state = 1;
};

// An index into a list of n entries drawn from the source, scaled from
// 0..kRandomMax; -1 when the list is empty.
int RandomIndex(RandomSource& random, std::size_t n);

// Composes the next random paper of the subject (paper id one above its last
// paper's, kind random) from the questions, appends it to the subject's
// papers and, while the study records are open, inserts its tb_randomtest
// rows. The source is seeded with `now` (seconds). Fewer than 40 questions
// give a shorter paper.
CTest* ComposeRandomPaper(CKM& subject, const std::vector<std::unique_ptr<CTM>>& questions,
                          RandomSource& random, std::int64_t now);

// The working files' bytes: every question shuffled into papers of 40 (the
// last one filled up with questions drawn again), as statements for tb_test
// and as catalogue paper records.
struct PaperFiles {
    std::string script;   // .mnkc.sql
    std::string records;  // .mnkc.txt
};
PaperFiles ShuffledPaperFiles(int subjectId, const std::vector<std::unique_ptr<CTM>>& questions,
                              RandomSource& random, std::int64_t now);
// Writes both files into the skin folder; one that cannot be created is skipped.
void WritePaperFiles(const PaperFiles& files);

// What the random paper needs of the main window: the paper list to rewrite
// its page once the new paper is in.
class PaperListHost {
public:
    virtual ~PaperListHost() = default;
    virtual void RefreshPaperList() = 0;
};

// The whole click: the paper for the main window's current subject (from the
// shell), the working files, the paper list. Nothing without a current
// subject; either host may be null.
void BuildRandomPaper(RandomSource& random, ShellHost* shell, PaperListHost* papers);

}  // namespace pages
