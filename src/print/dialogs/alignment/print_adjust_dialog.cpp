/*
 * Runs the three steps of the alignment wizard in one window. Each step has a Show method that
 * switches the page and fills its controls, and OnNext and OnBack choose among them by step_. The
 * margins are copied into the two axes at construction and stay unchanged there; the user's input
 * is kept beside them as a direction and an adjustment. The resulting margin is computed from
 * these when it is shown and again when it is stored.
 */
#include "print/dialogs/alignment/print_adjust_dialog.h"

#include <algorithm>

#include "print/dialogs/alignment/test_mark.h"
#include "print/dialogs/margins.h"
#include "print/print_texts.h"
#include "util/text/format.h"

namespace {

constexpr int kLayout = 226;
constexpr int kTestPrintLayout = 223;
constexpr int kAdjustLayout = 224;
constexpr int kConfirmLayout = 225;
constexpr int kCaptionString = 201;
constexpr int kPictureBitmap = 425;

constexpr char kPagePlace[] = "ITEMID_STATIC";
constexpr char kBackButton[] = "ITEMID_PREV";
constexpr char kNextButton[] = "ITEMID_NEXT";
constexpr char kTestPrintButton[] = "Push_Mark";
constexpr char kSitsRight[] = "Radio_Right";
constexpr char kNeedsAdjusting[] = "Radio_Adjust";
constexpr char kHorizontalDirection[] = "Combo_Length";
constexpr char kHorizontalAdjustment[] = "Edit_Length";
constexpr char kVerticalDirection[] = "Combo_Cross";
constexpr char kVerticalAdjustment[] = "Edit_Cross";

// Positions in a direction list.
constexpr int kSubtract = 0;
constexpr int kAdd = 1;

}  // namespace

CPrintAdjustBaseDialog::CPrintAdjustBaseDialog(HMODULE resourceModule, PrintInfoManager& manager)
    : PrintWindowBase(kLayout, resourceModule),
      manager_(manager),
      picture_(LoadBitmapA(resourceModule, MAKEINTRESOURCEA(kPictureBitmap))),
      horizontal_{kHorizontalDirection, kHorizontalAdjustment, "Static_AdjustRangeX"},
      vertical_{kVerticalDirection, kVerticalAdjustment, "Static_AdjustRangeY"} {
    // Without offsets from the printer both minimums are 0.
    const POINT offsets = manager.Printers().GetPhysicalOffsets().value_or(POINT{});
    horizontal_.margin = manager.Settings().margins.horizontalMargin;
    horizontal_.printerMinimum = MinimumMargin(offsets.x);
    vertical_.margin = manager.Settings().margins.verticalMargin;
    vertical_.printerMinimum = MinimumMargin(offsets.y);
}

CommandMap CPrintAdjustBaseDialog::OwnCommands() const {
    using Self = CPrintAdjustBaseDialog;
    static const CommandMapEntry kRows[] = {
        OnControl(kBackButton, Event::Click, &Self::OnBack),
        OnControl(kNextButton, Event::Click, &Self::OnNext),
        OnControl(kSitsRight, Event::Click, &Self::OnModeChosen),
        OnControl(kNeedsAdjusting, Event::Click, &Self::OnModeChosen),
        OnControl(kHorizontalDirection, Event::SelectionConfirmed, &Self::OnHorizontalDirectionChosen),
        OnControl(kVerticalDirection, Event::SelectionConfirmed, &Self::OnVerticalDirectionChosen),
        OnControl(kHorizontalAdjustment, Event::FocusLost, &Self::CheckHorizontalAdjustment),
        OnControl(kVerticalAdjustment, Event::FocusLost, &Self::CheckVerticalAdjustment),
        OnControl(kTestPrintButton, Event::Click, &Self::OnTestPrint),
    };
    return kRows;
}

bool CPrintAdjustBaseDialog::Initialize() {
    SetCaptionById(kCaptionString, LayoutModule());
    return true;
}

// The three pages must be registered before they are created, and created before the first step is
// shown.
void CPrintAdjustBaseDialog::InitControls() {
    RegisterItemTemplate(kPagePlace, TestPrint, kTestPrintLayout);
    RegisterItemTemplate(kPagePlace, Adjust, kAdjustLayout);
    RegisterItemTemplate(kPagePlace, Confirm, kConfirmLayout);
    CreateRegisteredItems(/*withTabs=*/false);
    ShowTestPrintStep();
}

// Common to the steps: there is no way back from the first, and the last one turns the Next button
// into the deciding one.
void CPrintAdjustBaseDialog::ShowStep(Step step) {
    step_ = step;
    EnableControl(kBackButton, step != TestPrint);
    SetFocusItem(step);
    if (const auto button = QueryControl<INPKitStaticText>(kNextButton)) {
        button->SetText(Bstr(step == Confirm ? "決定" : "次へ(&N) >"));
    }
}

// Shows the margins as they were when the wizard opened, also after a return from the adjust step.
void CPrintAdjustBaseDialog::ShowTestPrintStep() {
    ShowStep(TestPrint);
    ShowMargin("Static_Ordinate4", horizontal_.margin);
    ShowMargin("Static_Abscissa4", vertical_.margin);
    FocusControl(kTestPrintButton);
}

void CPrintAdjustBaseDialog::ShowAdjustStep() {
    ShowStep(Adjust);
    if (const auto picture = QueryControl<INPKitPicture>("Picture_Bitmap2"))
        picture->SetBitmap(picture_.get());
    if (const auto controls = GetControls()) controls->SetInnerWindow(GetItemHandle(Adjust));
    const char* mode = adjusting_ ? kNeedsAdjusting : kSitsRight;
    SetChecked(mode, true);
    // The direction is selected first, because SetupAdjustment reads it back from the list. Since
    // the axis remembers it, returning from the confirm step brings the earlier choice back.
    for (Axis* axis : {&horizontal_, &vertical_}) {
        SelectIndex(axis->directionList, axis->add ? kAdd : kSubtract);
        SetupAdjustment(*axis);
    }
    // Called directly, so that adjusting_ and the enabled controls agree with the button just
    // checked without waiting for a click.
    OnModeChosen();
    FocusControl(mode);
}

void CPrintAdjustBaseDialog::ShowConfirmStep() {
    ShowStep(Confirm);
    ShowMargin("Static_Ordinate6", ResultingMargin(horizontal_));
    ShowMargin("Static_Abscissa6", ResultingMargin(vertical_));
    FocusControl(kNextButton);
}

void CPrintAdjustBaseDialog::ShowMargin(const char* label, double margin) {
    ShowText(label, Format("%3.1fmm", margin));
}

// Rounded, so that the bound which the label shows can itself be typed.
NumberRange CPrintAdjustBaseDialog::Axis::Range() const {
    // Subtracting may not go below the printer's minimum: a margin of 15.0 with a minimum of 4.2
    // allows 0 to 10.8. A margin already below the minimum allows only 0.
    if (!add) return {0, std::max(0.0, RoundMargin(margin - printerMinimum))};
    // Adding may not pass kMaxMargin: a margin of 15.0 allows up to 984.9.
    return {0, margin > kMaxMargin ? kMaxMargin : RoundMargin(kMaxMargin - margin)};
}

// The order matters: the range depends on the direction, and the adjustment is cut to that range
// before the editor gets it. With a range of 0 to 10.8, an adjustment of 20.0 becomes 10.8, and
// switching back to adding does not restore the 20.0. No selection counts as subtracting.
void CPrintAdjustBaseDialog::SetupAdjustment(Axis& axis) {
    axis.add = SelectedIndex(axis.directionList).value_or(kSubtract) != kSubtract;
    axis.adjustment = std::min(axis.adjustment, axis.Range().maximum);
    SetupLengthEditor(axis.editor, axis.adjustment, axis.Range(), axis.rangeLabel);
}

// Takes the range afresh, as its bounds change with the direction.
void CPrintAdjustBaseDialog::CheckAdjustment(Axis& axis) {
    axis.adjustment = AcceptOrRestore(axis.editor, axis.Range(), axis.adjustment);
}

// A margin of 15.0 less 2.5 gives 12.5. If the user said that the mark sits right, the adjustment
// is kept but ignored. Starting from the unchanged axis margin means that going back and forth
// does not apply the move twice.
double CPrintAdjustBaseDialog::ResultingMargin(const Axis& axis) const {
    const double move = axis.add ? axis.adjustment : -axis.adjustment;
    return RoundMargin(adjusting_ ? axis.margin + move : axis.margin);
}

void CPrintAdjustBaseDialog::OnBack() {
    if (step_ == Adjust) {
        ShowTestPrintStep();
    } else if (step_ == Confirm) {
        ShowAdjustStep();
    }
}

void CPrintAdjustBaseDialog::OnNext() {
    switch (step_) {
        case TestPrint: ShowAdjustStep(); break;
        case Adjust:
            // Checked here as well as on loss of focus, so that the confirm step works with
            // checked values however Next was triggered.
            CheckAdjustment(horizontal_);
            CheckAdjustment(vertical_);
            ShowConfirmStep();
            break;
        case Confirm:
            // Written before the dialog ends, so the caller finds the new margins in the manager's
            // settings once it sees Ok.
            manager_.Settings().margins.horizontalMargin = ResultingMargin(horizontal_);
            manager_.Settings().margins.verticalMargin = ResultingMargin(vertical_);
            EndDialog(DialogResult::Ok);
            break;
    }
}

// Serves both radio buttons, so it reads the state of one instead of relying on which was clicked.
// The adjustment controls are usable only while adjusting.
void CPrintAdjustBaseDialog::OnModeChosen() {
    adjusting_ = IsChecked(kNeedsAdjusting);
    for (const Axis* axis : {&horizontal_, &vertical_}) {
        EnableControls({axis->directionList, axis->editor, axis->rangeLabel}, adjusting_);
    }
    EnableControls({"Static_LengthPosition", "Static_Lengthmm", "Static_CorssPosition", "Static_Crossmm"},
                   adjusting_);
}

void CPrintAdjustBaseDialog::OnTestPrint() {
    if (ShowMessage(MessageKind::YesNo, kPrintCaption,
                    "専用用紙の位置合わせのためのテスト印刷を行います。\nよろしいですか？") == IDYES) {
        // Prints with the unadjusted margins, since the move entered in the next step is added to
        // or subtracted from these.
        PrintTestMark(manager_.Printers(), horizontal_.margin, vertical_.margin);
    }
}
