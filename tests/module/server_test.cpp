// The built DLL, as COM and an installer see it.
#include <gmock/gmock.h>
#include <olectl.h>

#include <span>

#include "base/com_ptr.h"
#include "family/host_services.h"
#include "module/todokede_add_in.h"
#include "tests/support/scratch_registry.h"
#include "tests/support/temp_folder.h"
#include "util/files/file_find.h"
#include "util/files/path.h"
#include "util/system/reg_key.h"

namespace {

const std::string kClassKey = "CLSID\\{EF45D31F-B7C5-408B-8B17-6FB8F793C96F}";
const std::string kServerKey = kClassKey + "\\InProcServer32";

std::optional<std::string> ClassesText(const std::string& path, const char* name = nullptr) {
    auto key = RegKey(HKEY_CLASSES_ROOT).OpenSubKey(path);
    return key ? key->QueryString(name) : std::nullopt;
}

bool Regsvr32(const std::string& options, const std::string& path) {
    std::string commandLine = "regsvr32 /s " + options + " \"" + path + '"';
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION child;
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &child)) {
        return false;
    }
    const UniqueHandle process(child.hProcess), thread(child.hThread);
    WaitForSingleObject(process.get(), INFINITE);
    DWORD exitCode = 0;
    return GetExitCodeProcess(process.get(), &exitCode) && exitCode == 0;
}

class Server : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(library_) << path_; }

    HRESULT Call(const char* name) const { return FindExport<HRESULT __stdcall()>(library_.get(), name)(); }
    HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** out) const {
        return FindExport<decltype(DllGetClassObject)>(library_.get(), "DllGetClassObject")(clsid, iid, out);
    }

    template <class Record>
    const Record* At(DWORD offset) const {
        return reinterpret_cast<const Record*>(reinterpret_cast<const char*>(library_.get()) + offset);
    }
    const IMAGE_OPTIONAL_HEADER32& Header() const {
        return At<IMAGE_NT_HEADERS32>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
    }
    template <class Record>
    const Record* Directory(int entry) const {
        return At<Record>(Header().DataDirectory[entry].VirtualAddress);
    }

    const std::string path_ = GetExeFolder() + "KvVelnir.dll";
    const UniqueLibrary library_{LoadLibraryA(path_.c_str())};
};

class ServerSerial : public Server {
protected:
    void TearDown() override { EXPECT_TRUE(Regsvr32("", path_)); }
};

TEST_F(Server, ExportsOnlyTheFourEntryPoints) {
    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    for (DWORD name : std::span(At<DWORD>(exports->AddressOfNames), exports->NumberOfNames)) {
        names.push_back(At<char>(name));
    }
    EXPECT_THAT(names, testing::ElementsAre("DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                            "DllUnregisterServer"));
}

TEST_F(Server, ImportsOnlySystemLibraries) {
    char folder[MAX_PATH];
    GetSystemDirectoryA(folder, MAX_PATH);
    for (auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name;
         ++entry) {
        EXPECT_TRUE(FileExists(JoinPath(folder, At<char>(entry->Name)))) << At<char>(entry->Name);
    }
}

TEST_F(Server, HasAVersionAndAsksForDepAndAslr) {
    EXPECT_EQ(Header().Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_TRUE(Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
    EXPECT_TRUE(Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
    EXPECT_GT(Header().DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u);
    EXPECT_TRUE(FindResourceA(library_.get(), MAKEINTRESOURCEA(VS_VERSION_INFO), RT_VERSION));
}

TEST_F(Server, StaysLoadedWhileTheAddInLives) {
    auto addIn = CreateComObject<INPFAddIn>(kTodokedeAddInClass);
    ASSERT_TRUE(addIn);
    HINSTANCE instance = nullptr;
    int flags = -1;
    EXPECT_EQ(addIn->GetResourceInstance(0, &instance, &flags), S_OK);
    EXPECT_EQ(instance, library_.get());
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
    addIn.Reset();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);
}

TEST_F(Server, StaysLoadedWhileItIsLocked) {
    for (const BOOL lock : {TRUE, FALSE}) {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(GetClassObject(kTodokedeAddInClass, IID_IClassFactory, factory.PutVoid()), S_OK);
        factory->LockServer(lock);
        EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
        factory.Reset();
        EXPECT_EQ(Call("DllCanUnloadNow"), lock ? S_FALSE : S_OK);
    }
}

TEST_F(Server, RefusesOtherClassObjects) {
    void* out = this;
    EXPECT_EQ(GetClassObject(kTodokedeAddInClass, INPFAddIn::kIid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, this);
    EXPECT_EQ(GetClassObject(kUsageLogClass, IID_IClassFactory, &out), E_FAIL);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(GetClassObject(kTodokedeAddInClass, IID_IClassFactory, nullptr), E_POINTER);
}

TEST_F(Server, RegistersAllOrNothing) {
    const ScratchRegistry classes(HKEY_CLASSES_ROOT);
    EXPECT_EQ(Call("DllRegisterServer"), S_OK);
    EXPECT_EQ(Call("DllUnregisterServer"), S_FALSE);
    EXPECT_FALSE(RegKey(HKEY_CLASSES_ROOT).OpenSubKey(kClassKey));

    // A volatile key takes no lasting subkey, so the last entry cannot be written.
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CLASSES_ROOT, "Korvash.TodokedeAddIn", 0, nullptr, REG_OPTION_VOLATILE, KEY_READ,
                    nullptr, &key, nullptr);
    const UniqueKey obstacle(key);
    EXPECT_EQ(Call("DllRegisterServer"), SELFREG_E_CLASS);
    EXPECT_FALSE(RegKey(HKEY_CLASSES_ROOT).OpenSubKey(kClassKey));
}

TEST_F(ServerSerial, Regsvr32UnregistersAndRegistersIt) {
    ASSERT_TRUE(Regsvr32("/u", path_));
    EXPECT_FALSE(ClassesText(kClassKey));
    EXPECT_FALSE(ClassesText("Korvash.TodokedeAddIn"));
    EXPECT_FALSE(CTodokedeAddIn::IsOwnProgID("Korvash.TodokedeAddIn"));

    ASSERT_TRUE(Regsvr32("", path_));
    EXPECT_EQ(ClassesText(kClassKey), "ノクセル会計 消費税申告届出書UIモジュール");
    EXPECT_EQ(ClassesText(kServerKey), path_);
    EXPECT_EQ(ClassesText(kServerKey, "ThreadingModel"), "Apartment");
    CLSID clsid{};
    CLSIDFromProgID(L"Korvash.TodokedeAddIn", &clsid);
    EXPECT_TRUE(CreateComObject<INPFAddIn>(clsid));
}

TEST_F(ServerSerial, ARenamedCopyRegistersItsOwnPath) {
    const TempFolder folder;
    const std::string copy = folder / "届出表.dll";
    ASSERT_TRUE(CopyFileA(path_.c_str(), copy.c_str(), /*bFailIfExists=*/TRUE));
    ASSERT_TRUE(Regsvr32("", copy));
    EXPECT_EQ(ClassesText(kServerKey), copy);
}

}  // namespace
