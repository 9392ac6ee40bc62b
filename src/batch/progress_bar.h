// The progress of an inventory run on a terminal: stands done, stands per
// second and the time left, redrawn in place on one line. Lines said while
// it is shown go above it.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace arbex::batch {

class ProgressBar {
public:
    // Nothing is drawn unless shown (standard error is a terminal).
    ProgressBar(std::ostream& terminal, std::size_t total, bool shown);

    void advance(std::size_t done);
    // A whole line, written above the bar.
    void say(const std::string& line);
    // The final state of the bar, left on its line.
    void finish();

    // The bar's text for a number of stands done after `seconds`.
    static std::string text(std::size_t done, std::size_t total, double seconds);

private:
    void draw(std::size_t done);

    using Clock = std::chrono::steady_clock;
    std::ostream& terminal_;
    std::size_t total_;
    bool shown_;
    std::size_t done_ = 0;
    Clock::time_point start_ = Clock::now();
    Clock::time_point drawn_{};
};

}  // namespace arbex::batch
