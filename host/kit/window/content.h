// All that a window holds: its inner windows, stacked from the top, and its items.
#pragma once

#include <deque>
#include <span>

#include "host/kit/window/pane.h"

namespace kit {

class Content {
public:
    static constexpr int kOwnLayoutHandle = 1;
    static constexpr int kNoHandle = -1;

    Content(IUnknown& form, ControlSite& site, SinkLink& sink) : form_(form), site_(site), sink_(sink) {}

    void SetOwnLayout(int dialogId, HMODULE module);
    HMODULE OwnModule() const { return ownModule_; }
    // False when the dialog is known to be missing.
    bool AddInnerWindow(const InnerWindowSpec& inner);
    bool Create(HWND window, int zoomPercent);

    bool AddItems(std::span<const int> itemIds, const int* dialogIds, HMODULE module,
                  const std::string& anchor);
    // Lets the anchor's tabs show its items.
    bool LinkTabs(const std::string& anchor);
    bool ShowItem(int itemId);

    int HandleOf(int id);
    // These answer null when there is none.
    Pane* PaneAt(int handle);
    Pane* InnerWindow(const std::string& anchor);
    Pane* ScrollingPane();
    // The control of that name, or the one with a cell of that name.
    Slot* Find(const std::string& name, Pane* within = nullptr);
    Slot* Holding(HWND window);
    // The control or cell itself.
    ComPtr<INPKitControl> Control(const std::string& name);

    void LookFirstIn(int handle) { preferred_ = PaneAt(handle); }
    // A shown item's controls follow its anchor; those of hidden items come last.
    std::vector<Slot*> Slots();

    // Answers false when an editor refused its input. Leaving, the window is left for another.
    bool EndEdit(bool leaving = false);
    void SetZoom(int percent);
    void ForgetSizes();
    SIZE Size();
    void Arrange(RECT room);

private:
    struct InnerWindowPlan {
        Pane::Identity identity;
        int dialogId;
        HMODULE module;
    };
    bool AddPane(Pane::Identity identity, int dialogId, HMODULE module, HWND parent);
    std::vector<Pane*> ItemsOn(const std::string& anchor);
    void PlaceItem(Pane& item);

    IUnknown& form_;
    ControlSite& site_;
    SinkLink& sink_;
    int ownDialogId_ = 0;
    HMODULE ownModule_ = nullptr;
    std::vector<InnerWindowPlan> plans_;
    std::deque<Pane> panes_;  // never move, and last as long as the form
    Pane* preferred_ = nullptr;
    int zoomPercent_ = 100;
};

}  // namespace kit
