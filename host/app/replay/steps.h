// What each step of a replay does.
#pragma once

#include "host/app/frame/frame.h"
#include "host/app/replay/player.h"
#include "host/app/replay/step_words.h"

namespace app {

// What the steps work on.
struct Stage {
    Frame& frame;
    ICompany& company;
    Player& player;
    int answer = IDNO;
    std::string pdfFile;
};

// Throws StepError when the step cannot be done.
void PlayStep(Stage& stage, StepWords& words);

}  // namespace app
