// Work items run on several threads whose results are handed on in the
// order of the items, whatever order the threads finish them in. At most
// `window` results wait to be handed on, so the memory held does not grow
// with the number of items.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace arbex::batch {

// Calls work(item, worker) for every item from 0 to count - 1 on `threads`
// threads (worker is the thread's number, from 0, so that each thread can
// keep its own state), and deliver(item, result) on the calling thread in
// item order. work must not throw. When deliver returns false no further
// item is started or delivered; runInOrder then returns false.
template <typename Result, typename Work, typename Deliver>
bool runInOrder(std::size_t count, unsigned threads, std::size_t window, Work work, Deliver deliver) {
    std::mutex mutex;
    std::condition_variable resultReady, roomAhead;
    std::vector<std::optional<Result>> slots(window);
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
            Result result = work(item, worker);
            {
                std::lock_guard lock(mutex);
                slots[item % window] = std::move(result);
            }
            resultReady.notify_one();
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned worker = 0; worker < threads; ++worker) pool.emplace_back(runItems, worker);

    bool completed = true;
    for (std::size_t item = 0; item < count && completed; ++item) {
        std::optional<Result> result;
        {
            std::unique_lock lock(mutex);
            auto& slot = slots[item % window];
            resultReady.wait(lock, [&] { return slot.has_value(); });
            result.swap(slot);
            delivered = item + 1;
        }
        roomAhead.notify_all();
        completed = deliver(item, std::move(*result));
    }
    {
        std::lock_guard lock(mutex);
        stopped = true;
    }
    roomAhead.notify_all();
    return completed;  // the pool joins as it goes out of scope
}

}  // namespace arbex::batch
