// A store that times every call into the store it wraps, for the metrics page.
#pragma once

#include <memory>

#include "server/ScoreStore.h"
#include "server/ServerMetrics.h"

namespace server {

// Wraps another ScoreStore behind the same interface, so callers need not know that their calls
// are timed. It owns the inner store and shares the metrics object, and passes arguments and
// results through unchanged.
class TimedStore : public ScoreStore {
public:
    TimedStore(std::unique_ptr<ScoreStore> inner, std::shared_ptr<ServerMetrics> metrics)
        : inner_(std::move(inner)), metrics_(std::move(metrics)) {}

    bool SavePost(const ScorePost& post, const WeekSpan& week) override;
    std::vector<BoardRow> ReadBoard(const BoardQuery& query, const WeekSpan& week) override;
    bool ChangeLikes(int64_t rowId, int delta) override;
    std::optional<ClosedWeek> LastClosedWeek(const WeekSpan& week) override;
    int ClaimPlaces(const WeekSpan& week, int weekNumber, std::array<bool, 3> places) override;
    std::optional<BoardRow> FindPlayer(const std::string& deviceHash, const WeekSpan& week) override;
    int CountLike(const std::string& address, int64_t now) override;
    bool Healthy() override;

private:
    // The return type is deduced from the body, so this can be used only after its definition, in
    // the source file.
    template <typename Call>
    auto Timed(StoreOperation operation, Call call);

    std::unique_ptr<ScoreStore> inner_;
    std::shared_ptr<ServerMetrics> metrics_;
};

}  // namespace server
