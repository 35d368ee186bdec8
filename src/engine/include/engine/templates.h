#pragma once

namespace engine {
// Registers the dialog templates of the engine's windows (once, at start-up).
void RegisterDialogTemplates();
}  // namespace engine
