// Each call handed on to the wrapped store, its time counted under its operation.
#include "server/TimedStore.h"

namespace server {

// Runs each store call between two readings of a steady clock, which changes of the system time
// don't disturb, and passes the elapsed time to the metrics under the call's operation. The public
// methods only choose the operation and wrap the inner call in a lambda; capturing by reference
// works because the lambda runs before the method returns. Failed results such as false or an
// empty optional are timed like others, while a call that throws is not counted.
template <typename Call>
auto TimedStore::Timed(StoreOperation operation, Call call) {
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    metrics_->CountStore(operation, std::chrono::steady_clock::now() - start);
    return result;
}

bool TimedStore::SavePost(const ScorePost& post, const WeekSpan& week) {
    return Timed(StoreOperation::savePost, [&] { return inner_->SavePost(post, week); });
}

std::vector<BoardRow> TimedStore::ReadBoard(const BoardQuery& query, const WeekSpan& week) {
    return Timed(StoreOperation::readBoard, [&] { return inner_->ReadBoard(query, week); });
}

bool TimedStore::ChangeLikes(int64_t rowId, int delta) {
    return Timed(StoreOperation::changeLikes, [&] { return inner_->ChangeLikes(rowId, delta); });
}

std::optional<ClosedWeek> TimedStore::LastClosedWeek(const WeekSpan& week) {
    return Timed(StoreOperation::lastClosedWeek, [&] { return inner_->LastClosedWeek(week); });
}

int TimedStore::ClaimPlaces(const WeekSpan& week, int weekNumber, std::array<bool, 3> places) {
    return Timed(StoreOperation::claimPlaces, [&] { return inner_->ClaimPlaces(week, weekNumber, places); });
}

std::optional<BoardRow> TimedStore::FindPlayer(const std::string& deviceHash, const WeekSpan& week) {
    return Timed(StoreOperation::findPlayer, [&] { return inner_->FindPlayer(deviceHash, week); });
}

int TimedStore::CountLike(const std::string& address, int64_t now) {
    return Timed(StoreOperation::countLike, [&] { return inner_->CountLike(address, now); });
}

bool TimedStore::Healthy() {
    return Timed(StoreOperation::healthy, [&] { return inner_->Healthy(); });
}

}  // namespace server
