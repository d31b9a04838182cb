// The round of work that the leak test and the benchmark repeat.
#pragma once

#include <string>

// Replay steps that open, edit, preview, print and close the form. Every question must be answered with yes.
inline std::string RoundSteps(const std::string& form, int round) {
    return "open " + form + "\ntype 002 " + std::to_string(1 + round % 9) +
           "\nkey F12\nclose\nprint page.pdf\nclose\n";
}
