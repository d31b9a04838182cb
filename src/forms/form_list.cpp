#include "forms/form_list.h"

std::span<const TodokedeForm* const> TodokedeForms() { return {}; }
