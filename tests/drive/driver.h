#pragma once
// tessaly-drive: plays commands read line by line and prints one line per
// event; every command ends with "ok" or "error <reason>". Commands live in a
// table of name -> handler, so later parts of the program add theirs with
// AddCommand without touching the loop.

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace drive {

class Driver;

// A command's arguments: the words after its name, and the whole text after
// it (for arguments that may hold spaces, such as file names or typed text).
struct Args {
    std::vector<std::string> words;
    std::string rest;
};

// Returns "" when the command succeeded, else the reason for "error <reason>".
using Handler = std::function<std::string(Driver& driver, const Args& args)>;

class Driver {
public:
    // appDir: the program folder (native path). The driver points the
    // program-wide values at it and answers message boxes itself.
    Driver(std::ostream& out, std::string appDir);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void AddCommand(const std::string& name, Handler handler);

    // Runs one command line; false once "quit" has run.
    bool RunLine(const std::string& line);
    // Runs lines until the end of input or "quit"; returns the exit code.
    int Run(std::istream& in);

    // Prints one event line.
    void Event(const std::string& line);
    const std::string& AppDir() const { return m_appDir; }
    // A path given to a command: as it stands when absolute, else below the
    // program folder when it exists there, else relative to the working folder.
    std::string ResolvePath(const std::string& path) const;
    void RequestQuit() { m_quit = true; }

private:
    class MessageBoxPrinter;
    std::ostream& m_out;
    std::string m_appDir;
    std::map<std::string, Handler> m_commands;
    std::shared_ptr<MessageBoxPrinter> m_boxes;
    bool m_quit = false;
};

// The data-layer commands: pack, catalogue, help, quit.
void AddDataCommands(Driver& driver);

// What `tessaly-drive --help` and the command `help` print: the options and
// every command, one line each.
extern const char* const kHelpText;

}  // namespace drive
