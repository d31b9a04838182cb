// The names of the option dialog's controls that more than one step uses.
#pragma once

namespace OptionControl {

// These strings have to match the control names in the dialog's layout exactly. A mistyped one
// still compiles and shows up only when the control is looked up at run time.
inline constexpr char kTabs[] = "TabControl_Option";

// The names for the paper, the scale and the margins. The scale and the horizontal margin each
// have a separate label beside the editor, so code that enables or hides an editor may have to
// treat its label too.
inline constexpr char kPaper[] = "Combo_PrintPaper";
inline constexpr char kManualScale[] = "Check_Scale";
inline constexpr char kScale[] = "NumEditor_Scale";
inline constexpr char kScaleUnit[] = "Static_PercentStr";
inline constexpr char kVerticalMargin[] = "NumEditor_VMargin";
inline constexpr char kHorizontalMargin[] = "NumEditor_HMargin";
inline constexpr char kHorizontalMarginRange[] = "Static_HMarginRange";
inline constexpr char kPunchHole[] = "Radio_HMarginPunchHole";
inline constexpr char kCentered[] = "Radio_HMarginBalance";
inline constexpr char kDirect[] = "Radio_HMarginDirect";

// The names for the title, the period, the office names, the page numbers and the date.
inline constexpr char kTitle[] = "TextEdit_ChohyoTitle";
inline constexpr char kPeriodFormat[] = "Combo_KikanFormat";
inline constexpr char kOfficeName[] = "Check_PrintJigyoushoMei";
inline constexpr char kAccountingOfficeName[] = "Check_PrintTarvikJimushoMei";
inline constexpr char kPrintPageNumbers[] = "Check_PrintPageNo";
inline constexpr char kFirstPageNumber[] = "NumEditor_StartPageNo";
inline constexpr char kPageNumberStyle[] = "Combo_PageFormatType";
inline constexpr char kPageNumberStyleLabel[] = "Static_PageFormatType";
inline constexpr char kPrintDate[] = "Check_PrintDate";
inline constexpr char kProcessingDate[] = "Radio_Shoribi";
inline constexpr char kSpecifiedDate[] = "Radio_Shiteibi";
inline constexpr char kDate[] = "DateEditor_Shiteibi";

}  // namespace OptionControl
