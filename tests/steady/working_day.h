// An individual's form 1 is opened, edited, filled from the base information, previewed, printed and closed.
// The frame runs in this process, so that a fault reaches it.
#pragma once

#include <string>
#include <vector>

#include "tests/steady/faults.h"
#include "tests/support/replay_run.h"

enum class Onset { Start, AfterOpen };

struct DayResult {
    // Those of "open edit import preview print number log note save" that did not happen, in this order.
    // What follows from an earlier loss, such as the note of a page that was not printed, is left out.
    std::string lost;
    // Without the questions and the notice that every such day brings.
    std::vector<std::string> messages;
    // Of the same boxes.
    std::vector<std::string> titles;
    int screenRecords = 0;
    bool unloadable = false;
};

DayResult WorkThroughDay(const Fault& fault, Onset onset);

// Plays the steps of a replay in the sample corporation with the fault in place from the start, and answers
// every question Yes. What the message boxes said. Besides the replay's steps, "print-at-open FORM" opens the
// form and gives it the print command in the same go, before it has dealt with what it posted to itself, as
// an application may; "at-open FORM STEP" plays the step so.
std::vector<std::string> MessagesOfSteps(const Fault& fault, const std::vector<std::string>& steps);
// The same, and what the host reported.
struct PlayedSteps {
    std::vector<std::string> messages;
    Reports reports;
};
PlayedSteps PlaySteps(const Fault& fault, const std::vector<std::string>& steps);
