#include "util/progress_util.h"

#include <utility>

CProgressUtil::~CProgressUtil() {
    position_ = stepCount_;
    Update(/*force=*/true);
}

bool CProgressUtil::Create() {
    if (!progress_) progress_ = CreateComObject<INPProgress>(kCommonServicesClass, CLSCTX_ALL);
    if (progress_) progress_->SetRange(kScale);
    return true;
}

bool CProgressUtil::HasWindow() const { return progress_ && IsWindow(progress_->GetWindow()); }

int CProgressUtil::Run(ProgressWork work, void* context) {
    return progress_ ? progress_->Run(work, context, /*reserved=*/0) : 0;
}

void CProgressUtil::SetStepCount(int count) {
    if (count > 0) stepCount_ = count;
}

void CProgressUtil::Step(bool force) {
    ++position_;
    Update(force);
}

int CProgressUtil::Update(bool force) {
    constexpr int kOnePerCent = kScale / 100;
    const int bar = static_cast<int>(static_cast<double>(kScale) * position_ / stepCount_);
    if (force || bar >= lastSent_ + kOnePerCent) {
        if (progress_) progress_->SetPosition(bar);
        lastSent_ = bar;
    }
    return position_;
}

bool CProgressUtil::IsCancelled() const { return progress_ && progress_->IsCancelled(); }

void CProgressUtil::EndRange() {
    if (std::exchange(rangeOpen_, false) && progress_) progress_->SetPosition(0);
}
