// A small window with a progress bar and perhaps a cancel button. It never takes the focus, so the cell
// that had it keeps it.
#pragma once

#include <string>

#include "base/handles.h"

namespace services {

class ProgressWindow {
public:
    ProgressWindow(HWND owner, const std::wstring& title, bool cancellable);
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // Null when the window could not be made.
    HWND Handle() const { return window_.get(); }
    void Show(int position, int range);
    // Takes the clicks that wait for this window, and no input of any other.
    bool IsCancelled();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND AddControl(const wchar_t* className, const wchar_t* text, int id, const RECT& place);

    bool cancelled_ = false;
    HWND bar_ = nullptr;
    UniqueWindow window_;
};

}  // namespace services
