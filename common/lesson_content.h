#pragma once
// A lesson's content ("3,1-5,8,3+2=,#7"): the items it is made of and the cards it makes, each
// card with what is drawn and what is said. Both programs read a content only through here: the
// display program shows the cards; the control program previews them, warns about the items
// read otherwise than written, tries a card out and lists the sounds a plan needs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// The largest operand or result of an equation: beyond it an equation shows nothing.
inline constexpr int32_t kLargestEquationNumber = 1000;

// The characters that make an item an equation or a numeral. An item without any of them is
// read by the rule of plain items below, as it always was.
inline constexpr std::string_view kItemSigns = "+x*:/=#";

enum class ItemKind : uint8_t {
    number,     // "7": one card
    range,      // "1-10": each value once, in random order
    equation,   // "3+2=": three cards, the first operand, the second, the result
    malformed,  // an item with signs that does not read as one of the above: no card
};

enum class Operation : uint8_t { plus, minus, times, dividedBy };

// Why an item shows nothing (or, for a reversed range, no card).
enum class ItemFault : uint8_t {
    none,
    malformed,      // "3++2", "3+", "+2", "#", "#x"
    reversedRange,  // "5-3" (no card, as always), or a reversed operand range in an equation
    notWhole,       // "10:3", "3:0": the division leaves a remainder or has none
    negative,       // "2-5="
    tooLarge,       // an operand or the result beyond kLargestEquationNumber
    wrongResult,    // "3+2=6": the written result is not the result
};

// A number (from == to, range false) or the range from-to.
struct Operand {
    bool range = false;
    int32_t from = 0;
    int32_t to = 0;

    bool operator==(const Operand&) const = default;
};

// One item: the text between two commas.
struct LessonItem {
    ItemKind kind = ItemKind::number;
    bool numeral = false;  // "#…": the written number is shown instead of the balls
    Operand first;         // the number or range itself; an equation's first operand
    Operation operation = Operation::plus;
    Operand second;                        // an equation's second operand
    std::optional<int32_t> writtenResult;  // "3+2=5": the 5
    ItemFault fault = ItemFault::none;

    bool operator==(const LessonItem&) const = default;
};

// The sound names of the words between an equation's numbers, without a voice's suffix: the
// files "<name><suffix>.WAV", as the numbers are "<n><suffix>.WAV".
inline constexpr char kSoundPlus[] = "MAS";
inline constexpr char kSoundMinus[] = "MENOS";
inline constexpr char kSoundTimes[] = "POR";
inline constexpr char kSoundDividedBy[] = "ENTRE";
inline constexpr char kSoundEquals[] = "IGUAL";
// Every word, in the order the voice dialog lists them.
inline constexpr const char* kSoundWords[] = {kSoundPlus, kSoundMinus, kSoundTimes, kSoundDividedBy,
                                              kSoundEquals};

enum class Drawn : uint8_t { balls, numeral };

// One card: what is drawn (`value` balls, or `value` written) and what is said, the sound
// names in order ("3"; "MAS", "2"; "IGUAL", "5").
struct LessonCard {
    Drawn drawn = Drawn::balls;
    int32_t value = 0;
    std::vector<std::string> said;
    // The card stays until its phrase has been said, however short the card's time (an
    // equation's cards); any other card stays its time and cuts a sound still playing.
    bool waitsForPhrase = false;

    bool operator==(const LessonCard&) const = default;
};

// Every comma and the end of the text close one item; a null text is the empty one.
// A plain item (none of kItemSigns in it) is read as it always was: '-' turns the number so far
// into the lower bound of a range; digits accumulate (saturating at the 32-bit limit); every
// other character is skipped. So "" is the single number 0 and "1,2," is 1, 2, 0.
// An item with signs is read strictly (blanks and tabs between its parts are ignored):
//   ['#'] operand [operator operand] ['=' [result]]
// where an operand is a number or a range "a-b", and the operator one of '+', 'x' or '*',
// ':' or '/', or '-' when the item has '=' ("5-3=": "5-3" alone is a range; with ranges on
// both sides, "1-5-1-3=", the middle '-'). Anything else is malformed.
std::vector<LessonItem> readLessonItems(const char* text);

// The texts of the items, as readLessonItems splits them (the commas left out).
std::vector<std::string_view> lessonItemTexts(const char* text);

// An item written as it reads, without blanks: "7", "1-10", "3+2=", "5-3=", "2x3=5", "6:2=",
// "#7"; what the display program's try-out is given. A malformed item is written empty.
std::string itemText(const LessonItem& item);

// The result of `a op b`, or the fault that keeps it from being shown (never
// ItemFault::none): negative, not whole, or beyond kLargestEquationNumber.
struct Result {
    int32_t value = 0;
    ItemFault fault = ItemFault::none;
};
Result equationResult(int32_t a, Operation op, int32_t b, std::optional<int32_t> written);

// A draw of the random generator: 0 to 32767.
using Draw = std::function<int32_t()>;

// The cards of `items` in showing order, the first kMaxLessonCards of them (an equation whose
// three cards do not all fit is left out). A range gives each of its values once, in the
// order `draw` first draws them (draws that repeat a value do not count; a range is only drawn
// as far as the cards kept need); an equation with a range operand draws one of its pairs that
// give a result (two draws); a number and an equation of numbers draw nothing.
std::vector<LessonCard> lessonCards(const std::vector<LessonItem>& items, const Draw& draw);

// The cards one item makes when nothing is left out: 1 for a number, to - from + 1 for a
// range (none reversed), 3 for an equation that shows a result, none for a faulty item.
int64_t itemCardCount(const LessonItem& item);

// The cards the content makes when nothing is left out. Never overflows: even a text of
// 2^31 items of 2^31 values each stays below 2^62.
int64_t lessonCardCount(const char* text);

// Every pair of operand values of an equation item that gives a result, in the order of the
// first operand, then the second; calls `each(a, b, result)` for each until it returns false.
void forEachEquation(const LessonItem& item, const std::function<bool(int32_t, int32_t, int32_t)>& each);

}  // namespace common
