// The option dialog's first page: paper, scale and margins.
#include "print/dialogs/alignment/print_adjust_dialog.h"
#include "print/dialogs/margins.h"
#include "print/dialogs/option/option_controls.h"
#include "print/dialogs/option/papers.h"
#include "print/dialogs/option/print_option_dialog.h"
#include "util/text/mbcs.h"

using namespace OptionControl;

namespace {

constexpr int kPaperList = 59047940;
constexpr NumberRange kScaleRange{50, 200};

Paper BasePaper(const PrintLayoutBlock& layout) { return {layout.basePaperCode, layout.baseOrientation}; }

NumberRange MarginRange(int physicalOffset) { return {MinimumMargin(physicalOffset), kMaxMargin}; }

}  // namespace

void PrintOptionDialog::LoadPaperPage() {
    const PrintLayoutBlock& layout = settings_.layout;
    ShowText("Static_FormType", PaperKindName(layout.paperKind));
    ShowText("Static_BasePaper", PaperText(BasePaper(layout)));

    acceptedScale_ = layout.scalePercent;
    SetChecked(kManualScale, layout.manualScale);
    SetupIntegerEditor(kScale, TruncateSetting(acceptedScale_), kScaleRange);
    if (const auto editor = QueryControl<INPKitNumberEdit>(kScale)) {
        editor->SetSteps(/*smallStep=*/10, /*largeStep=*/50);
    }
    const bool scalable = paperPage_ == GeneralPaper && layout.offersScale;
    EnableControl(kManualScale, scalable);
    EnableControls({kScale, kScaleUnit}, scalable && layout.manualScale);

    acceptedVerticalMargin_ = settings_.margins.verticalMargin;
    acceptedHorizontalMargin_ = settings_.margins.horizontalMargin;
    SetupLengthEditor(kVerticalMargin, acceptedVerticalMargin_, MarginRange(physicalOffsets_.y),
                      "Static_VMarginRange");
    SetupLengthEditor(kHorizontalMargin, acceptedHorizontalMargin_, MarginRange(physicalOffsets_.x),
                      kHorizontalMarginRange);

    if (paperPage_ == GeneralPaper) {
        LoadGeneralPaper();
    } else {
        ShowText("Static_PrintPaper", PaperText(BasePaper(layout)));
    }
    FocusControl(FirstPaperControl());
}

void PrintOptionDialog::LoadGeneralPaper() {
    FillComboFromList(kPaper, kPaperList);
    SelectComboValue(kPaper, PaperKeyOf({settings_.layout.paperCode, settings_.layout.orientation}));
    EnableControls({kPaper, "Static_LabelPrintPaper"}, CanChoosePaper());

    const int mode = settings_.margins.marginMode;
    SetChecked(kPunchHole, mode == MarginMode::PunchHole);
    SetChecked(kCentered, mode == MarginMode::Centered);
    SetChecked(kDirect, mode == MarginMode::Direct);
    OnMarginModeChosen();
}

void PrintOptionDialog::StorePaperPage() {
    CheckScale();
    CheckVerticalMargin();
    CheckHorizontalMargin();
    PrintLayoutBlock& layout = settings_.layout;
    PrinterMarginRecord& margins = settings_.margins;
    if (paperPage_ == GeneralPaper) {
        // A fixed paper need not be among those of the list.
        if (CanChoosePaper()) {
            const Paper paper = PaperOfKey(SelectedCode(kPaper));
            layout.paperCode = paper.code;
            layout.orientation = paper.orientation;
        }
        margins.marginMode = IsChecked(kPunchHole)  ? MarginMode::PunchHole
                             : IsChecked(kCentered) ? MarginMode::Centered
                                                    : MarginMode::Direct;
    }
    layout.manualScale = IsChecked(kManualScale);
    layout.scalePercent = GetNumberValue(kScale).value_or(0);
    margins.verticalMargin = GetNumberValue(kVerticalMargin).value_or(0);
    margins.horizontalMargin = GetNumberValue(kHorizontalMargin).value_or(0);
}

bool PrintOptionDialog::CanChoosePaper() const {
    return settings_.layout.paperKind != PaperKind::Government &&
           ReadFixedText(settings_.layout.paperLock) != "FIXEDPAPER";
}

const char* PrintOptionDialog::FirstPaperControl() const {
    if (paperPage_ == PreprintedPaper) return kHorizontalMargin;
    return CanChoosePaper() ? kPaper : kVerticalMargin;
}

void PrintOptionDialog::CheckScale() {
    acceptedScale_ = AcceptOrRestore(kScale, kScaleRange, acceptedScale_);
}

void PrintOptionDialog::CheckVerticalMargin() {
    acceptedVerticalMargin_ =
        AcceptOrRestore(kVerticalMargin, MarginRange(physicalOffsets_.y), acceptedVerticalMargin_);
}

void PrintOptionDialog::CheckHorizontalMargin() {
    acceptedHorizontalMargin_ =
        AcceptOrRestore(kHorizontalMargin, MarginRange(physicalOffsets_.x), acceptedHorizontalMargin_);
}

void PrintOptionDialog::OnManualScaleClicked() {
    EnableControls({kScale, kScaleUnit}, IsChecked(kManualScale));
    ShowAutomaticScale();
}

void PrintOptionDialog::OnMarginModeChosen() {
    EnableControls({kHorizontalMargin, "Static_MMStr2", kHorizontalMarginRange}, IsChecked(kDirect));
}

void PrintOptionDialog::ShowAutomaticScale() {
    if (IsChecked(kManualScale)) return;
    SetNumberValue(kScale, AutomaticScale(BasePaper(settings_.layout), PaperOfKey(SelectedCode(kPaper))));
}

// The wizard works on the manager's margins. They are only lent to it: its result waits here for OK.
void PrintOptionDialog::OpenAlignment() {
    PrinterMarginRecord& margins = manager_.Settings().margins;
    const ScopeExit restore([&margins, kept = margins] { margins = kept; });
    if (const auto shown = GetNumberValue(kVerticalMargin)) margins.verticalMargin = *shown;
    if (const auto shown = GetNumberValue(kHorizontalMargin)) margins.horizontalMargin = *shown;

    CPrintAdjustBaseDialog wizard(LayoutModule(), manager_);
    if (wizard.DoModal(Host()) != DialogResult::Ok) return;
    SetNumberValue(kVerticalMargin, margins.verticalMargin);
    SetNumberValue(kHorizontalMargin, margins.horizontalMargin);
}
