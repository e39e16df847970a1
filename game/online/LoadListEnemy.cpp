// The run-start online routine and the two board readings it makes.
#include "game/online/LoadListEnemy.h"

#include "engine/core/Engine.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"

// Refreshes the leader and the rivals at each run start, with statusPost as the gate between
// posting and reading. CallStart clears the old rivals and starts the post, then FetchAfterPost
// polls the flag and starts the board reading in a slot of its own. The static handlers write the
// rows into Modules.
void LoadListEnemy::Awake() {
    engine().events().Subscribe<RunStarted>([this](const RunStarted&) { CallStart(); }, this);
}

void LoadListEnemy::CallStart() {
    GameServer* server = engine().roles().Require<GameServer>();
    if (!server) return;
    // Reset before the waits start, or a true left from the previous run would let them read the
    // boards before this post is answered.
    statusPost = false;
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    Modules::fbAvatarEnemy.clear();
    rewardQuery_.Start(*this, server->GetWeekReward());
    post_.Start(*this, server->PostWeekScore([this](bool posted) { statusPost = posted; }));
    topFetch_.Stop(*this);
    topWait_.Start(*this, FetchAfterPost(BoardKind::weekTopThree, topFetch_));
    // A late reply to an earlier fetch would append its rows to the lists just cleared, so
    // stopping the wait alone isn't enough.
    countryFetch_.Stop(*this);
    // with countryEnemy 0 the rivals come from the social friends, which have no client here yet
    if (Modules::countryEnemy == 1)
        countryWait_.Start(*this, FetchAfterPost(BoardKind::weekCountry, countryFetch_));
    else
        countryWait_.Stop(*this);
}

engine::Routine LoadListEnemy::FetchAfterPost(BoardKind board, engine::RoutineSlot& fetch) {
    while (!statusPost) co_await engine::WaitSeconds(1.0);
    // The role is looked up again because the server may have gone during the wait.
    GameServer* server = engine().roles().Require<GameServer>();
    if (!server) co_return;
    if (board == BoardKind::weekTopThree)
        fetch.Start(*this, server->GetBoard(board, &LoadListEnemy::GetScoreTop));
    else
        fetch.Start(*this, server->GetBoard(board, &LoadListEnemy::GetScoreCountry));
}

void LoadListEnemy::GetScoreTop(const GameServer::Rows& rows) {
    if (rows.size() < 2) return;
    Modules::scoreTop = rows[0].scoreBoard;
    Modules::linkIconTop = rows[0].avatar;
    Modules::codeCountryTop = rows[0].country;
}

void LoadListEnemy::GetScoreCountry(const GameServer::Rows& rows) {
    for (const BoardRow& row : rows) {
        // With totalScore 500, scores of 800 and 500 stay and 300 is skipped. The three lists grow
        // together, so one index means one player.
        if (static_cast<float>(row.scoreBoard) < Modules::totalScore) continue;
        Modules::fbNameEnemy.push_back(row.name);
        Modules::fbHighScore.push_back(static_cast<float>(row.scoreBoard));
        Modules::fbAvatarEnemy.push_back(row.avatar);
    }
}
