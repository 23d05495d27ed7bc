/*
 * Turns a lesson's text into items and the items into cards. readLessonItems splits at the commas
 * and gives each piece to a lenient reader when it has no sign characters, or to a strict one when
 * it has; the reader stores what it found together with a fault. lessonCards walks the items in
 * order, skips by the stored fault, and takes its random choices from the caller's draw. Reading
 * and card making both judge equations through forEachEquation and equationResult, so they agree
 * on which pairs count.
 */
#include "common/lesson_content.h"

#include "common/decimal.h"

#include <algorithm>
#include <limits>

namespace common {

namespace {

constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();

// Values a draw can give. A lesson keeps fewer cards than that, so drawing the values it keeps
// of any range always ends.
constexpr int64_t kValuesOfADraw = 32768;
static_assert(kMaxLessonCards <= kValuesOfADraw);

// Appends one digit, testing before the multiplication so that the int32_t never overflows. At
// 214748364 a 7 still fits and gives 2147483647, while an 8 gives kLargest at once. A saturated
// value stays there whatever digits follow.
int32_t withDigit(int32_t value, char c) {
    const int digit = c - '0';
    return value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
}

// The plain rule: digits, '-', everything else skipped.
LessonItem plainItem(std::string_view text) {
    int32_t value = 0, lower = 0;
    bool range = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = withDigit(value, c);
        } else if (c == '-') {
            // Each '-' overwrites the lower bound, so only the last one counts: "1-5-8" reads as 5
            // to 8, and "5-" as the reversed range 5 to 0.
            lower = value;
            range = true;
            value = 0;
        }
    }
    LessonItem item;
    if (range) {
        item.kind = ItemKind::range;
        item.first = {true, lower, value};
        if (lower > value) item.fault = ItemFault::reversedRange;
    } else {
        item.first = {false, value, value};
    }
    return item;
}

// The parts of an item with signs: numbers and signs, blanks dropped. A character that is
// neither makes the item malformed.
struct Part {
    char sign;  // 0 for a number
    int32_t number;
};

bool partsOf(std::string_view text, std::vector<Part>& parts) {
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c >= '0' && c <= '9') {
            int32_t value = 0;
            // This loop moves i past the whole number, which is why the outer loop has no step of
            // its own. A blank ends a number, so "1 2+3" gives two number parts in a row, which
            // operandOf refuses.
            for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
                value = withDigit(value, text[i]);
            parts.push_back({0, value});
        } else if (kItemSigns.find(c) != std::string_view::npos || c == '-') {
            parts.push_back({c, 0});
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// parts[begin, end) as an operand: a number, or two joined by '-'.
bool operandOf(const std::vector<Part>& parts, size_t begin, size_t end, Operand& out) {
    // Needs begin <= end, since the sizes are unsigned. An empty span, as after the '#' of a lone
    // "#", matches neither form. The order of the bounds is not checked here: "5-3" is accepted
    // and the callers set the fault.
    if (end - begin == 1 && parts[begin].sign == 0) {
        out = {false, parts[begin].number, parts[begin].number};
        return true;
    }
    if (end - begin == 3 && parts[begin].sign == 0 && parts[begin + 1].sign == '-' &&
        parts[begin + 2].sign == 0) {
        out = {true, parts[begin].number, parts[begin + 2].number};
        return true;
    }
    return false;
}

std::optional<Operation> operationOf(char sign) {
    switch (sign) {
    case '+':
        return Operation::plus;
    case 'x':
    case '*':
        return Operation::times;
    case ':':
    case '/':
        return Operation::dividedBy;
    default:
        return std::nullopt;
    }
}

// The fault of an equation that no pair of its operands escapes: the fault of its first pair.
ItemFault equationFault(const LessonItem& item) {
    // This has to come before the pairs are tried. "5-3+1=" has no pairs, yet its first one, 5+1,
    // has no fault of its own; and forEachEquation cuts "1-2000+1=" to the limit without reporting
    // it.
    for (const Operand& o : {item.first, item.second}) {
        if (o.from > o.to) return ItemFault::reversedRange;
        if (o.to > kLargestEquationNumber) return ItemFault::tooLarge;
    }
    bool any = false;
    // The assignment is meant: it records that a pair exists and returns false, which ends the
    // search at the first one.
    forEachEquation(item, [&](int32_t, int32_t, int32_t) { return !(any = true); });
    if (any) return ItemFault::none;
    return equationResult(item.first.from, item.operation, item.second.from, item.writtenResult).fault;
}

LessonItem signedItem(std::string_view text) {
    // Starts out malformed, so every early return below gives a malformed item. Such an item may
    // already carry the numeral flag or a first operand.
    LessonItem item;
    item.kind = ItemKind::malformed;
    item.fault = ItemFault::malformed;
    std::vector<Part> parts;
    if (!partsOf(text, parts)) return item;
    size_t begin = 0, end = parts.size();
    const bool numeral = begin < end && parts[begin].sign == '#';
    if (numeral) ++begin;
    // "=" and the written result, at the end.
    bool equals = false;
    std::optional<int32_t> written;
    // In "3+2=6" the parts are 3, +, 2, =, 6: end goes from 5 to 3 and 6 is kept as the written
    // result, leaving only the operands and the operator.
    if (end - begin >= 2 && parts[end - 1].sign == 0 && parts[end - 2].sign == '=') {
        written = parts[end - 1].number;
        equals = true;
        end -= 2;
    } else if (end > begin && parts[end - 1].sign == '=') {
        equals = true;
        end -= 1;
    }
    // The operator: the one sign that is not '-'; with '=' and none, the one '-' or the middle
    // of three.
    std::vector<size_t> signs, dashes;
    for (size_t i = begin; i < end; ++i) {
        if (parts[i].sign == '-') dashes.push_back(i);
        else if (parts[i].sign != 0) signs.push_back(i);
    }
    std::optional<size_t> at;
    // With one such sign, any '-' belongs to a range: "1-5+2=" splits at the '+'.
    if (signs.size() == 1) at = signs[0];
    else if (signs.empty() && equals && dashes.size() == 1) at = dashes[0];
    else if (signs.empty() && equals && dashes.size() == 3) at = dashes[1];
    else if (!signs.empty() || equals) return item;

    item.numeral = numeral;
    if (!at) {
        // "#7", "#1-10".
        if (!operandOf(parts, begin, end, item.first)) return item;
        item.kind = item.first.range ? ItemKind::range : ItemKind::number;
        item.fault = item.first.from > item.first.to ? ItemFault::reversedRange : ItemFault::none;
        return item;
    }
    if (*at == begin || *at + 1 == end || !operandOf(parts, begin, *at, item.first) ||
        !operandOf(parts, *at + 1, end, item.second))
        return item;
    // The kind, the operation and the written result must be set before equationFault runs:
    // forEachEquation visits nothing for any other kind and uses both other fields.
    item.kind = ItemKind::equation;
    item.operation = parts[*at].sign == '-' ? Operation::minus : *operationOf(parts[*at].sign);
    item.writtenResult = written;
    item.fault = equationFault(item);
    return item;
}

LessonItem itemOf(std::string_view text) {
    // One sign character makes the whole item strict: "3a" reads as 3, but "3a+2" is malformed.
    if (text.find_first_of(kItemSigns) == std::string_view::npos) return plainItem(text);
    return signedItem(text);
}

const char* wordOf(Operation op) {
    switch (op) {
    case Operation::plus:
        return kSoundPlus;
    case Operation::minus:
        return kSoundMinus;
    case Operation::times:
        return kSoundTimes;
    case Operation::dividedBy:
        return kSoundDividedBy;
    }
    return kSoundPlus;
}

LessonCard card(bool numeral, int32_t value, std::vector<std::string> said, bool waits = false) {
    return {numeral ? Drawn::numeral : Drawn::balls, value, std::move(said), waits};
}

// The first `room` values of the range (all of them when it has fewer), each once, in the
// order the generator first draws them. Draws that repeat a value do not count.
void expandRange(const LessonItem& item, int64_t room, const Draw& draw, std::vector<LessonCard>& cards) {
    const int32_t from = item.first.from, to = item.first.to;
    // lessonCards lets reversed ranges through to here; without this return their count could be 0
    // and the remainder below a division by zero.
    if (from > to || room <= 0) return;
    const int64_t count = int64_t{to} - from + 1;
    const int64_t take = std::min(count, room);
    // Looking a value up among those taken would make a range of thousands of values cost seconds.
    std::vector<bool> seen(static_cast<size_t>(std::min(count, kValuesOfADraw)));
    for (int64_t taken = 0; taken < take;) {
        const int64_t offset = draw() % count;
        if (seen[static_cast<size_t>(offset)]) continue;
        seen[static_cast<size_t>(offset)] = true;
        const int32_t value = static_cast<int32_t>(from + offset);
        cards.push_back(card(item.numeral, value, {formatDecimal(value)}));
        ++taken;
    }
}

void expandEquation(const LessonItem& item, const Draw& draw, std::vector<LessonCard>& cards) {
    int64_t pairs = 0;
    // The first pass only counts: the condition is always true, so no pair stops it.
    forEachEquation(item, [&](int32_t, int32_t, int32_t) { return ++pairs > 0; });
    if (pairs == 0) return;
    int64_t chosen = 0;
    if (item.first.range || item.second.range) {
        // Two draws are joined because the pairs can outnumber the values of one: two ranges
        // 0-1000 have up to 1001 * 1001. Drawing high in its own statement fixes which draw comes
        // first.
        const int64_t high = draw();
        chosen = (high * kValuesOfADraw + draw()) % pairs;
    }
    int32_t a = 0, b = 0, c = 0;
    int64_t k = 0;
    // The second pass stops at the chosen pair. For "1-5+1-5=" there are 25 pairs; draws of 1 and
    // 10 give 32778 % 25 = 3, which skips (1,1), (1,2) and (1,3) and takes 1+4=5.
    forEachEquation(item, [&](int32_t x, int32_t y, int32_t r) {
        if (k++ < chosen) return true;
        a = x, b = y, c = r;
        return false;
    });
    cards.push_back(card(item.numeral, a, {formatDecimal(a)}, true));
    cards.push_back(card(item.numeral, b, {wordOf(item.operation), formatDecimal(b)}, true));
    cards.push_back(card(item.numeral, c, {kSoundEquals, formatDecimal(c)}, true));
}

}  // namespace

std::vector<std::string_view> lessonItemTexts(const char* text) {
    std::vector<std::string_view> texts;
    // The views returned point into the caller's text, which must outlive them.
    const std::string_view all = text ? text : "";
    for (size_t begin = 0;;) {
        const size_t comma = all.find(',', begin);
        texts.push_back(all.substr(begin, comma == std::string_view::npos ? all.npos : comma - begin));
        if (comma == std::string_view::npos) break;
        // After a trailing comma begin equals the size of the text, which find and substr accept,
        // so the last item comes out empty.
        begin = comma + 1;
    }
    return texts;
}

std::vector<LessonItem> readLessonItems(const char* text) {
    std::vector<LessonItem> items;
    for (std::string_view t : lessonItemTexts(text)) items.push_back(itemOf(t));
    return items;
}

std::string itemText(const LessonItem& item) {
    if (item.kind == ItemKind::malformed) return {};
    const auto operand = [](const Operand& o) {
        return o.range ? formatDecimal(o.from) + "-" + formatDecimal(o.to) : formatDecimal(o.from);
    };
    std::string t = item.numeral ? "#" : "";
    t += operand(item.first);
    if (item.kind != ItemKind::equation) return t;
    // Indexed by Operation, so the order must follow the enum. '*' and '/' come back as 'x' and
    // ':'.
    static constexpr char kSigns[] = {'+', '-', 'x', ':'};
    t += kSigns[static_cast<int>(item.operation)];
    // The '=' is written even if the item had none, and a subtraction needs it: "5-3" would read
    // back as a range.
    t += operand(item.second) + "=";
    if (item.writtenResult) t += formatDecimal(*item.writtenResult);
    return t;
}

Result equationResult(int32_t a, Operation op, int32_t b, std::optional<int32_t> written) {
    // Bounding the operands first keeps a product within 1000 * 1000.
    if (a > kLargestEquationNumber || b > kLargestEquationNumber) return {0, ItemFault::tooLarge};
    int64_t r = 0;
    switch (op) {
    case Operation::plus:
        r = int64_t{a} + b;
        break;
    case Operation::minus:
        r = int64_t{a} - b;
        break;
    case Operation::times:
        r = int64_t{a} * b;
        break;
    case Operation::dividedBy:
        // The zero test must come first, as a % 0 is undefined.
        if (b == 0 || a % b != 0) return {0, ItemFault::notWhole};
        r = a / b;
        break;
    }
    if (r < 0) return {0, ItemFault::negative};
    if (r > kLargestEquationNumber) return {0, ItemFault::tooLarge};
    // Tested last, so "2-5=1" is negative rather than wrong. "3+2=6" still returns the true
    // result, 5, with its fault.
    if (written && *written != r) return {static_cast<int32_t>(r), ItemFault::wrongResult};
    return {static_cast<int32_t>(r), ItemFault::none};
}

void forEachEquation(const LessonItem& item, const std::function<bool(int32_t, int32_t, int32_t)>& each) {
    if (item.kind != ItemKind::equation) return;
    // Without this limit "1-999999999+1=" would loop for very long, and a bound saturated at the
    // 32-bit limit would overflow ++a.
    const int32_t lastA = std::min(item.first.to, kLargestEquationNumber);
    const int32_t lastB = std::min(item.second.to, kLargestEquationNumber);
    // A written result acts as a filter: "1-5+1-5=6" visits only (1,5), (2,4), (3,3), (4,2) and
    // (5,1).
    for (int32_t a = item.first.from; a <= lastA; ++a)
        for (int32_t b = item.second.from; b <= lastB; ++b)
            if (const Result r = equationResult(a, item.operation, b, item.writtenResult);
                r.fault == ItemFault::none && !each(a, b, r.value))
                return;
}

std::vector<LessonCard> lessonCards(const std::vector<LessonItem>& items, const Draw& draw) {
    std::vector<LessonCard> cards;
    for (const LessonItem& item : items) {
        const int64_t room = kMaxLessonCards - static_cast<int64_t>(cards.size());
        // Reversed ranges pass but add no card: expandRange returns early, and a reversed operand
        // leaves an equation without pairs.
        if (item.fault != ItemFault::none && item.fault != ItemFault::reversedRange) continue;
        switch (item.kind) {
        case ItemKind::number:
            if (room > 0)
                cards.push_back(card(item.numeral, item.first.from, {formatDecimal(item.first.from)}));
            break;
        case ItemKind::range:
            expandRange(item, room, draw, cards);
            break;
        case ItemKind::equation:
            // expandEquation adds its three cards without looking at the room. With 998 cards
            // taken the equation is skipped, yet a later number can still fill a place.
            if (room >= 3) expandEquation(item, draw, cards);
            break;
        case ItemKind::malformed:
            break;
        }
    }
    return cards;
}

// Counts without drawing and without the lesson's limit: "1-5000" counts 5000, though lessonCards
// stops at kMaxLessonCards.
int64_t itemCardCount(const LessonItem& item) {
    switch (item.kind) {
    case ItemKind::number:
        return 1;
    case ItemKind::range:
        return item.first.from <= item.first.to ? int64_t{item.first.to} - item.first.from + 1 : 0;
    case ItemKind::equation:
        return item.fault == ItemFault::none ? 3 : 0;
    case ItemKind::malformed:
        return 0;
    }
    return 0;
}

int64_t lessonCardCount(const char* text) {
    int64_t cards = 0;
    // "1-5,3+2=,5-3" adds 5, 3 and 0, giving 8.
    for (const LessonItem& item : readLessonItems(text)) cards += itemCardCount(item);
    return cards;
}

}  // namespace common
