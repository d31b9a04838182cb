// KvEngine.dll: the classes that it serves.
#include "host/common/com_exports.h"
#include "host/engine/print_engine.h"
#include "host/engine/print_session.h"
#include "host/engine/store/format_list.h"
#include "host/engine/store/settings_store.h"
#include "host/engine/windows/preview_control.h"
#include "suite/kit_classes.h"

namespace {

// The format list shares the engine's class.
HRESULT ServeEngine(const IID& iid, void** out) {
    // One class identifier stands for two classes, so the requested interface decides:
    // IPrintFormatList leads to the format list, and any other identifier, IUnknown included, to
    // the engine.
    return iid == IPrintFormatList::kIid ? Serve<engine::FormatList>(iid, out)
                                         : Serve<engine::PrintEngine>(iid, out);
}

// The table is static, so the span that ServedClasses gives out stays valid as long as the library
// is loaded.
constexpr ServedClass kClasses[] = {
    {kPrintEngineClass, "Print engine", ServeEngine},
    {kPrintSettingsStoreClass, "Print settings store", Serve<engine::SettingsStore>},
    {kPrintSessionClass, "Print session", Serve<engine::PrintSession>},
    {Guid(KIT_PRINT_PREVIEW), "Print preview control", Serve<engine::PreviewControl>},
};

}  // namespace

std::span<const ServedClass> ServedClasses() { return kClasses; }
