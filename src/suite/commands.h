// The numbers that commands, control events and dialog results have throughout the suite.
#pragma once

namespace Command {
enum : int {
    ZoomOut = 800,
    ZoomIn = 801,
    Help = 802,
    FamilyTool = 803,
    DropList = 810,
    Menu = 812,
    FamilyKey = 813,
    Print = 814,
    Preview = 815,
    Guarded817 = 817,
    Guarded820 = 820,
    Cancel = 821,
    EditCell = 829,
    FirstBarButton = 951,  // F1
    LastBarButton = 962,   // F12
    ZoomOutBy1 = 981,      // up to five steps
    ZoomInBy1 = 986,

    Family1001 = 1001,
    OpenKihonJoho = 1002,
    OpenKisoData = 1003,
    Family1004 = 1004,
    ImportBaseInfo = 1005,
    Overwrite = 1006,
    OpenShinkokuSentaku = 1007,
    OpenShinkoku = 1008,
    OpenFuhyo1 = 1009,
    OpenFuhyo2 = 1010,
    OpenFuhyo2_2 = 1011,
    OpenFuhyo4 = 1012,
    OpenFuhyo5 = 1013,
    OpenFuhyo5_2 = 1014,
    OpenMeisai = 1015,
};
}  // namespace Command

namespace Event {
enum : int {
    Click = 0,  // also the code of a plain command
    SelectionConfirmed = 9,
    FocusLost = 0x200,
    TextChanged = 0x400,
    UpdateQuery = 0x8064,
    TabChanged = -551,
    TabChanging = -552,
    ToolBarDropDown = -710,
    ControlGotFocus = -10001,
    ControlLostFocus = -10002,
    ContextMenu = -10004,
    ListCellChanged = -10211,
    PreviewZoomPrevious = -12041,
    PreviewZoomNext = -12042,
    PreviewPagePrevious = -12043,
    PreviewPageNext = -12044,
};
}  // namespace Event

namespace DialogResult {
enum : int { Ok = 1, Cancel = 2, Preview = 1000, Print = 1002 };
}  // namespace DialogResult
