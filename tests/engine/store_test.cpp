/*
 * Saves print settings through the store and reads them back, by key and by company folder, then
 * damages record files on disk to see how loading, saving and listing respond. The last test
 * leaves the store and calls the exported functions of the interop library to compare its list of
 * formats with the template file. Each store test works in temporary company folders of its own.
 */
#include "base/handles.h"
#include "host/engine/store/format_list.h"
#include "host/engine/store/settings_store.h"
#include "tests/support/fake_add_in.h"
#include "tests/support/message_boxes.h"
#include "tests/support/temp_folder.h"
#include "util/text/mbcs.h"

namespace {

ComPtr<engine::SettingsStore> OpenStore(const TempFolder& company) {
    auto store = MakeCom<engine::SettingsStore>(ToWide(company.Path()));
    EXPECT_EQ(store->Open(), 1);
    return store;
}

// Counts through LoadFormatList, which must return 1 even when it finds nothing.
int CountFormats(IPrintSettingsStore& store, const PrintFormatKey& key) {
    const auto list = MakeCom<engine::FormatList>();
    EXPECT_EQ(store.LoadFormatList(&key, list.Get()), 1);
    return list->GetCount();
}

// Both keys share one format and differ in the definition, so they are two layouts of the same
// format. The title contains a slash, which a Windows file name cannot hold, although records are
// kept as files.
constexpr PrintLayoutKey kPlain{{0, "相続/合併の付表"}, "Todokede4"};
constexpr PrintLayoutKey kColor{{0, "相続/合併の付表"}, "Todokede4_Color"};

TEST(SettingsStore, KeepsEachRecordUnderItsOwnKeyAndCompany) {
    const TempFolder company, otherCompany;
    const PrintPrinterKey onLaser{kPlain, "\\\\server\\laser"}, onInkJet{kPlain, "ink jet"};
    PrintLayoutBlock layout{.bundleName = "Todokede", .copies = 2};
    PrinterMarginRecord margins{.verticalMargin = 12.5};
    const auto writer = OpenStore(company);
    ASSERT_TRUE(writer->SaveLayout(&kPlain, &layout) && writer->SaveLayout(&kColor, &layout));
    // Only the second layout is saved again, so 2 and 5 copies tell the two records apart.
    layout.copies = 5;
    ASSERT_TRUE(writer->SaveLayout(&kColor, &layout) && writer->SavePrinterRecord(&onLaser, &margins) &&
                writer->SaveCurrentFormat(&kPlain.format, "Todokede4_Color"));

    // A second store object reads the records, so the values come from the company folder and not
    // from the writer.
    const auto store = OpenStore(company);
    char current[sizeof(PrintSettings::definitionName)] = "";
    // Cleared so that 12.5 can only come from the load.
    margins = {};
    EXPECT_TRUE(store->LoadLayout(&kPlain, &layout) && layout.copies == 2);
    EXPECT_TRUE(store->LoadLayout(&kColor, &layout) && layout.copies == 5);
    EXPECT_FALSE(store->LoadPrinterRecord(&onInkJet, &margins));
    EXPECT_TRUE(store->LoadPrinterRecord(&onLaser, &margins) && margins.verticalMargin == 12.5);
    EXPECT_TRUE(store->LoadCurrentFormat(&kPlain.format, current));
    EXPECT_STREQ(current, "Todokede4_Color");
    // The printer record and the current format saved above do not count as layouts.
    EXPECT_EQ(CountFormats(*store, kPlain.format), 2);
    // The title must match as a whole; the beginning of one finds nothing.
    EXPECT_EQ(CountFormats(*store, {0, "相続"}), 0);
    EXPECT_EQ(CountFormats(*OpenStore(otherCompany), kPlain.format), 0);
}

// The listing finds no format in it, and a load or a save sets it aside and tells the user.
TEST(SettingsStore, ADamagedRecordCountsAsNotStoredAndIsKept) {
    const TempFolder company;
    const auto store = OpenStore(company);
    PrintLayoutBlock layout{.bundleName = "Todokede"};
    ASSERT_TRUE(store->SaveLayout(&kPlain, &layout));
    WIN32_FIND_DATAA found;
    // Only the name is needed, so the search is closed at once. One layout has been saved, so
    // there is one match.
    FindClose(FindFirstFileA((company / "print-settings\\*.layout").c_str(), &found));
    const std::string path = company / "print-settings\\" + found.cFileName;
    const std::string whole = ReadBytes(path);
    std::string flipped = whole;
    // One bit changes and the length stays, so the size of the file cannot give the damage away.
    flipped.at(500) ^= 1;

    MessageBoxes boxes;
    for (const std::string& damaged : {flipped, whole.substr(0, 500), std::string()}) {
        // With a load first, the load sets the record aside and the save writes a new one. Without
        // it, the save has to notice the damage itself.
        for (const bool loaded : {true, false}) {
            WriteBytes(path, damaged);
            // The listing must leave the file alone and show no message, or the set-aside copy and
            // the count of boxes below would not fit.
            EXPECT_EQ(CountFormats(*store, kPlain.format), 0);
            if (loaded) {
                EXPECT_FALSE(store->LoadLayout(&kPlain, &layout));
            }
            // After the damaged file has been moved, the same key can be saved and loaded again.
            EXPECT_TRUE(store->SaveLayout(&kPlain, &layout) && store->LoadLayout(&kPlain, &layout));
            EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
        }
    }
    EXPECT_THAT(boxes.texts, testing::Each(testing::AllOf(testing::HasSubstr("「Todokede4」"),
                                                          testing::HasSubstr(found.cFileName))));
    // Three kinds of damage, each met once by a load and once by a save.
    EXPECT_EQ(boxes.texts.size(), 6u);

    // A damaged record that cannot be set aside is not written over.
    WriteBytes(path, flipped);
    ASSERT_TRUE(DeleteFileA((path + ".damaged").c_str()));
    ASSERT_TRUE(CreateDirectoryA((path + ".damaged").c_str(), nullptr));
    // A folder with a file in it can be neither replaced nor simply removed, so the damaged record
    // has nowhere to go.
    WriteBytes(path + ".damaged\\in the way", "");
    EXPECT_FALSE(store->SaveLayout(&kPlain, &layout));
    EXPECT_EQ(ReadBytes(path), flipped);
}

// Its checksum holds, but no print could find the page that it names.
TEST(SettingsStore, ALayoutOfNoDefinitionCountsAsDamaged) {
    const struct {
        const char* bundle;
        PrintLayoutKey key;
    } cases[] = {
        {"Todokede_1999", kPlain},
        {"Todokede", {kPlain.format, "Todokede4_1999"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.bundle);
        // A folder for each case, so the search below can only find this case's record.
        const TempFolder company;
        const auto store = OpenStore(company);
        PrintLayoutBlock layout{};
        CopyMbcs(layout.bundleName, row.bundle);
        // Saving accepts names without a definition; they are checked on loading.
        ASSERT_TRUE(store->SaveLayout(&row.key, &layout));
        MessageBoxes boxes;
        EXPECT_FALSE(store->LoadLayout(&row.key, &layout));
        EXPECT_THAT(boxes.texts, testing::ElementsAre(testing::HasSubstr(row.key.definitionName)));
        WIN32_FIND_DATAA found;
        // The rejected record is kept under a new name, as a damaged one is.
        const UniqueOf<HANDLE, FindClose> kept(
            FindFirstFileA((company / "print-settings\\*.layout.damaged").c_str(), &found));
        EXPECT_NE(kept.get(), INVALID_HANDLE_VALUE);
    }
}

TEST(SettingsStore, DoesNotOpenWithoutACompany) { EXPECT_EQ(MakeCom<engine::SettingsStore>(L"")->Open(), 0); }

// The add-in lists a form's formats from the template at first, and from the bundle ever after.
TEST(Interop, ListsTheFormatsOfTheTemplateInItsOrder) {
    const UniqueLibrary library(LoadLibraryA(interop::kLibraryName));
    ASSERT_TRUE(library);
    const auto first =
        FindExport<interop::GetRFDInfoListByWordFirst>(library.get(), "FpKit_GetRFDInfoListByWordFirst");
    const auto next =
        FindExport<interop::GetRFDInfoListByWordNext>(library.get(), "FpKit_GetRFDInfoListByWordNext");
    void* kit = FindExport<interop::New>(library.get(), "FpKit_New")();
    FindExport<interop::FillRectColorMode>(library.get(), "FpKit_FillRectColorMode")(kit, 1);

    std::map<std::string, std::vector<std::string>> formatsByTitle;
    const std::string rows = ReadBytes(PrintFolder() + "\\Print_Todokede.TPL");
    // Each step goes to the character after the next newline. The last row's newline brings the
    // position to the end of the text, which ends the loop.
    for (std::size_t at = 0; at < rows.size(); at = rows.find('\n', at) + 1) {
        if (rows[at] == '#') continue;
        // The first column, with its comma, is the key and the second is the format: a row
        // "A,B,..." adds B.rfd under "A,". The map sorts the titles, but the formats of one title
        // keep the file's order, and the comparison below depends on that.
        const std::size_t name = rows.find(',', at) + 1;
        formatsByTitle[rows.substr(at, name - at)].push_back(rows.substr(name, rows.find(',', name) - name) +
                                                             ".rfd");
    }
    EXPECT_EQ(formatsByTitle.size(), 21u);

    const std::string bundle = PrintFolder() + "\\Todokede.rfb";
    interop::Enumeration place;
    char name[sizeof(PrintSettings::definitionName)];
    for (const auto& [title, formats] : formatsByTitle) {
        const std::string keyword = formats[0].substr(0, formats[0].find('.'));
        std::vector<std::string> listed;
        // The library keeps its position in place between calls and returns 0 when no name is
        // left.
        for (int more = first(kit, bundle.c_str(), keyword.c_str(), nullptr, "Name", &place, name); more;
             more = next(kit, &place, name)) {
            listed.push_back(name);
        }
        EXPECT_EQ(listed, formats);
    }
    // A bundle that does not exist gives an empty list.
    EXPECT_EQ(first(kit, "missing.rfb", "Todokede1", nullptr, "Name", &place, name), 0);
    FindExport<interop::Delete>(library.get(), "FpKit_Delete")(kit);
}

}  // namespace
