// What the kit calls of a window. Each call is guarded here once, and passed on to the window.
#pragma once

#include "base/guard.h"
#include "base/handles.h"
#include "uikit/window/np_kit_window.h"
#include "util/text/mbcs.h"

class KitWindowSink final : public IAbstractNPKitWindow {
public:
    explicit KitWindowSink(NPKitWindow& window) : window_(window) {}

    ULONG __stdcall AddRef() override { return window_.AddRef(); }
    ULONG __stdcall Release() override { return window_.Release(); }
    int __stdcall Initialize() override { return Call(&NPKitWindow::Initialize); }
    void __stdcall Terminate() override {
        Call(&NPKitWindow::Terminate);
        window_.DetachKit();
    }
    int __stdcall OnKitControlEvent(INPKitEventArgs* control, int wantPosition, VARIANT* value,
                                    INPKitCell* cell) override {
        return Call(&NPKitWindow::OnKitControlEvent, control, wantPosition != 0, Lent(value).value, cell);
    }
    int __stdcall OnKitValueChanged(INPKitEventArgs* control, VARIANT* value,
                                    INPKitEventArgs* next) override {
        return Call(&NPKitWindow::OnKitValueChanged, control, Lent(value).value, next);
    }
    int __stdcall OnKitValueChanging(INPKitEventArgs* control, VARIANT* value, INPKitEventArgs* next,
                                     int key) override {
        return Call(&NPKitWindow::OnKitValueChanging, control, Lent(value).value, next, key);
    }
    HMENU __stdcall OnKitContextMenu() override { return Call(&NPKitWindow::OnKitContextMenu); }
    void __stdcall InitControls() override { Call(&NPKitWindow::InitControls); }
    void __stdcall OnInitialUpdate() override { Call(&NPKitWindow::OnInitialUpdate); }
    void __stdcall OnKitSize(int width, int height) override { Call(&NPKitWindow::OnKitSize, width, height); }
    void __stdcall OnActivate(int first, int deactivating) override {
        Call(&NPKitWindow::OnActivate, first != 0, deactivating != 0);
    }
    void __stdcall OnDeactivate(int otherTakesOver, int closing) override {
        Call(&NPKitWindow::OnDeactivate, otherTakesOver != 0, closing != 0);
    }
    void __stdcall OnRefresh() override { Call(&NPKitWindow::OnRefresh); }
    int __stdcall OnKitControlNotify(INPKitEventArgs* control) override {
        return Call(&NPKitWindow::OnKitControlNotify, control);
    }
    void __stdcall OnItemActivated(int itemId) override { Call(&NPKitWindow::OnItemActivated, itemId); }
    int __stdcall OnItemDeactivating(int oldItemId, int newItemId) override {
        return Call(&NPKitWindow::OnItemDeactivating, oldItemId, newItemId);
    }
    void __stdcall OnKitRelayout(int reason, int width, int height) override {
        Call(&NPKitWindow::OnKitRelayout, reason, width, height);
    }
    int __stdcall OnKitEraseBackground(HDC dc, const char* anchor, const RECT* rect) override {
        return rect && Call(&NPKitWindow::OnKitEraseBackground, dc, TextOrEmpty(anchor), *rect);
    }
    int __stdcall OnOK() override { return Call(&NPKitWindow::OnOK); }
    void __stdcall CommitCurrentInput() override { Call(&NPKitWindow::CommitCurrentInput); }
    void __stdcall SetUserData(int data) override { window_.SetUserData(data); }
    int __stdcall GetUserData() override { return window_.GetUserData(); }
    void __stdcall OnKeyDown(HWND focus, int repeated, int key, int shift, int ctrl, int* handled) override {
        PassKey(&NPKitWindow::OnKeyDown, {focus, repeated != 0, key, shift != 0, ctrl != 0}, handled);
    }
    void __stdcall OnControlKeyDown(HWND focus, int repeated, int key, int shift, int ctrl,
                                    int* handled) override {
        PassKey(&NPKitWindow::OnControlKeyDown, {focus, repeated != 0, key, shift != 0, ctrl != 0}, handled);
    }
    int __stdcall RouteKitCommand(const KitNotifyRecord* record, int argument) override {
        return record && Call(&NPKitWindow::RouteKitCommand, *record, argument);
    }
    int __stdcall HasCommandHandler(const CommandMessage* message) override {
        return message && Call(&NPKitWindow::HasCommandHandler, *message);
    }
    int __stdcall DispatchCommand(const CommandMessage* message, int* result) override {
        return message && Call(&NPKitWindow::DispatchCommand, *message, result);
    }
    int __stdcall OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  LRESULT* result) override {
        return result && Call(&NPKitWindow::OnWindowMessage, window, message, wParam, lParam, *result);
    }
    int __stdcall OnNamedNotification(const char* name, int first, int second) override {
        return Call(&NPKitWindow::OnNamedNotification, TextOrEmpty(name), first, second);
    }
    int __stdcall OnHelp() override { return Call(&NPKitWindow::OnHelp); }

private:
    // The kit's value, which may be null, as a Variant for the length of one call.
    struct Lent {
        explicit Lent(VARIANT* owner) : source(owner) { Exchange(); }
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;
        ~Lent() { Exchange(); }
        void Exchange() {
            if (source) std::swap<VARIANT>(*source, held);
        }

        VARIANT* source;
        Variant held;
        Variant& value = held;
    };

    template <class Result, class... Parameters, class... Arguments>
    Result Call(Result (NPKitWindow::*callBack)(Parameters...), Arguments&&... arguments) {
        return Guard([&] { return (window_.*callBack)(arguments...); });
    }

    void PassKey(void (NPKitWindow::*callBack)(const KeyStroke&, bool&), const KeyStroke& stroke,
                 int* handled) {
        bool taken = handled && *handled;
        Call(callBack, stroke, taken);
        if (handled) *handled = taken;
    }

    NPKitWindow& window_;
};
