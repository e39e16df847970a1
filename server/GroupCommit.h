// A queue of writes from every request thread, run in batches by one thread: many writes share one commit and one
// sync instead of one each, which is what makes durable posts fast on any store.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

template <typename Job>
class GroupCommit {
public:
    // Runs a batch of jobs, in queue order, and answers each one's success.
    using RunBatch = std::function<std::vector<bool>(std::vector<Job>& batch)>;

    GroupCommit(RunBatch runBatch, size_t maxBatch)
        : runBatch_(std::move(runBatch)), maxBatch_(maxBatch), thread_([this] { Loop(); }) {}
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;
    // Runs what is queued, then stops.
    ~GroupCommit() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    // True once the job's batch succeeded for it; false when it failed or no answer came within `patience`. A job
    // that timed out may still run later, so it must own what it touches.
    bool Run(Job job, std::chrono::milliseconds patience) {
        std::future<bool> answer;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return false;
            queue_.push_back({std::move(job), {}});
            answer = queue_.back().done.get_future();
        }
        wake_.notify_one();
        if (answer.wait_for(patience) != std::future_status::ready) return false;
        return answer.get();
    }

private:
    struct Pending {
        Job job;
        std::promise<bool> done;
    };

    void Loop() {
        for (;;) {
            std::vector<Job> jobs;
            std::vector<std::promise<bool>> answers;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                while (!queue_.empty() && jobs.size() < maxBatch_) {
                    jobs.push_back(std::move(queue_.front().job));
                    answers.push_back(std::move(queue_.front().done));
                    queue_.pop_front();
                }
            }
            std::vector<bool> results;
            try {
                results = runBatch_(jobs);
            } catch (...) {
                // a batch that throws (out of memory) fails alone; the writer goes on
            }
            results.resize(answers.size(), false);
            for (size_t i = 0; i < answers.size(); ++i) answers[i].set_value(results[i]);
        }
    }

    RunBatch runBatch_;
    size_t maxBatch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    // Last: it starts once everything above is in place.
    std::thread thread_;
};

}  // namespace server
