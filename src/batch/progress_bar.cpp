/*
 * Draws one status line over itself and lets whole lines of text pass above it. Callers report the
 * count through advance, which redraws only when enough time has passed since drawn_; say and
 * finish draw at once from the count kept in done_. The rate and the time left count from the
 * bar's construction.
 */
#include "batch/progress_bar.h"

#include <cmath>

#include "core/text/printf_string.h"

namespace arbex::batch {

namespace {

constexpr int kBarWidth = 30;  // characters
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr const char* kClearLine = "\r\x1b[K";

std::string clockText(double seconds) {
    const long whole = std::lround(seconds);
    // 3725 seconds give "1:02:05", 125 seconds "2:05".
    return whole >= 3600 ? printfString("%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60)
                         : printfString("%ld:%02ld", whole / 60, whole % 60);
}

}  // namespace

ProgressBar::ProgressBar(std::ostream& terminal, std::size_t total, bool shown)
    : terminal_(terminal), total_(total), shown_(shown) {}

std::string ProgressBar::text(std::size_t done, std::size_t total, double seconds) {
    const double part = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    // Cutting the fraction off keeps the bar short of full until the end: 59 of 60 is 29.5, so 29
    // marks. done must not exceed total, or the count of dots goes negative.
    const int filled = static_cast<int>(part * kBarWidth);
    std::string bar = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] ";
    bar += std::to_string(done) + "/" + std::to_string(total) + " stands";
    if (seconds > 0.0 && done > 0) {
        const double rate = static_cast<double>(done) / seconds;
        bar += printfString(", %.0f stands/s, %s left", rate,
                            clockText(static_cast<double>(total - done) / rate).c_str());
    }
    return bar;
}

void ProgressBar::draw(std::size_t done) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    terminal_ << kClearLine << text(done, total_, seconds) << std::flush;
    drawn_ = Clock::now();
}

void ProgressBar::advance(std::size_t done) {
    // Kept even when no redraw is due, so that say and finish show the latest count.
    done_ = done;
    if (shown_ && Clock::now() - drawn_ >= kRedrawEvery) draw(done);
}

void ProgressBar::say(const std::string& line) {
    if (shown_) terminal_ << kClearLine;
    terminal_ << line << '\n';
    if (shown_) draw(done_);
}

void ProgressBar::finish() {
    if (!shown_) return;
    draw(done_);
    terminal_ << '\n';
}

}  // namespace arbex::batch
