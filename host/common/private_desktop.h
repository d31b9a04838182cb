#pragma once

// Moves the calling thread, which must have no window yet, to a desktop of its own. No other program
// can then take the focus from its windows, so replays and tests can run side by side.
void UsePrivateDesktop();
