#pragma once

#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"

namespace online {
struct LeaderboardEntry;
}

namespace meta {

/// One row of the leaderboard.
struct RankElement {
    Ref<Object> root;
    Ref<engine::Text> rank;
    Ref<engine::Text> userName;
    Ref<engine::Text> amountText;
    Ref<engine::Text> timeText;
    /// Optional: shown on the player's own row.
    Ref<Object> mine;

    void SetElementData(const online::LeaderboardEntry& entry) const;
    /// The player as this device knows them, for when the board doesn't.
    void SetElementDefaultData() const;
};

/// Ranks the players by the cash that they have ever collected. Opening it uploads this player's.
class LeaderBoardManager : public foundation::UICtrl {
public:
    /// Best first. A row is hidden until there is an entry for it.
    std::vector<RankElement> rankElements;
    RankElement myRankElement;
    Ref<Object> loading;

    void Open() override;

private:
    void OnFirstFrame() override { LoadEntries(); }
    void UploadEntry();
    void LoadEntries();
    void ShowEntries(const std::vector<online::LeaderboardEntry>& entries);
};

}  // namespace meta
