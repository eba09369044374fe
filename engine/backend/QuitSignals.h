#pragma once
// QuitSignals: SIGINT, SIGTERM and SIGHUP (the terminal that started the game went away) end a run the way closing
// its window does: as a quit request, so that the game stamps its leave times on the way out.
// - Watch() routes the three to one flag, and may be called again; Received() reads it.
// - Installed before the window's libraries start, the handlers stay the program's own.
namespace engine::QuitSignals {

void Watch();
bool Received();

} // namespace engine::QuitSignals
