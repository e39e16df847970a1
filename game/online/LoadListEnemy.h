// The run-start online routine: at every run start it posts the week score, claims this device's weekly reward,
// and once the post is accepted reads the week's top three (the leader shown on the main page) and the week's
// country board (the rivals of the next run).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/RoutineSlot.h"
#include "game/online/BoardKind.h"
#include "game/online/GameServer.h"

class LoadListEnemy : public engine::ComponentOf<LoadListEnemy> {
public:
    // Runs CallStart at every run start.
    void Awake() override;

    // Empties the rival list and starts the weekly reward query and the week score post; the top three and,
    // with countryEnemy 1, the country board follow once the post is accepted, checked once a second. A second
    // start replaces the waits of the first instead of adding to them.
    void CallStart();

    // True once this start's week score post was answered "Done" (or there is no user id to post for).
    bool statusPost = false;

    // The week's leader from the top three: taken only from a reply of at least two rows.
    static void GetScoreTop(const GameServer::Rows& rows);
    // Appends every row whose board score is at least totalScore to the rival list, in reply order.
    static void GetScoreCountry(const GameServer::Rows& rows);

private:
    // Waits for the post, checking once a second, then fetches the board into its slot.
    engine::Routine FetchAfterPost(BoardKind board, engine::RoutineSlot& fetch);

    engine::RoutineSlot rewardQuery_;
    engine::RoutineSlot post_;
    engine::RoutineSlot topWait_;
    engine::RoutineSlot topFetch_;
    engine::RoutineSlot countryWait_;
    engine::RoutineSlot countryFetch_;
};
