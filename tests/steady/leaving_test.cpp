// Leaving the host while forms cannot be saved: the edits are not thrown away without the user's word.
#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <optional>

#include "base/bstr.h"
#include "host/app/frame/frame.h"
#include "host/app/replay/steps.h"
#include "tests/support/message_boxes.h"
#include "tests/support/replay_run.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kFormOneNotSaved[] = "「消費税課税事業者選択届出書」に入力した内容は保存されていません";
constexpr char kFormFiveNotSaved[] =
    "「消費税の納税義務者でなくなった旨の届出書」に入力した内容は保存されていません";
constexpr char kLeaveQuestion[] = "保存しないで終了しますか";
constexpr int kFormOneYear = 4000;
constexpr int kFormTwoYear = 4200;
constexpr int kFormFiveYear = 4800;

// Rights do not stop an administrator, but a folder in the place of the new file does.
std::string BlockSaving(const std::string& dataFolder, const char* form) {
    const std::string blocker = dataFolder + "\\form_" + form + ".dat.new";
    EXPECT_TRUE(CreateDirectoryA(blocker.c_str(), /*lpSecurityAttributes=*/nullptr));
    return blocker;
}

// The text of the item as the form's file holds it; empty when it holds none.
std::string StoredItem(const std::string& dataFolder, const std::string& form, int item) {
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    EXPECT_EQ(company->Open(ToWide(dataFolder)), "");
    for (const ItemText& each : company->Items(form)) {
        if (each.item == item) return each.text;
    }
    return "";
}

constexpr char kEditBothAndLeave[] =
    "open 1\n type 001 29\n open 5\n type 001 28\n echo leaving\n exit\n"
    "echo stayed\n items\n close\n echo behind\n items";

// Forms 1 and 5 cannot be saved.
class LeavingUnsaved : public testing::Test {
protected:
    void SetUp() override {
        company.Play("echo made");
        BlockSaving(company.DataFolder(), "1");
        BlockSaving(company.DataFolder(), "5");
    }

    const TestCompany company;
};

TEST_F(LeavingUnsaved, StaysWithTheFormsOpenUnlessTheUserSaysSo) {
    const Reports run = company.Play(kEditBothAndLeave);
    // Each form tells as it closes, and only then can the host know that it was not saved.
    EXPECT_THAT(
        run.After("leaving").Texts("message"),
        ElementsAre(AllOf(HasSubstr(kFormFiveNotSaved), HasSubstr("保存できません")),
                    HasSubstr(kFormOneNotSaved),
                    AllOf(HasSubstr(kLeaveQuestion), HasSubstr("第1号様式"), HasSubstr("第5号様式"))));
    // Both forms are open again with the edits, the last one in front.
    EXPECT_EQ(run.After("stayed").Items()[kFormFiveYear], "28");
    EXPECT_EQ(run.After("behind").Items()[kFormOneYear], "29");
}

TEST_F(LeavingUnsaved, EndsWithoutSavingWhenTheUserSaysSo) {
    const Reports run = company.Play(std::string("answer yes\n") + kEditBothAndLeave);
    EXPECT_THAT(run.Texts("message"), Contains(HasSubstr(kLeaveQuestion)));
    EXPECT_THAT(run.Texts("echo"), ElementsAre("leaving")) << "the host has ended";
}

TEST(Leaving, WithNothingUnsavedAsksNothing) {
    const TestCompany company;
    const Reports run = company.Play("open 1\n type 001 29\n exit\n echo stayed");
    EXPECT_THAT(run.Texts("message"), IsEmpty());
    EXPECT_THAT(run.Texts("echo"), IsEmpty());
    EXPECT_EQ(StoredItem(company.DataFolder(), "1", kFormOneYear), "29");
}

// A frame of this process, so that the cause of a failed save can go while it runs: forms 1 and 5 cannot be
// saved until FormOneCanBeSaved.
class CauseGoes : public testing::Test {
protected:
    using Action = std::function<void(app::Stage&)>;

    void SetUp() override {
        ASSERT_EQ(company_->Open(ToWide(data_)), "");
        formOneBlocker_ = BlockSaving(data_, "1");
        BlockSaving(data_, "5");
    }

    static Action Step(const char* line) {
        return [line](app::Stage& stage) {
            app::StepWords words(ToWide(line));
            app::PlayStep(stage, words);
        };
    }

    Action FormOneCanBeSaved() const {
        return [this](app::Stage&) { ASSERT_TRUE(RemoveDirectoryA(formOneBlocker_.c_str())); };
    }

    // Answers the number of actions that were left when the frame closed. The company closes with it.
    size_t Play(std::deque<Action> actions) {
        {
            app::Frame frame(*company_);
            std::optional<app::Stage> stage;
            app::Player player(
                frame,
                [&] {
                    if (actions.empty()) return stage->player.Stop();
                    const auto action = std::move(actions.front());
                    actions.pop_front();
                    action(*stage);
                },
                /*onError=*/[](const std::string& reason) { ADD_FAILURE() << reason; });
            stage.emplace(frame, *company_, player);
            frame.RunMessageLoop();
        }
        company_.Reset();
        return actions.size();
    }

    std::string Stored(const std::string& form, int item) const { return StoredItem(data_, form, item); }

    MessageBoxes boxes;

private:
    const TempFolder folder_;
    const std::string data_ = folder_ / "data";
    ComPtr<ICompany> company_ = CreateComObject<ICompany>(kCompanyClass);
    std::string formOneBlocker_;
};

TEST_F(CauseGoes, LeavingWritesTheEditsAndAsksOnlyOfWhatStillCannotBeWritten) {
    boxes.answer = IDYES;
    const size_t left =
        Play({Step("open 1"), Step("type 001 29"), Step("close"), Step("open 5"), Step("type 001 28"),
              Step("close"), FormOneCanBeSaved(), Step("exit"), Step("echo after")});
    EXPECT_EQ(left, 1u) << "the host ends when the user says so";
    ASSERT_EQ(boxes.texts.size(), 3u);
    EXPECT_THAT(boxes.texts[2],
                AllOf(HasSubstr(kLeaveQuestion), HasSubstr("第5号様式"), Not(HasSubstr("第1号様式"))));
    EXPECT_EQ(Stored("1", kFormOneYear), "29");
    EXPECT_EQ(Stored("5", kFormFiveYear), "");
}

// Nobody could answer a box, and the system ends the process soon after.
TEST_F(CauseGoes, TheEndOfTheSessionAsksNothingAndWritesWhatCanBeWritten) {
    const size_t left = Play({Step("open 1"), Step("type 001 29"), Step("close"), Step("open 5"),
                              Step("type 001 28"), Step("open 2"), Step("enter 001 27"), FormOneCanBeSaved(),
                              Step("end-session"), Step("echo after")});
    EXPECT_EQ(left, 1u) << "the host ends with the session, before the echo";
    EXPECT_THAT(boxes.texts, ElementsAre(HasSubstr(kFormOneNotSaved))) << "only as the user closed it";
    EXPECT_EQ(Stored("1", kFormOneYear), "29");
    EXPECT_EQ(Stored("2", kFormTwoYear), "27");
    EXPECT_EQ(Stored("5", kFormFiveYear), "");
}

}  // namespace
