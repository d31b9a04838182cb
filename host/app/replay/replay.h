// A replay drives the real windows by a list of steps, and reports what the add-in gave the kit, the data
// store and the engine. docs/replay.md lists the steps and reports.
#pragma once

#include <string>

#include "host/common/company.h"

namespace app {

class Frame;

// Plays the file, or standard input for "-", and closes the frame. False when a step could not be done.
bool RunReplay(const std::wstring& file, Frame& frame, ICompany& company);

}  // namespace app
