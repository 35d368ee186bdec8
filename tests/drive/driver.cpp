/*
 * Plays text commands against the program and reports what happens as lines on one stream. Run
 * feeds lines to RunLine, which looks up the handler by the first word, calls it and closes with
 * "ok" or "error" and the reason it returned. Handlers and message boxes print through Event, so
 * their lines come before that closing line. The constructor points program-wide state at this
 * driver and the destructor takes it back, so drivers in one process must follow one another, not
 * overlap. The built-in commands list a pack's nested tables and reload and count the catalogue.
 */
#include "driver.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "data/globals.h"
#include "data/pack.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace drive {

// Message boxes become "msgbox <text>" lines, answered with their default button.
class Driver::MessageBoxPrinter : public plat::MessageBoxService {
public:
    explicit MessageBoxPrinter(Driver& driver) : m_driver(driver) {}
    // Returns at once instead of waiting for a user, so code that shows a box runs on unattended.
    // The caption is dropped.
    int Show(CWnd*, const std::string& text, const std::string&, UINT type) override {
        m_driver.Event("msgbox " + text);
        return plat::DefaultButtonOf(type);
    }

private:
    // The message box service shares ownership of this printer, so the printer could outlive the
    // driver it refers to; ~Driver prevents that by clearing the service.
    Driver& m_driver;
};

// The printer merely stores the reference to the driver while the members are still being set up.
// The body uses m_appDir because appDir has been moved from.
Driver::Driver(std::ostream& out, std::string appDir)
    : m_out(out), m_appDir(std::move(appDir)), m_boxes(std::make_shared<MessageBoxPrinter>(*this)) {
    Globals::SetProgramFolder(m_appDir);
    plat::SetMessageBoxService(m_boxes);
    AddDataCommands(*this);
}

Driver::~Driver() {
    // Cleared first: a box shown after this driver is gone would otherwise print through a dead
    // reference.
    plat::SetMessageBoxService(nullptr);
    ResetProgramGlobals();
}

void Driver::AddCommand(const std::string& name, Handler handler) {
    // Assignment replaces a handler of the same name, which is how AddQuestionCommands puts its
    // own "quit" in place of the one registered by the constructor.
    m_commands[name] = std::move(handler);
}

void Driver::Event(const std::string& line) {
    // Flushed line by line, so a reader on a pipe sees an event when it happens and loses none if
    // the program stops abruptly.
    m_out << line << '\n' << std::flush;
}

std::string Driver::ResolvePath(const std::string& path) const {
    // A leading backslash counts as absolute too.
    if (path.empty() || path.front() == '/' || path.front() == '\\') return path;
    const std::string below = m_appDir + "/" + path;
    if (plat::FileExists(below)) return below;
    return path;
}

bool Driver::RunLine(const std::string& line) {
    const std::string text = plat::Trim(line);
    if (text.empty()) return !m_quit;
    Args args;
    std::istringstream words(text);
    std::string name;
    words >> name;
    for (std::string w; words >> w;) args.words.push_back(w);
    // text is trimmed, so the name starts at index 0 and the cut falls right behind it. "pack a
    // b.dat" gives the words "a" and "b.dat", while rest keeps both spaces: "a  b.dat".
    args.rest = plat::Trim(std::string_view(text).substr(name.size()));
    const auto it = m_commands.find(name);
    const std::string error =
        it == m_commands.end() ? "unknown command " + name : it->second(*this, args);
    Event(error.empty() ? "ok" : "error " + error);
    // Tested after the closing line is printed, so "quit" still gets its "ok".
    return !m_quit;
}

int Driver::Run(std::istream& in) {
    for (std::string line; std::getline(in, line);) {
        if (!RunLine(line)) break;
    }
    // The exit code is 0 even when commands failed; failures show in the output alone.
    return 0;
}

namespace {

// Directory tables are listed as deep as a sound pack goes.
constexpr int MAX_LISTED_DEPTH = 64;

// Prints an entry and then, for a directory, its contents one level deeper. The first error ends
// the whole listing and is passed up unchanged; lines printed before it stay.
std::string ListTable(Driver& driver, CExtractFiles& pack, const std::vector<FileInfo>& table,
                      int depth) {
    for (const FileInfo& entry : table) {
        driver.Event(std::string(static_cast<std::size_t>(2 * depth), ' ') +
                     plat::Format("entry %s %d %d %d", entry.m_strName.c_str(), entry.m_nSize,
                                  entry.m_nOffset, entry.m_nFlags));
        if (!entry.IsDirectory()) continue;
        // Bounds the recursion whatever the pack holds: a directory at depth 63 is still printed,
        // but its table is not read.
        if (depth + 1 >= MAX_LISTED_DEPTH) return "directories nested too deep";
        std::vector<FileInfo> nested;
        if (!pack.ReadDirectory(entry, nested))
            return "cannot read the table of directory " + entry.m_strName;
        const std::string error = ListTable(driver, pack, nested, depth + 1);
        if (!error.empty()) return error;
    }
    return {};
}

std::string PackCommand(Driver& driver, const Args& args) {
    // rest is used instead of words so that file names may hold spaces.
    if (args.rest.empty()) return "usage: pack <file>";
    const std::string path = driver.ResolvePath(args.rest);
    if (!plat::FileExists(path)) return "no such file " + args.rest;
    CExtractFiles pack(path);
    std::vector<FileInfo> table;
    if (!pack.ReadFileList(table)) return "cannot read the file list of " + args.rest;
    return ListTable(driver, pack, table, 0);
}

std::string CatalogueCommand(Driver& driver, const Args&) {
    // Freed before loading so that a repeated command counts afresh.
    Globals::FreeCatalogue();
    if (!plat::FileExists(g_strAppDir + "\\dat\\tmdb\\0000.dat"))
        return "no catalogue in " + driver.AppDir();
    // The texts that loading returns come out as msgbox lines ahead of the summary.
    AfxMessageBoxes(Globals::LoadKMFromXML());
    std::size_t chapters = 0, points = 0, lessons = 0, papers = 0;
    for (const auto& km : g_arrKM) {
        chapters += km->m_arrZhangjie.size();
        for (const auto& zj : km->m_arrZhangjie) points += zj->m_arrZSD.size();
        lessons += km->m_arrVideo.size();
        papers += km->m_arrTest.size();
    }
    driver.Event(plat::Format(
        "catalogue subjects=%zu chapters=%zu points=%zu questions=%zu lessons=%zu papers=%zu",
        g_arrKM.size(), chapters, points, g_arrTM.size(), lessons, papers));
    return {};
}

std::string QuitCommand(Driver& driver, const Args&) {
    driver.RequestQuit();
    return {};
}

}  // namespace

// Written by hand, not built from the command table, so a new command needs its line here. It
// lists the question commands even for a driver that has just the data commands.
const char* const kHelpText =
    "usage: tessaly-drive [--appdir DIR] [--screen WIDTHxHEIGHT]\n"
    "Commands, one a line; each ends with 'ok' or 'error <reason>'. Coordinates are client\n"
    "coordinates of the current frame window.\n"
    "  pack <file>                  list a pack's file table\n"
    "  catalogue                    load the catalogue and count what it holds\n"
    "  question <id> [exam] [autohelp]\n"
    "                               delete the current question and start question <id> at\n"
    "                               frame 1; popup choices still queued are dropped\n"
    "  click|dblclick|rclick <x> <y>\n"
    "  down|up|rdown|rup|move <x> <y>\n"
    "  popup-choose <cmd>           the next popup menu returns <cmd> (0 closes it)\n"
    "  key <name> [ctrl] [alt] [shift] [hold=<name>]\n"
    "  type <text>                  type UTF-8 text into the focused control\n"
    "  menu <path>                  click through the simulated menu bar: menu 06>24>02\n"
    "  select <x> <y> <index>       choose an item of the combo box at (x,y)\n"
    "  settext <x> <y> <text>       focus the edit at (x,y), select all, type the text\n"
    "  slide <x> <y> <position>     drag the slider at (x,y) to the position\n"
    "  flypick <k>                  press button k of the open toolbar fly-out\n"
    "  shot <file>                  save a PNG of the host window as it shows now\n"
    "  wait <ms>                    advance the virtual clock\n"
    "  state                        print the question's frame, status and methods done\n"
    "  help                         print this text\n"
    "  quit                         delete the current question and end\n";

void AddDataCommands(Driver& driver) {
    driver.AddCommand("pack", PackCommand);
    driver.AddCommand("catalogue", CatalogueCommand);
    driver.AddCommand("help", [](Driver& d, const Args&) -> std::string {
        // The final newline is trimmed first, or the split would end in an empty line.
        for (const std::string& line : plat::Split(plat::TrimRight(kHelpText), '\n')) d.Event(line);
        return "";
    });
    driver.AddCommand("quit", QuitCommand);
}

}  // namespace drive
