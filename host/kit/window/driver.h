// What a replay may ask of a kit window.
#pragma once

#include "host/common/frame_protocol.h"
#include "host/kit/window/com_part.h"

namespace kit {

// Declared, not included: this header uses them by pointer and reference alone.
class WindowShell;
struct Slot;

class Driver : public ComPart<IKitDriver> {
public:
    Driver(IUnknown& form, WindowShell& shell) : ComPart(form), shell_(shell) {}

    bool IsModal() override;
    std::vector<CellText> Cells() override;
    std::string FocusedName() override;
    bool Focus(const std::string& name) override;
    bool Locate(const std::string& name, HWND* window, POINT* point) override;
    std::vector<Entry> Entries(const std::string& name) override;
    // Does not move the focus first, as Entries does.
    bool Pick(const std::string& name, int position) override;
    // On false, enabled may already have been written, but text has not.
    bool Read(const std::string& name, std::string* text, bool* enabled) override;

private:
    Slot* Usable(const std::string& name);

    // Held by reference, so the shell must outlive the driver.
    WindowShell& shell_;
};

}  // namespace kit
