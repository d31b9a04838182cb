#include "forms/form_list.h"

extern const TodokedeForm kForm10_2;
extern const TodokedeForm kForm10_3;
extern const TodokedeForm kForm11;
extern const TodokedeForm kForm12;
extern const TodokedeForm kForm13;
extern const TodokedeForm kForm14;
extern const TodokedeForm kForm22;
extern const TodokedeForm kForm23;
extern const TodokedeForm kForm25;

std::span<const TodokedeForm* const> TodokedeForms() {
    static constexpr const TodokedeForm* kForms[] = {
        &kForm10_2,
        &kForm10_3,
        &kForm11,
        &kForm12,
        &kForm13,
        &kForm14,
        &kForm22,
        &kForm23,
        &kForm25,
    };
    return kForms;
}
