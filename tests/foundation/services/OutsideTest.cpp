/*
 * Puts small fakes in place of the remote config, the connection probe and the messaging service,
 * and checks how the managers react. The fakes answer inside the call itself, so delays seen in
 * those tests belong to the managers. A fake has to be in Services before its manager asks for it,
 * which is why it is installed before Make, before the check or in the launch callback. The cloud
 * test uses the document store already installed and reads it back directly.
 */
#include "foundation/ModeTest.h"
#include "foundation/services/DataManager.h"
#include "foundation/services/FirebaseManager.h"
#include "foundation/services/InternetCheck.h"
#include "foundation/services/RemoteConfigManager.h"
#include "foundation/services/RewardedAd.h"
#include "online/Services.h"
#include "online/local/Desktop.h"

namespace foundation {
namespace {

using namespace online;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using OutsideTest = ModeTest;

TEST_F(OutsideTest, AdsAreOnOnlyOnceAFetchHasSaidSo) {
    struct Config : RemoteConfig {
        Config(FetchStatus status, bool value) : status(status), value(value) {}
        void Fetch(Reply<FetchStatus> done) override { done(status); }
        void Activate(Reply<> done) override { done(); }
        // Answers true for one key only, so asking for a different key would read as off.
        bool GetBool(std::string_view key) const override { return key == "use_ads" && value; }
        FetchStatus status;
        bool value;
    };
    // Only a successful fetch with a true value turns ads on. The last two cases carry true as
    // well, to show that the value alone isn't enough.
    for (const auto& [status, value, expected] :
         {std::tuple(FetchStatus::Success, true, true), std::tuple(FetchStatus::Success, false, false),
          std::tuple(FetchStatus::Failure, true, false), std::tuple(FetchStatus::Unfinished, true, false)}) {
        // The order matters: a fresh start, then the fake, then the manager that will query it.
        Restart();
        Services::Get().remoteConfig = std::make_unique<Config>(status, value);
        Make<RemoteConfigManager>();
        Step(3);
        EXPECT_EQ(IsUseAds(), expected);
    }
    // Exactly one message may remain from all four rounds.
    EXPECT_THAT(TakeErrors(), ElementsAre("Retrieval hasn't finished."));
}

TEST_F(OutsideTest, ALostConnectionStopsTheGameUntilARetrySucceeds) {
    // Fails immediately, so the three seconds before the retry button appears are the check's own
    // wait.
    struct Unreachable : Probe {
        void Check(Reply<Outcome> done) override { done(Outcome::Failure("timed out")); }
    };
    InternetCheck& check = *InternetCheck::Instance();
    Services::Get().probe = std::make_unique<Unreachable>();
    check.CheckIntenetConnection();
    // At 2.9 seconds the animation still shows; at 3.1 the button has replaced it. The wait goes
    // on although the time scale is 0.
    Run(2.9f);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(IsPanelFlagged() && check.loadingAnim->ActiveInHierarchy() && !check.retryButton->ActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(check.retryButton->ActiveInHierarchy() && !check.loadingAnim->ActiveSelf());

    // The working probe must be in place before the click, as the retry asks it straight away.
    Services::Get().probe = std::make_unique<LocalProbe>();
    check.retryButton->Require<engine::Button>().clicked.Emit();
    Step();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(IsPanelFlagged() || check.internetUI->ActiveSelf());
}

TEST_F(OutsideTest, MessagesAreLoggedAndTheKeptLogStaysBounded) {
    struct Chatty : DesktopMessaging {
        void Listen(Reply<>, Reply<PushMessage> received) override {
            // In the form expected below, an entry with a three-digit number takes 59 characters,
            // so 400 messages come to more than 23,000.
            for (int i = 0; i < 400; ++i)
                received({.notification = {{"Hi", "News"}}, .data = {{"n", std::to_string(i)}}});
        }
        void Subscribe(const std::string&, Reply<StepResult> done) override {
            done({StepResult::State::Failed, {{"NoToken", "not registered"}}});
        }
    };
    Launch([] { Services::Get().messaging = std::make_unique<Chatty>(); });
    const std::string& log = FirebaseManager::Instance()->LogText();
    EXPECT_LE(log.size(), FirebaseManager::kMaxLogSize);
    // The newest text is what survives the limit. A failed subscription doesn't keep the
    // permission request from completing.
    EXPECT_THAT(log, EndsWith("Received a new message\ntitle: Hi\nbody: News\ndata:\n  n: 399\n"
                              "SubscribeAsync encounted an error.\nError.NoToken: not registered\n"
                              "RequestPermissionAsync completed\n"));
}

TEST_F(OutsideTest, TheCloudCopyFollowsChangesOnlyWhileConnectedAndCanBeReadBack) {
    // The reply writes to locals of this lambda, so it has to arrive within the single step taken
    // here. "none" means that no JSON came back.
    const auto stored = [this](const std::string& id) {
        std::optional<std::string> json;
        const auto keep = [&](const Snapshot& snapshot) { json = snapshot.json; };
        Services::Get().documents->Get("UserData", id, {&Services::Get(), keep});
        Step();
        return json.value_or("none");
    };
    DataManager::Instance()->AddCash(20);
    EXPECT_EQ(stored("local"), "none");

    DataManager::Instance()->isConnected = true;
    // 20 added while offline and 30 taken once connected give -10: the copy holds the whole total,
    // not just the changes made online.
    DataManager::Instance()->DeductCash(30);
    DataManager::Instance()->AddLevel(4);
    Step();
    EXPECT_EQ(DataManager::Instance()->Status(), "Save Completed");
    EXPECT_EQ(stored("local"), R"({"cash":-10,"exp":0,"hotels":{},"level":4})");

    Launch();
    DataManager& data = *DataManager::Instance();
    data.isConnected = true;
    // The new run's cash is set only from the loaded document, so -10 proves that it was read
    // back.
    data.LoadData({}, [this](const cloud::User& user) { mode->cash = user.cash; });
    Step();
    EXPECT_EQ(mode->cash, -10);

    // Nothing is stored under this id yet, so the hotels passed to LoadData become its first
    // document.
    data.userId = "newcomer";
    data.LoadData({{"Hotel", {.zones = {{"Zone0", {.rooms = {{"Room3", {.id = 3}}}}}}}}}, [](const cloud::User&) {});
    Step(2);
    EXPECT_THAT(stored("newcomer"), HasSubstr(R"("rooms":{"Room3":{"id":3,)"));

    // A total that no int can hold is not read back as some other number.
    Services::Get().documents->Set("UserData", "wrapped", R"({"cash":4294967296,"exp":0,"level":1})",
                                   {&Services::Get(), [](const Outcome&) {}});
    // 4294967296 is 2 to the power of 32 and would be cut to 0 in a 32-bit int, which looks like a
    // valid balance.
    data.userId = "wrapped";
    data.LoadData({}, [](const cloud::User&) { ADD_FAILURE() << "an unsound document was loaded"; });
    Step(2);
    EXPECT_EQ(data.Status(), "aaaaaaaaaaaaaaaaa");

    // A hotel key of 100,000 characters can't be saved, and the failure must reach the status.
    data.user.hotels[std::string(100'000, 'x')] = {};
    data.AddExp(1);
    Step();
    EXPECT_EQ(data.Status(), "Error Save");
}

}  // namespace
}  // namespace foundation
