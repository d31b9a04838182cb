// The kit's calls into a window's logic. Any of them may come back into the kit, and may end the window.
#pragma once

#include <functional>
#include <string>

#include "base/com_ptr.h"
#include "base/handles.h"
#include "suite/kit_window.h"

namespace kit {

class SinkLink {
public:
    explicit SinkLink(IUnknown& form) : form_(form) {}

    void Hold(IAbstractNPKitWindow* sink) { sink_ = ComPtr<IAbstractNPKitWindow>(sink); }
    ComPtr<IAbstractNPKitWindow> Take() { return std::move(sink_); }

    // Answers 0 when there is no sink.
    template <class Result, class... Parameters, class... Arguments>
    Result Call(Result (__stdcall IAbstractNPKitWindow::*operation)(Parameters...), Arguments... arguments) {
        if (!sink_) return Result();
        const ComPtr<IUnknown> form(&form_);
        const ComPtr<IAbstractNPKitWindow> sink = sink_;
        ++depth_;
        const ScopeExit leave([this] {
            if (--depth_ == 0 && whenIdle_) std::exchange(whenIdle_, nullptr)();
        });
        return (sink.Get()->*operation)(arguments...);
    }

    bool IsBusy() const { return depth_ > 0; }
    // Runs the action once no call is running, which may be now. It replaces one that still waits.
    void WhenIdle(std::function<void()> action);

    // False when no command map takes the message.
    bool Dispatch(const CommandMessage& message, int* result = nullptr);
    // Offers a command that no map took to the window's fall-back.
    bool Route(int commandId, int notificationCode);
    // Enables the items of a menu as their update queries say.
    void PrepareMenu(HMENU menu);

private:
    IUnknown& form_;
    ComPtr<IAbstractNPKitWindow> sink_;
    int depth_ = 0;
    std::function<void()> whenIdle_;
};

using Sink = IAbstractNPKitWindow;

}  // namespace kit
