// Which texts may reach paper. The cells, the data store and the base information refuse any other with
// the reason given here, since a page would print such a character as a box or as another character.
#pragma once

#include <string>
#include <string_view>

// Why a text of code page 932 cannot be printed, for the user; empty when it can.
std::string PrintRefusal(std::string_view text);
