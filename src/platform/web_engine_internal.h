#pragma once
// The browser engine's set-up, shared by every browser of the program.

class QWebEngineProfile;

namespace plat::detail {

// One profile for every browser of the program, nothing kept on disk; made
// (and the engine started) on first use. It lives as long as the process,
// because pages must never outlive it.
QWebEngineProfile* BrowserProfile();

}  // namespace plat::detail
