// The PostgreSQL store's posts: queued from every request thread and written in batches, one commit for many.
#include <algorithm>
#include <functional>
#include <numeric>

#include "server/PostgresPool.h"
#include "server/PostgresQueries.h"
#include "server/PostgresStore.h"

namespace server {

using namespace postgres;

bool PostgresStore::SavePost(const ScorePost& post, const WeekSpan& week) {
    const size_t writer = std::hash<std::string>{}(post.deviceHash) % posts_.size();
    return posts_[writer]->Run({post, week}, options_.patience);
}

std::vector<bool> PostgresStore::SaveBatch(PostgresPool& writer, std::vector<PostJob>& batch) {
    // by week, then by device: the week's close comes before its first post, and two servers' batches of the same
    // writer's devices lock their rows in one order, so they wait for each other but never deadlock
    std::vector<size_t> order(batch.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&batch](size_t a, size_t b) {
        if (batch[a].week.index != batch[b].week.index) return batch[a].week.index < batch[b].week.index;
        return batch[a].post.deviceHash < batch[b].post.deviceHash;
    });
    auto save = [this](pqxx::transaction_base& tx, const PostJob& job, int64_t& through) {
        if (!WeeksClosedBefore(job.week) && through < job.week.index - 1) through = CloseWeeks(tx, job.week);
        const ScorePost& post = job.post;
        if (post.scoreDoge)
            tx.exec_prepared0(kSaveDogePost.name, post.deviceHash, post.name, post.avatar, post.country, post.score,
                              *post.scoreDoge);
        else
            tx.exec_prepared0(kSaveWeekPost.name, post.deviceHash, post.name, post.avatar, post.country, post.score,
                              post.scoreWeek.value_or(0), job.week.index, job.week.end - job.week.secondsLeft);
    };
    auto commit = [this, &writer, &save, &batch](const std::vector<size_t>& jobs) {
        return writer.Run([&](pqxx::connection& db) {
            int64_t through = -1;
            pqxx::work tx(db);
            for (size_t i : jobs) save(tx, batch[i], through);
            tx.commit();
            SawClosedThrough(through);
            return true;
        });
    };
    if (commit(order)) return std::vector<bool>(batch.size(), true);
    // something in the batch failed (said in the log): each post on its own finds the one that cannot be saved
    std::vector<bool> results(batch.size(), false);
    if (batch.size() == 1) return results;
    for (size_t i : order) results[i] = commit({i});
    return results;
}

}  // namespace server
