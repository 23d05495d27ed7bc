#pragma once
// A lesson's content ("3,1-5,8"): the entries it is made of and the cards it makes. The
// display program shows the cards; the control program warns about a lesson too long to show.
#include <cstdint>
#include <vector>

namespace common {

// The most cards a lesson shows; the display program leaves out the cards after these. A
// lesson in use has tens of cards: the bound keeps a mistyped range ("1-999999999") from
// taking long to start or filling the memory.
inline constexpr int64_t kMaxLessonCards = 1000;

// The balls a card is sure to hold: the display program places them at random, 2.0 units
// apart, giving up on a ball after a bound of attempts, and a card of this many is completed
// on nearly every seed (bench_placement); a larger number shows the ones that fit.
inline constexpr int32_t kBallsThatFit = 150;

// One entry: a single number (from == to, range false) or the range from-to.
struct LessonEntry {
    bool range;
    int32_t from;
    int32_t to;

    bool operator==(const LessonEntry&) const = default;
};

// Every comma and the end of the text close one entry; '-' turns the number so far into the
// lower bound of a range; digits accumulate (saturating at the 32-bit limit); every other
// character is skipped. So "" is the single entry 0 and "1,2," is 1, 2, 0. A null text is the
// empty one.
std::vector<LessonEntry> readLessonContent(const char* text);

// The cards the content makes when nothing is left out: one per single number and
// to - from + 1 per range, none for a reversed range ("5-3"). Never overflows: even a text of
// 2^31 entries of 2^31 values each stays below 2^62.
int64_t lessonCardCount(const char* text);

}  // namespace common
