#include "forms/form_list.h"

extern const TodokedeForm kForm10_3;

std::span<const TodokedeForm* const> TodokedeForms() {
    static constexpr const TodokedeForm* kForms[] = {
        &kForm10_3,
    };
    return kForms;
}
