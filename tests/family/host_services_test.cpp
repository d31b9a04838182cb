/*
 * Checks how registry settings, the current data set and the usage log become the paths, flags and
 * results that callers get. ScratchRegistry takes the place of the machine's registry root and
 * StandIn that of a COM class; both are local variables and have to outlive the calls under test.
 */
#include "family/host_services.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/com_object.h"
#include "family/korvash_common_resource.h"
#include "tests/support/scratch_registry.h"
#include "tests/support/stand_in.h"
#include "util/files/file_find.h"

namespace {

constexpr char kProductKey[] = "Software\\Noxel\\Tarvik\\1.0";

TEST(HostServices, AMissingSettingIsTheFolderOfTheExecutable) {
    const ScratchRegistry machine(HKEY_LOCAL_MACHINE);
    const std::string folder = GetExeFolder();
    // The file name is appended directly, so the folder has to end with a separator.
    EXPECT_TRUE(FileExists(folder + "family_tests.exe"));
    EXPECT_EQ(GetRFDSearchPath(), folder);

    // An empty setting is not a missing one: it is returned as it stands, while the missing one
    // below gives the folder.
    machine.SetText(kProductKey, "RFDSearchPath", "");
    EXPECT_EQ(GetRFDSearchPath(), "");
    EXPECT_EQ(GetTPLSearchPath(), folder);
    machine.SetText(kProductKey, "TPLSearchPath", "C:\\帳表");
    EXPECT_EQ(GetTPLSearchPath(), "C:\\帳表");
}

TEST(HostServices, TheCommonResourceLiesInTheFolderPartOfItsSetting) {
    const ScratchRegistry machine(HKEY_LOCAL_MACHINE);
    // Whatever follows the last backslash is dropped, and a closing backslash keeps the whole
    // path. In code page 932 the second byte of 表 is 0x5C, the backslash, so a search by single
    // bytes would cut that character in half.
    const std::pair<const char*, std::string> cases[] = {
        {"", GetExeFolder()},
        {"\\\\server\\share\\other.dll", "\\\\server\\share\\"},
        {"C:\\会計\\表", "C:\\会計\\"},
        {"C:\\会計\\表\\", "C:\\会計\\表\\"},
    };
    for (const auto& [setting, folder] : cases) {
        machine.SetText(kProductKey, "ResModuleFileName", setting);
        EXPECT_EQ(GetCommonResourcePath(), folder + "KvCommonRes.dll");
    }
    EXPECT_FALSE(KorvashCommonResource().LoadModule());
}

TEST(HostServices, WithoutADataSetTheFilerCountsAsAnIndividual) {
    // With null for the locator there is no current data set, and every query below falls back to
    // its own default.
    const StandIn locator(kDataSetLocatorClass, nullptr);
    EXPECT_TRUE(IsIndividual());
    EXPECT_FALSE(CanWriteCurrentDataSet());
    EXPECT_FALSE(GetReturnStatusText());
    EXPECT_EQ(GetTaxDataDate(), 0);
}

// A log that takes records as it is told, in the data set that is current.
class UsageLogOfDataSets : public ComObject<IUsageLog, DataSetLocator, ICurrentDataSet> {
public:
    int __stdcall LogScreen(int) override { return takes; }
    int __stdcall LogPrint(const char*, const char*) override { return takes; }
    int __stdcall GetCurrent(ICurrentDataSet** current) override {
        // QueryInterface adds the reference that the caller has to release, and SUCCEEDED turns
        // its HRESULT into nonzero for success.
        return SUCCEEDED(QueryInterface(ICurrentDataSet::kIid, reinterpret_cast<void**>(current)));
    }
    int __stdcall GetId() override { return dataSetId; }

    bool takes = false;
    int dataSetId = 1;
};

// Every open and every print writes a record, and the user hears of a log that refuses them only once.
TEST(HostServices, ARunOfRefusedUsageRecordsIsOneCauseInEachDataSet) {
    using enum UsageRecord;
    const auto log = MakeCom<UsageLogOfDataSets>();
    // The object has several interface bases, so the cast settles which of them is handed over,
    // the same one for both classes.
    const StandIn logClass(kUsageLogClass, static_cast<IUsageLog*>(log.Get()));
    const StandIn locatorClass(kDataSetLocatorClass, static_cast<IUsageLog*>(log.Get()));
    // The screen record comes first in each step, so a new run shows as Refused there and
    // RefusedAgain at the print. A written record ends the run, and so does a change of data set,
    // even back to data set 1.
    const struct {
        bool takes;
        int dataSetId;
        UsageRecord screen;
        UsageRecord print;
    } kSteps[] = {
        {false, 1, Refused, RefusedAgain}, {false, 1, RefusedAgain, RefusedAgain},
        {true, 1, Written, Written},       {false, 1, Refused, RefusedAgain},
        {false, 2, Refused, RefusedAgain}, {false, 1, Refused, RefusedAgain},
    };
    for (int step = 0; const auto& [takes, dataSetId, screen, print] : kSteps) {
        SCOPED_TRACE(step++);
        log->takes = takes;
        log->dataSetId = dataSetId;
        EXPECT_EQ(LogScreenUsage(261), screen);
        EXPECT_EQ(LogPrintUsage("36101"), print);
    }
}

TEST(HostServices, TestsDates) {
    EXPECT_FALSE(IsOnOrAfter2012(92770));
    EXPECT_TRUE(IsOnOrAfter2012(92771));
    // Heisei began on 8 January of year 1 and ended on 30 April of year 31. Year 28 is 2016, a
    // leap year, and year 30 is 2018, which is not.
    const std::tuple<int, int, int, bool> cases[] = {
        {1, 1, 7, false},  {1, 1, 8, true},  {28, 2, 29, true},  {30, 2, 29, false}, {31, 4, 30, true},
        {31, 5, 1, false}, {0, 1, 1, false}, {20, 13, 1, false}, {8, 1, 0, false},
    };
    for (const auto& [year, month, day, valid] : cases) {
        EXPECT_EQ(IsValidHeiseiDate(year, month, day), valid) << year << '-' << month << '-' << day;
    }
}

}  // namespace
