/*
 * Fills the leaderboard panel from the online board. Opening the panel uploads the player's total,
 * and a successful upload leads to a fetch, so the list can then include the new score. The first
 * frame fetches as well, without waiting for an upload. Answers arrive later in the frame loop,
 * where the fetched entries fill the rows and the player's own row.
 */
#include "meta/social/LeaderBoardManager.h"

#include <algorithm>

#include "engine/timing/Clock.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ShortAmount.h"
#include "hotel/state/GameManager.h"
#include "online/Services.h"

namespace meta {
namespace {

// Rank 1000 is still written out; 1001 becomes "1000+".
constexpr int kLastExactRank = 1000;
constexpr std::string_view kUnranked = "1000+";

}  // namespace

void RankElement::SetElementData(const online::LeaderboardEntry& entry) const {
    root->SetActive(true);
    rank->Set(entry.rank > kLastExactRank ? std::string(kUnranked) : std::to_string(entry.rank));
    userName->Set(entry.userName);
    amountText->Set(foundation::ShortAmount(entry.score, foundation::AmountStyle::TenthsK));
    timeText->Set(engine::Clock::FromUnix(static_cast<int64_t>(entry.time)).Format());
    if (mine) mine->SetActive(entry.isMine);
}

void RankElement::SetElementDefaultData() const {
    const hotel::GameManager& game = *hotel::GameManager::Instance();
    rank->Set(kUnranked);
    userName->Set(game.userName);
    amountText->Set(game.totalCollectedMoney);
    timeText->Set(engine::Clock::Now().Format());
}

void LeaderBoardManager::Open() {
    // A board that has never answered has left the row blank.
    if (myRankElement.rank->Value().empty()) myRankElement.SetElementDefaultData();
    // Shown before the upload is asked for, because the answer to the upload hides it again,
    // whether it succeeded or not.
    loading->SetActive(true);
    UploadEntry();
    UICtrl::Open();
}

void LeaderBoardManager::UploadEntry() {
    const hotel::GameManager& game = *hotel::GameManager::Instance();
    const online::Reply<online::Outcome> done(this, [this](const online::Outcome& outcome) {
        loading->SetActive(false);
        if (outcome.ok) LoadEntries();
    });
    online::Services::Get().leaderboard->Upload(game.userName, game.totalCollectedMoney, done);
}

void LeaderBoardManager::LoadEntries() {
    online::Services::Get().leaderboard->Fetch(static_cast<int>(rankElements.size()),
                                               {this, &LeaderBoardManager::ShowEntries});
}

void LeaderBoardManager::ShowEntries(const std::vector<online::LeaderboardEntry>& entries) {
    // The player's own entry may follow the best ones, so there can be one entry more than rows.
    // With 10 rows and the player at rank 57, 11 entries arrive and the last goes to the own row
    // alone.
    for (size_t i = 0; i < std::min(entries.size(), rankElements.size()); ++i) {
        rankElements[i].SetElementData(entries[i]);
    }
    const auto own = std::ranges::find_if(entries, &online::LeaderboardEntry::isMine);
    own == entries.end() ? myRankElement.SetElementDefaultData() : myRankElement.SetElementData(*own);
}

}  // namespace meta
