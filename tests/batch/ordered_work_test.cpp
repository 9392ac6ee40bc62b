#include "batch/ordered_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace arbex::batch {
namespace {

// Items that take longer the smaller their number finish out of order on
// several threads; they are still delivered in order, and never more than
// the window is computed ahead of delivery.
TEST(OrderedWork, DeliversInItemOrderWithinTheWindow) {
    for (const unsigned threads : {1u, 2u, 4u}) {
        constexpr std::size_t kCount = 60, kWindow = 5;
        std::atomic<std::size_t> delivered{0};
        std::atomic<std::size_t> mostAhead{0};
        std::vector<std::size_t> order;
        const bool completed = runInOrder<std::size_t>(
            kCount, threads, kWindow,
            [&](std::size_t item, unsigned worker) {
                EXPECT_LT(worker, threads);
                const std::size_t ahead = item - delivered.load();
                std::size_t seen = mostAhead.load();
                while (ahead > seen && !mostAhead.compare_exchange_weak(seen, ahead)) {}
                std::this_thread::sleep_for(std::chrono::microseconds(50 * ((kCount - item) % 7)));
                return item * 10;
            },
            [&](std::size_t item, std::size_t&& result) {
                EXPECT_EQ(result, item * 10);
                order.push_back(item);
                delivered = item + 1;
                return true;
            });
        EXPECT_TRUE(completed);
        ASSERT_EQ(order.size(), kCount) << threads;
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << threads;
        // The item being delivered counts as handed on.
        EXPECT_LE(mostAhead.load(), kWindow) << threads;
    }
}

TEST(OrderedWork, StopsWhenADeliveryFails) {
    std::atomic<std::size_t> started{0};
    std::size_t delivered = 0;
    const bool completed = runInOrder<int>(
        1000, 2, 4,
        [&](std::size_t, unsigned) {
            ++started;
            return 1;
        },
        [&](std::size_t item, int&&) {
            ++delivered;
            return item < 9;
        });
    EXPECT_FALSE(completed);
    EXPECT_EQ(delivered, 10u);
    // Only the window beyond the failed delivery may have been started.
    EXPECT_LE(started.load(), 10u + 4u);
}

// Runs `run` on a thread of its own and waits for it a while: a run that
// hangs fails the test instead of blocking it. The thread is then left
// behind; what it uses is its own.
template <typename Run>
std::future_status finishesInTime(Run run) {
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(run));
    std::future<void> done = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    const std::future_status status = done.wait_for(std::chrono::seconds(60));
    if (status == std::future_status::ready) done.get();  // the run's own failures
    return status;
}

// An exception from deliver or from work ends the run on the calling
// thread, after every worker has stopped, whichever threads were waiting
// for room in the window.
TEST(OrderedWork, AThrowEndsTheRunInsteadOfHanging) {
    struct Case {
        const char* what;
        std::size_t throwingItem;
        bool inDeliver;
    };
    for (const Case c :
         {Case{"first delivery", 0, true}, Case{"later delivery", 9, true}, Case{"work", 5, false}}) {
        for (const unsigned threads : {1u, 3u}) {
            const auto status = finishesInTime([c, threads] {
                std::atomic<std::size_t> started{0};
                std::size_t delivered = 0;
                try {
                    runInOrder<int>(
                        1000, threads, 2,
                        [&](std::size_t item, unsigned) {
                            ++started;
                            if (!c.inDeliver && item == c.throwingItem) throw std::runtime_error("work");
                            return 1;
                        },
                        [&](std::size_t item, int&&) {
                            if (c.inDeliver && item == c.throwingItem) throw std::runtime_error("deliver");
                            ++delivered;
                            return true;
                        });
                    ADD_FAILURE() << c.what << ": nothing was thrown";
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), c.inDeliver ? "deliver" : "work") << c.what;
                }
                EXPECT_EQ(delivered, c.throwingItem) << c.what;
                EXPECT_LE(started.load(), c.throwingItem + 1 + 2 + threads) << c.what;
            });
            EXPECT_EQ(status, std::future_status::ready) << c.what << " on " << threads << " threads hangs";
        }
    }
}

}  // namespace
}  // namespace arbex::batch
