// Work items run on several threads whose results are handed on in the
// order of the items, whatever order the threads finish them in. At most
// `window` results wait to be handed on, so the memory held does not grow
// with the number of items.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

namespace arbex::batch {

// Calls work(item, worker) for every item from 0 to count - 1 on `threads`
// threads (worker is the thread's number, from 0, so that each thread can
// keep its own state), and deliver(item, result) on the calling thread in
// item order. When deliver returns false no further item is started or
// delivered; runInOrder then returns false. An exception thrown by work
// (in its item's turn) or by deliver stops the run the same way and is
// thrown again from runInOrder once every thread has ended.
template <typename Result, typename Work, typename Deliver>
bool runInOrder(std::size_t count, unsigned threads, std::size_t window, Work work, Deliver deliver) {
    // A finished item: its result, or what its work threw.
    using Outcome = std::variant<Result, std::exception_ptr>;
    std::mutex mutex;
    std::condition_variable resultReady, roomAhead;
    std::vector<std::optional<Outcome>> slots(window);
    std::size_t started = 0, delivered = 0;
    bool stopped = false;

    auto runItems = [&](unsigned worker) {
        while (true) {
            std::size_t item = 0;
            {
                std::unique_lock lock(mutex);
                roomAhead.wait(lock,
                               [&] { return stopped || started >= count || started < delivered + window; });
                if (stopped || started >= count) return;
                item = started++;
            }
            std::optional<Outcome> outcome;
            try {
                outcome.emplace(std::in_place_index<0>, work(item, worker));
            } catch (...) {
                outcome.emplace(std::in_place_index<1>, std::current_exception());
            }
            {
                std::lock_guard lock(mutex);
                slots[item % window] = std::move(outcome);
            }
            resultReady.notify_one();
        }
    };
    // Declared after the pool, so destroyed before it: however the calling
    // thread leaves, the workers are told to stop before they are joined,
    // and none waits for room that will never come.
    struct StopWorkers {
        std::mutex& mutex;
        bool& stopped;
        std::condition_variable& roomAhead;
        ~StopWorkers() {
            {
                std::lock_guard lock(mutex);
                stopped = true;
            }
            roomAhead.notify_all();
        }
    };
    std::vector<std::jthread> pool;
    const StopWorkers stopWorkers{mutex, stopped, roomAhead};
    for (unsigned worker = 0; worker < threads; ++worker) pool.emplace_back(runItems, worker);

    bool completed = true;
    for (std::size_t item = 0; item < count && completed; ++item) {
        std::optional<Outcome> outcome;
        {
            std::unique_lock lock(mutex);
            auto& slot = slots[item % window];
            resultReady.wait(lock, [&] { return slot.has_value(); });
            outcome.swap(slot);
            delivered = item + 1;
        }
        roomAhead.notify_all();
        if (outcome->index() == 1) std::rethrow_exception(std::get<1>(*outcome));
        completed = deliver(item, std::get<0>(std::move(*outcome)));
    }
    return completed;  // the workers are stopped, then joined, as the scope ends
}

}  // namespace arbex::batch
