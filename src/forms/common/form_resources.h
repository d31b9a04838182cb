// Macros for the resource script of a form. N is the form's number, such as 10_3.
#pragma once

#include "suite/kit_classes.h"

// clang-format off
#define FORM_QUOTE(text) #text

// Places and sizes are in dialog units. The kit moves down whatever stands below a body that needs more room.
#define FORM_DIALOG_HEAD(id, width, height) \
    id DIALOGEX 0, 0, width, height STYLE DS_SETFONT | WS_CHILD FONT 9, "ＭＳ Ｐゴシック"

#define FORM_LABEL(id, name, text, top) CONTROL name "|" text, id, KIT_LABEL, SS_CENTER, 10, top, 390, 12

#define FORM_BODY(id, names, top) CONTROL names, id, KIT_FORM_LAYOUT, WS_TABSTOP, 10, top, 390, 50

// The usual dialog: the title above one body.
#define FORM_DIALOG(id, N, title) \
    FORM_DIALOG_HEAD(id, 410, 93) \
    BEGIN \
    FORM_LABEL(1013, FORM_QUOTE(Todokede##N##_Label1), title, 10) \
    FORM_BODY(1011, FORM_QUOTE(Todokede##N##_Body1|Todokede##N##_TabOrder1), 32) \
    END

// The body layout and the tab order in the form's folder.
#define FORM_LAYOUTS(N, folder) \
    TODOKEDE##N##_BODY1 RCDATA FORM_QUOTE(folder/body.layout) \
    TODOKEDE##N##_TABORDER1 RCDATA FORM_QUOTE(folder/tab_order.txt)
// clang-format on
