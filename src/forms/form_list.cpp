/*
 * Collects the form entries defined in the separate form sources into one table, in the order of
 * the form numbers.
 */
#include "forms/form_list.h"

// Declared const and not constexpr, since a constexpr variable must be defined where it is
// declared. A new form needs a declaration here and an entry in kForms.
extern const TodokedeForm kForm1;
extern const TodokedeForm kForm2;
extern const TodokedeForm kForm3;
extern const TodokedeForm kForm3_2;
extern const TodokedeForm kForm4;
extern const TodokedeForm kForm5;
extern const TodokedeForm kForm6;
extern const TodokedeForm kForm7;
extern const TodokedeForm kForm8;
extern const TodokedeForm kForm10_2;
extern const TodokedeForm kForm10_3;
extern const TodokedeForm kForm11;
extern const TodokedeForm kForm12;
extern const TodokedeForm kForm13;
extern const TodokedeForm kForm14;
extern const TodokedeForm kForm22;
extern const TodokedeForm kForm23;
extern const TodokedeForm kForm24;
extern const TodokedeForm kForm25;
extern const TodokedeForm kForm26_2;
extern const TodokedeForm kForm26_3;

std::span<const TodokedeForm* const> TodokedeForms() {
    // Static storage keeps the returned span valid after the call.
    static constexpr const TodokedeForm* kForms[] = {
        &kForm1,  &kForm2,  &kForm3,    &kForm3_2,  &kForm4,  &kForm5,    &kForm6,
        &kForm7,  &kForm8,  &kForm10_2, &kForm10_3, &kForm11, &kForm12,   &kForm13,
        &kForm14, &kForm22, &kForm23,   &kForm24,   &kForm25, &kForm26_2, &kForm26_3,
    };
    return kForms;
}
