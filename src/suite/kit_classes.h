// The kit's control classes, for dialog resources. A control's title in the resource is its name,
// followed by its persisted properties, each behind a "|":
//
//     CONTROL "FormSelectorLabel|様式の選択(&2):", 203, KIT_LABEL, 0, 45, 5, 50, 9
//
// The style word takes the bits of the like Windows control (WS_TABSTOP, WS_GROUP, SS_CENTER,
// BS_DEFPUSHBUTTON ...). A control that nobody asks for may have an empty name.
#pragma once

// The first property is the text.
#define KIT_LABEL "{4004166A-8584-4845-A43A-1D738905A21D}"
#define KIT_CHECK_BOX "{4A5344DD-2407-48D6-A35F-052CD3C662D8}"
#define KIT_RADIO_BUTTON "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D501}"
#define KIT_BUTTON "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D502}"
#define KIT_GROUP_BOX "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D503}"

// A drop-down list. The properties are the entries it starts with.
#define KIT_SELECTOR "{15E8AAED-F466-42AC-AB1E-DE31C9E1C8D5}"

// A form body. The properties name its tab order, if it has one. The control's name and the tab order's
// name, in capitals, are RCDATA resources of the dialog's module.
#define KIT_FORM_LAYOUT "{846E97FA-AAF1-4C66-AD3E-5FB77A04C6FB}"

// No properties.
#define KIT_NUMBER_EDIT "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D504}"
#define KIT_DATE_EDIT "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D505}"
#define KIT_TEXT_EDIT "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D506}"
#define KIT_PICTURE "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D507}"
#define KIT_TAB_CONTROL "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D508}"

// The print engine's preview control. It takes all the room that its dialog gains by resizing.
#define KIT_PRINT_PREVIEW "{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D509}"
