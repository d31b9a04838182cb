// Drives the suite's progress dialog in steps. Without a dialog it still counts, and is never cancelled.
#pragma once

#include "base/com_ptr.h"
#include "suite/common_services.h"

class CProgressUtil {
public:
    CProgressUtil() = default;
    CProgressUtil(const CProgressUtil&) = delete;
    CProgressUtil& operator=(const CProgressUtil&) = delete;
    // Shows the end of the range.
    ~CProgressUtil();

    // Always true: the work goes on without a dialog.
    bool Create();
    bool HasWindow() const;
    // The answer of the work; 0, and the work is not run, without a progress object.
    int Run(ProgressWork work, void* context);

    // Ignored unless positive.
    void SetStepCount(int count);
    void Step(bool force);
    // Moves the bar when forced or one per cent further on. Answers the steps done.
    int Update(bool force);
    bool IsCancelled() const;
    // Puts the bar back to the start of the range, once.
    void EndRange();

private:
    static constexpr int kScale = 10000;

    ComPtr<INPProgress> progress_;
    int position_ = 0;
    int stepCount_ = kScale;
    int lastSent_ = 0;
    bool rangeOpen_ = true;
};
