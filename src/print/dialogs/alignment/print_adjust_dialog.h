// A wizard that lines the printout up with pre-printed paper: print a mark, say how far to move it,
// confirm. Only the confirmation changes the manager's margins.
#pragma once

#include "base/handles.h"
#include "print/dialogs/print_window_base.h"
#include "print/settings/print_info_manager.h"

class CPrintAdjustBaseDialog : public PrintWindowBase {
public:
    CPrintAdjustBaseDialog(HMODULE resourceModule, PrintInfoManager& manager);

    bool Initialize() override;
    void InitControls() override;

protected:
    CommandMap OwnCommands() const override;

private:
    // Item ids.
    enum Step : int { TestPrint = 901, Adjust = 902, Confirm = 903 };

    // One of the two margins, in mm, with its controls.
    struct Axis {
        const char* directionList;
        const char* editor;
        const char* rangeLabel;
        double margin = 0;
        double printerMinimum = 0;
        bool add = true;
        double adjustment = 0;

        NumberRange Range() const;
    };

    void ShowStep(Step step);
    void ShowTestPrintStep();
    void ShowAdjustStep();
    void ShowConfirmStep();
    void ShowMargin(const char* label, double margin);
    void SetupAdjustment(Axis& axis);
    void CheckAdjustment(Axis& axis);
    double ResultingMargin(const Axis& axis) const;

    void OnBack();
    void OnNext();
    void OnModeChosen();
    void OnHorizontalDirectionChosen() { SetupAdjustment(horizontal_); }
    void OnVerticalDirectionChosen() { SetupAdjustment(vertical_); }
    void CheckHorizontalAdjustment() { CheckAdjustment(horizontal_); }
    void CheckVerticalAdjustment() { CheckAdjustment(vertical_); }
    void OnTestPrint();

    PrintInfoManager& manager_;
    UniqueBitmap picture_;
    Step step_ = TestPrint;
    bool adjusting_ = false;
    Axis horizontal_;
    Axis vertical_;
};
