// A frame for kit windows to open in, and a window logic that notes what the kit asks of it.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

#include "base/variant.h"
#include "host/kit/window/event_args.h"
#include "host/kit/window/window_form.h"

namespace dialog {
// Numbered on from 501, so the range page is 504 and the text page 505, the ids that appear in the
// "hide" and "show" lines.
enum : int { kHeader = 501, kBody, kTabs, kRangePage, kTextPage };
}

inline void Pump() {
    // Returns as soon as the queue is empty and does not wait for more. There is no
    // TranslateMessage, so a posted key yields no WM_CHAR in this loop; Type puts text in
    // directly.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

class TestFrame : public ComObject<INPFAddInHost> {
public:
    // The frame window is a member with its own initializer, so it exists before this body makes
    // it the parent of the MDI client.
    TestFrame() {
        CLIENTCREATESTRUCT create{nullptr, 50000};
        client_ = CreateWindowExW(0, L"MDICLIENT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, frame.get(),
                                  nullptr, nullptr, &create);
        SetActiveWindow(frame.get());
    }

    // Answers one request, the one for the MDI client, by writing the handle through data. Every
    // other name gets 0 and leaves data alone.
    int __stdcall SendRequest(BSTR name, void* data, int) override {
        if (ToAnsi(name) != request::kGetMdiClient) return 0;
        *static_cast<HWND*>(data) = client_;
        return 1;
    }
    HWND __stdcall GetFrameWindow() override { return frame.get(); }

    int __stdcall ExecuteCommand(BSTR, int) override { return 0; }
    HWND __stdcall FindWindow(BSTR, int) override { return nullptr; }
    void __stdcall ActivateWindow(HWND) override {}
    HWND __stdcall GetActiveChildWindow() override { return nullptr; }
    int __stdcall Zoom(int) override { return 0; }
    HWND __stdcall CanZoom(int) override { return nullptr; }
    int __stdcall ShowHelp(BSTR, int, BSTR, BSTR) override { return 0; }
    int __stdcall InvokeCommand(BSTR, int) override { return 0; }
    void __stdcall PostRequest(BSTR, void*) override {}
    int __stdcall GetToolBarOptions(INPToolBarOptions**) override { return 0; }
    void __stdcall QueryChildWindowStyle(int*) override {}
    int __stdcall IsToolBarCommandAllowed(int) override { return 1; }
    HBITMAP __stdcall GetReBarPlate() override { return nullptr; }

    // Public so that a test can reset it. Destroying the frame destroys the MDI client and the
    // child windows in it as well, which is one of the ways in which a window can end.
    UniqueWindow frame{CreateWindowExW(0, kit::WindowClass(L"TestFrame"), L"", WS_POPUP | WS_VISIBLE, 0, 0,
                                       600, 400, nullptr, nullptr, ModuleInstance(), nullptr)};

private:
    // Not owned here: as a child window it goes with the frame.
    HWND client_;
};

// Plays the window logic for a real form and registers itself as its sink. Calls worth checking
// pass through Note, which logs them and may run a handler of the test; the remaining overrides
// give fixed answers. Input helpers act on whichever window has the focus, not necessarily on this
// one.
class TestWindow : public IAbstractNPKitWindow {
public:
    explicit TestWindow(int dialogId = 0) {
        form->SetLayout(dialogId, ModuleInstance());
        form->SetSink(this, 0);
    }
    // Destroys a window that is still open while the log, the maps and the form exist, since the
    // kit may call back into this object during its end.
    virtual ~TestWindow() {
        if (Handle()) DestroyWindow(Handle());
    }

    void OpenForm(TestFrame& host) {
        const InnerWindowSpec header{101, dialog::kHeader, nullptr, {"Top", InnerRectKind::Window}};
        const InnerWindowSpec body{102, dialog::kBody, nullptr, {"Body", InnerRectKind::Window, 0xCA30000}};
        form->CreateInnerWindows(&header);
        form->CreateInnerWindows(&body);
        // Opens the child maximized, which the tests on zoom and on covered windows rely on.
        form->SetStyle(0, WS_MAXIMIZE);
        form->CreateChildWindow(&host, nullptr, 0, nullptr);
    }
    // The steps run in the dialog's own message loop; a dialog that they leave open answers -1.
    int RunModal(TestFrame& host, std::function<void()> steps) {
        // Must be set before DoModal, which does not return until the dialog has ended.
        // OnInitialUpdate looks at steps_ in the meantime and posts the message that runs them.
        steps_ = std::move(steps);
        return form->DoModal(&host, nullptr, 0, nullptr);
    }

    HWND Handle() const { return form->GetHWND(); }
    ComPtr<IKitDriver> Driver() const { return DriverOf(Handle()); }
    template <class Interface>
    ComPtr<Interface> Control(const char* name) const {
        ComPtr<IUnknown> control;
        form->GetControl(Bstr(name), control.Put());
        return control.As<Interface>();
    }
    HWND HandleOf(const char* name) const {
        HWND window = nullptr;
        // The name must be that of an existing control, as the pointer is used without a check.
        Control<INPKitControl>(name)->GetHWND(&window);
        return window;
    }
    std::string Read(const char* name) const {
        std::string text;
        bool enabled;
        // A control that the driver cannot read gives "(hidden)", so a test can tell it from one
        // whose text is empty.
        return Driver()->Read(name, &text, &enabled) ? text : "(hidden)";
    }
    static void Press(int key, UINT message = WM_KEYDOWN) {
        // Posted, not sent, so the key passes through the queue and the message hooks like a real
        // one. The focus is looked up at each call, so a key that moves it decides where the next
        // one goes. No key release is posted.
        PostMessageW(GetFocus(), message, key, 0);
        Pump();
    }
    static void Type(const wchar_t* text) {
        // Selecting from 0 to -1 marks the whole text, so the new text replaces the old one. If
        // the control refuses it, the old text stays.
        SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
        SendMessageW(GetFocus(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text));
    }

    // The references are counted but never delete the object, which belongs to the test. A count
    // of 0 at the end shows that the kit has given back each reference it took.
    ULONG __stdcall AddRef() override { return ++references; }
    ULONG __stdcall Release() override { return --references; }
    void __stdcall InitControls() override { Note("init"); }
    void __stdcall OnInitialUpdate() override {
        // Posted rather than run at once, so that the opening of the dialog completes first and
        // the steps run from its message loop.
        if (steps_) PostMessageW(Handle(), kRunSteps, 0, 0);
    }
    void __stdcall Terminate() override { Note("terminate"); }
    void __stdcall OnActivate(int, int) override { Note("activate"); }
    void __stdcall OnDeactivate(int otherTakesOver, int) override {
        Note(otherTakesOver ? "yield" : "leave");
    }
    void __stdcall OnItemActivated(int id) override { Note("show " + std::to_string(id)); }
    int __stdcall OnItemDeactivating(int id, int) override { return Note("hide " + std::to_string(id)); }
    // Note returns 1, so the request is logged in either case and acceptsOk alone decides.
    int __stdcall OnOK() override { return Note("ok") && acceptsOk; }
    int __stdcall OnKitControlEvent(INPKitEventArgs* control, int, VARIANT* value,
                                    INPKitCell* cell) override {
        if (cell) {
            cell->SetEnabled(1);
            cell->SetReadOnly(readOnly.contains(kit::NameOf(control)));
            if (const auto limit = textLimits.find(kit::NameOf(control)); limit != textLimits.end())
                cell->SetTextLimit(limit->second);
        }
        // A name without an entry gets an empty Variant in the map, so asking for an unknown cell
        // succeeds as long as the copy does.
        return SUCCEEDED(values[kit::NameOf(control)].CopyTo(value));
    }
    int __stdcall OnKitValueChanging(INPKitEventArgs* control, VARIANT* value, INPKitEventArgs*,
                                     int) override {
        // Stored before it is noted, so a handler of the "store" line already finds the new value.
        // The 1 from Note accepts the change.
        values[kit::NameOf(control)] = Variant(*value);
        return Note("store " + kit::NameOf(control) + "=" + VariantToText(*value));
    }
    int __stdcall OnKitControlNotify(INPKitEventArgs* control) override {
        // Names 002 as the answer, the cell that the tests find focused after opening.
        return SUCCEEDED(control->SetName(Bstr("002")));
    }
    int __stdcall DispatchCommand(const CommandMessage* message, int*) override {
        if (!message->controlName) {
            // A command in leftCommands returns 0 without a line in the log and is left to the
            // kit. Any other is noted and counts as handled.
            return !leftCommands.contains(message->commandId) &&
                   Note("command " + std::to_string(message->commandId));
        }
        if (message->eventCode == Event::Click) Note(std::string("click ") + message->controlName);
        if (message->eventCode == Event::SelectionConfirmed)
            Note(std::string("pick ") + message->controlName);
        // Events of controls are noted but still reported as unhandled, so the kit goes on with
        // its own treatment, such as ending the dialog after a click on Ok.
        return 0;
    }
    int __stdcall RouteKitCommand(const KitNotifyRecord* record, int) override {
        if (leftCommands.contains(record->type)) return 0;
        // The type of the record doubles as the result of the dialog.
        form->EndDialog(record->type);
        return 1;
    }
    void __stdcall OnControlKeyDown(HWND, int, int key, int, int, int* handled) override {
        *handled = key == takenKey;
    }
    int __stdcall OnWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT*) override {
        if (message != kRunSteps) return 0;
        steps_();
        // Runs even if the steps have already ended the dialog. The earlier result then stands: a
        // dialog confirmed with Enter still answers Ok, not -1.
        form->CloseWindow(-1);
        return 1;
    }

    int __stdcall Initialize() override { return 1; }
    int __stdcall OnKitValueChanged(INPKitEventArgs*, VARIANT*, INPKitEventArgs*) override { return 1; }
    HMENU __stdcall OnKitContextMenu() override { return nullptr; }
    void __stdcall OnKitSize(int, int) override {}
    void __stdcall OnRefresh() override {}
    void __stdcall OnKitRelayout(int, int, int) override {}
    int __stdcall OnKitEraseBackground(HDC, const char*, const RECT*) override { return 0; }
    void __stdcall CommitCurrentInput() override {}
    void __stdcall SetUserData(int) override {}
    int __stdcall GetUserData() override { return 0; }
    void __stdcall OnKeyDown(HWND, int, int, int, int, int*) override {}
    int __stdcall HasCommandHandler(const CommandMessage*) override { return 0; }
    int __stdcall OnNamedNotification(const char*, int, int) override { return 0; }
    int __stdcall OnHelp() override { return 0; }

    int references = 0;
    bool acceptsOk = true;
    int takenKey = 0;
    std::vector<std::string> log;
    // Serves both directions: the window reads its cells from here and stores edits here.
    std::map<std::string, Variant> values;
    std::set<std::string> readOnly;
    std::map<std::string, int> textLimits;  // in bytes
    // Commands that the window leaves to the kit.
    std::set<int> leftCommands;
    std::map<std::string, std::function<void()>> on;  // runs when that line is noted
    // Declared after the log and the maps, so it is released before they are destroyed.
    const ComPtr<kit::WindowForm> form = MakeCom<kit::WindowForm>();

private:
    static constexpr UINT kRunSteps = WM_USER;

    int Note(const std::string& line) {
        // The line is logged before its handler runs, so a handler may clear the log, its own line
        // included. Looking with contains first keeps the subscript from adding an empty function,
        // which would throw when called.
        log.push_back(line);
        if (on.contains(line)) on[line]();
        return 1;
    }

    std::function<void()> steps_;
};
