#include "host/services/ui/progress.h"

#include "base/guard.h"

namespace services {
namespace {

std::weak_ptr<ProgressWindow> shown;

}  // namespace

int Progress::Attach(INPFAddInHost* host) {
    if (!host) return 0;
    owner_ = host->GetFrameWindow();
    return 1;
}

void Progress::SetTitle(BSTR title) {
    Guard([&] { title_ = title ? title : L""; });
}

int Progress::Open() {
    if (!shown.expired()) return 0;
    return Guard([&] {
        const auto window = std::make_shared<ProgressWindow>(owner_, title_, cancellable_);
        if (!window->Handle()) return 0;
        shown = opened_ = window;
        return 1;
    });
}

HWND Progress::GetWindow() {
    const auto window = shown.lock();
    return window ? window->Handle() : nullptr;
}

void Progress::SetPosition(int position) {
    if (const auto window = shown.lock()) window->Show(position, range_);
}

int Progress::Run(ProgressWork work, void* context, int /*reserved*/) {
    if (!work) return 0;
    const bool openedHere = Open();
    const int result = work(context);
    if (openedHere) Close();
    return result;
}

int Progress::IsCancelled() {
    const auto window = shown.lock();
    return window && window->IsCancelled();
}

}  // namespace services
