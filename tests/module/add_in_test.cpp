// The factory and the dispatch, linked against a list of two forms that only note what is asked of them.
#include <gmock/gmock.h>

#include "forms/form_list.h"
#include "module/add_in_factory.h"
#include "module/todokede_add_in.h"

namespace {

// Global because the forms hold plain functions, which cannot reach a fixture.
std::vector<std::string> calls;

// Answers to any interface, and so to whichever the factory makes it for.
template <char name>
class Part : public ComObject<IUnknown> {
public:
    static ComPtr<IUnknown> Create() {
        calls.push_back({name});
        return MakeCom<Part>();
    }

private:
    // Accepts any IID, so the made-up ones of the two forms work without real interfaces behind
    // them.
    void* FindInterface(const IID&) override { return Identity(); }
};

int NoteOpen(INPFAddInHost*, const AddInCommand* command) {
    calls.push_back(command->name);
    // The number comes back as the result of the command, which lets a test see that the form's
    // answer was passed on.
    return command->number;
}

int FailToOpen(INPFAddInHost*, const AddInCommand*) { throw std::bad_alloc(); }

// The IIDs need only differ from one another. The first goes with the first creator and the second
// with the second, so the letter in calls tells which pair the factory chose.
const TodokedeForm kThree{"3", {1}, {2}, Part<'a'>::Create, Part<'b'>::Create, FailToOpen};
const TodokedeForm kThreeTwo{"3_2", {3}, {4}, Part<'c'>::Create, Part<'d'>::Create, NoteOpen};

class AddIn : public testing::Test {
protected:
    // The list outlives each test, so it has to be emptied before the next one counts calls.
    AddIn() { calls.clear(); }

    HRESULT Execute(const char* progId, const char* name) {
        const AddInCommand command{7, progId, name, nullptr};
        return addIn_->ExecuteCommand(host_, &command, 0, &result_);
    }

    ComPtr<INPFAddIn> addIn_ = MakeCom<CTodokedeAddIn>();
    // Only handed on, never called.
    INPFAddInHost* host_ = reinterpret_cast<INPFAddInHost*>(this);
    // A value that none of the calls gives, so an untouched result can be told from a 0 that was
    // written.
    int result_ = -1;
};

// The name must match in case and in full: neither the lower-case form nor the beginning
// "OpenTodokede3_" opens anything. The ProgId is compared without regard to case. A command that
// is not ours is no error: it returns S_OK with the result 0.
TEST_F(AddIn, OpensAFormOnlyByItsExactNameAndOurProgId) {
    const std::pair<const char*, const char*> ignored[] = {
        {"Korvash.TodokedeAddIn", "opentodokede3_2"},
        {"Korvash.TodokedeAddIn", "OpenTodokede3_"},
        {"Korvash.TodokedeAddIn", nullptr},
        {"Korvash.Other", "OpenTodokede3_2"},
        {nullptr, "OpenTodokede3_2"},
    };
    for (const auto& [progId, name] : ignored) {
        result_ = -1;
        EXPECT_EQ(Execute(progId, name), S_OK);
        EXPECT_EQ(result_, 0);
    }
    EXPECT_EQ(addIn_->ExecuteCommand(host_, nullptr, 0, &result_), S_OK);

    EXPECT_EQ(Execute("korvash.todokedeaddin", "OpenTodokede3_2"), S_OK);
    EXPECT_EQ(result_, 7);
    EXPECT_THAT(calls, testing::ElementsAre("OpenTodokede3_2"));
}

TEST_F(AddIn, ReportsAMissingHostAndAnExceptionAsResults) {
    // The host is checked before the command: a missing command alone is S_OK, but without a host
    // the call fails and leaves the result as it was.
    EXPECT_EQ(addIn_->ExecuteCommand(nullptr, nullptr, 0, &result_), E_FAIL);
    EXPECT_EQ(result_, -1);
    // The form throws std::bad_alloc, which must not cross the COM boundary and arrives as an
    // HRESULT.
    EXPECT_EQ(Execute("Korvash.TodokedeAddIn", "OpenTodokede3"), E_OUTOFMEMORY);
}

TEST_F(AddIn, AStateIsOneUnlessItsSourceAnswers) {
    struct Source : ComObject<INPFStateSource> {
        // The state doubles as the return value, so 5 counts as an answer and 0 as none. In the
        // second case the add-in reports 1, not the 0 that was written.
        int __stdcall QueryState(int stateId, int* state) override { return *state = stateId; }
    } source;
    EXPECT_EQ(addIn_->QueryState(nullptr, 5, &result_), E_FAIL);
    EXPECT_EQ(addIn_->QueryState(&source, 5, &result_), S_OK);
    EXPECT_EQ(result_, 5);
    EXPECT_EQ(addIn_->QueryState(&source, 0, &result_), S_OK);
    EXPECT_EQ(result_, 1);
}

TEST_F(AddIn, TheInterfaceChoosesWhatTheFactoryMakes) {
    const auto factory = MakeCom<CFTodokedeAddIn>();
    ComPtr<IUnknown> object;
    for (const IID& iid : {kThreeTwo.printBookIid, kThree.bookIid}) {
        ASSERT_EQ(factory->CreateInstance(nullptr, iid, object.PutVoid()), S_OK);
        // Detach empties the pointer for the next round, and the 0 shows that the factory passed
        // on the sole reference.
        EXPECT_EQ(object.Detach()->Release(), 0u);
    }
    EXPECT_THAT(calls, testing::ElementsAre("d", "a"));
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, object.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(factory->CreateInstance(addIn_.Get(), INPFAddIn::kIid, object.PutVoid()),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, INPFAddIn::kIid, nullptr), E_POINTER);
}

}  // namespace

// Stands outside the unnamed namespace so that the module links against it. The array is static
// because the span merely points to it and is used after the return.
std::span<const TodokedeForm* const> TodokedeForms() {
    static const TodokedeForm* const forms[] = {&kThree, &kThreeTwo};
    return forms;
}
