/*
 * Checks how a lesson's text becomes items and then cards. The text is read into items, which
 * carry a fault when they can show nothing; the card count comes from the same text, and the cards
 * are built from the items with a generator that picks the values of range operands. Two tables
 * drive the reading tests, one for plain numbers and ranges, one for items with signs. The card
 * tests use seeded generators, so a failure repeats with the same draws.
 */
#include "common/lesson_content.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using common::ItemFault;
using common::ItemKind;
using common::LessonCard;
using common::LessonItem;
using common::Operand;
using common::Operation;

// The item expected for a plain number: both ends of its operand hold v, and the operation stays
// at plus because whole items are compared, unused members included.
LessonItem n(int32_t v) {
    return {ItemKind::number, false, {false, v, v}, Operation::plus, {}, {}, ItemFault::none};
}
// The item expected for a plain range, its fault derived from the ends: r(5, 0) is reversed, while
// r(2, 2) is a good range of one card.
LessonItem r(int32_t a, int32_t b) {
    return {ItemKind::range,
            false,
            {true, a, b},
            Operation::plus,
            {},
            {},
            a > b ? ItemFault::reversedRange : ItemFault::none};
}

struct Case {
    std::string text;
    std::vector<LessonItem> items;
    // 64 bits wide, since several ranges together can pass the 32-bit limit even though each
    // number is held within it.
    int64_t cards;
    // GoogleTest finds this through the argument's type and prints the text on a failure instead
    // of the object's raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class LessonContent : public testing::TestWithParam<Case> {};

TEST_P(LessonContent, ReadsIntoItsItemsAndCountsItsCards) {
    EXPECT_EQ(common::readLessonItems(GetParam().text.c_str()), GetParam().items);
    EXPECT_EQ(common::lessonCardCount(GetParam().text.c_str()), GetParam().cards);
}

// An empty place between or after commas still counts as the number 0, so "3,,4" gives three
// cards. Blanks and letters vanish inside a number: "1 0" is 10. A missing range end is 0, so "-5"
// runs from 0 to 5, six cards, and "5-" is reversed. Of three ends the last two count: "1-2-3" is
// 2 to 3. In the last row each range holds 2147483648 cards, together 4294967296.
INSTANTIATE_TEST_SUITE_P(
    Rules, LessonContent,
    testing::Values(Case{"", {n(0)}, 1}, Case{"5", {n(5)}, 1}, Case{"1,2,3", {n(1), n(2), n(3)}, 3},
                    Case{"1, 2, 3", {n(1), n(2), n(3)}, 3}, Case{"1,2,", {n(1), n(2), n(0)}, 3},
                    Case{"3,,4", {n(3), n(0), n(4)}, 3}, Case{"1 0", {n(10)}, 1}, Case{"a", {n(0)}, 1},
                    Case{"1-10", {r(1, 10)}, 10}, Case{"-5", {r(0, 5)}, 6}, Case{"5-", {r(5, 0)}, 0},
                    Case{"5-3,2-2", {r(5, 3), r(2, 2)}, 1}, Case{"1-2-3", {r(2, 3)}, 2},
                    Case{"3,1-5,8", {n(3), r(1, 5), n(8)}, 7}, Case{"10,20,5-7", {n(10), n(20), r(5, 7)}, 5},
                    // Bytes of 128 and above are skipped like letters.
                    Case{"4\xC3\xB1"
                         "2",
                         {n(42)},
                         1},
                    // Digits beyond the 32-bit range saturate instead of overflowing.
                    Case{"99999999999", {n(2147483647)}, 1},
                    Case{"1-99999999999", {r(1, 2147483647)}, 2147483647},
                    Case{"0-2147483647,0-2147483647", {r(0, 2147483647), r(0, 2147483647)}, 4294967296}));

TEST(LessonContentNull, IsTheEmptyContent) {
    EXPECT_EQ(common::readLessonItems(nullptr), std::vector<LessonItem>{n(0)});
    EXPECT_EQ(common::lessonCardCount(nullptr), 1);
}

// Items with signs: how each is read, what it shows and why it shows nothing.
struct Signed {
    const char* text;
    ItemKind kind;
    // True when the item opens with '#', which makes its cards show numerals instead of balls.
    bool numeral;
    Operand first;
    Operation operation;
    Operand second;
    ItemFault fault;
    int64_t cards;
    friend void PrintTo(const Signed& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class SignedItems : public testing::TestWithParam<Signed> {};

// What is compared narrows by kind: a malformed item is checked only for its kind, fault and
// count, and the operation and second operand only for equations.
TEST_P(SignedItems, AreReadAndFlaggedByTheirRule) {
    const Signed& c = GetParam();
    const std::vector<LessonItem> items = common::readLessonItems(c.text);
    ASSERT_EQ(items.size(), 1u);
    const LessonItem& item = items[0];
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_EQ(item.fault, c.fault);
    EXPECT_EQ(common::lessonCardCount(c.text), c.cards);
    if (c.kind == ItemKind::malformed) return;
    // Written without blanks, as the try-out is given it, it reads the same.
    EXPECT_EQ(common::readLessonItems(common::itemText(item).c_str()), items) << common::itemText(item);
    EXPECT_EQ(item.numeral, c.numeral);
    EXPECT_EQ(item.first, c.first);
    if (c.kind != ItemKind::equation) return;
    EXPECT_EQ(item.operation, c.operation);
    EXPECT_EQ(item.second, c.second);
}

constexpr Operand kN(int32_t v) { return {false, v, v}; }
constexpr Operand kR(int32_t a, int32_t b) { return {true, a, b}; }
constexpr auto kEq = ItemKind::equation;
constexpr auto kMal = ItemKind::malformed;
constexpr auto kOk = ItemFault::none;

// A '-' alone makes an equation only with an '=': "5-3=" subtracts, "5-3" is a reversed range.
// Four ends, as in "5-9-1-3=", split in the middle; the three of "1-2-3=" cannot be split. A fault
// on ranges means that no pair works: in "1-3-5-9=" the best is 3 - 5, below zero. A result of
// 1000 passes and the 1200 of "40x30" does not, though a lone "#12345" is fine. Digits saturate
// before the sum, so "999999999999+1" has to be refused without overflowing.
INSTANTIATE_TEST_SUITE_P(
    Rules, SignedItems,
    testing::Values(
        Signed{"3+2", kEq, false, kN(3), Operation::plus, kN(2), kOk, 3},
        Signed{"3+2=", kEq, false, kN(3), Operation::plus, kN(2), kOk, 3},
        Signed{" 3 + 2 = 5 ", kEq, false, kN(3), Operation::plus, kN(2), kOk, 3},
        Signed{"2x3", kEq, false, kN(2), Operation::times, kN(3), kOk, 3},
        Signed{"2*3=6", kEq, false, kN(2), Operation::times, kN(3), kOk, 3},
        Signed{"6:2", kEq, false, kN(6), Operation::dividedBy, kN(2), kOk, 3},
        Signed{"6/2=", kEq, false, kN(6), Operation::dividedBy, kN(2), kOk, 3},
        Signed{"5-3=", kEq, false, kN(5), Operation::minus, kN(3), kOk, 3},
        Signed{"5-5=0", kEq, false, kN(5), Operation::minus, kN(5), kOk, 3},
        Signed{"1-5+1-5", kEq, false, kR(1, 5), Operation::plus, kR(1, 5), kOk, 3},
        Signed{"5-9-1-3=", kEq, false, kR(5, 9), Operation::minus, kR(1, 3), kOk, 3},
        // Some pairs give 6, so the item shows one of them.
        Signed{"1-5+1-5=6", kEq, false, kR(1, 5), Operation::plus, kR(1, 5), kOk, 3},
        Signed{"#7", ItemKind::number, true, kN(7), Operation::plus, {}, kOk, 1},
        Signed{"#1-10", ItemKind::range, true, kR(1, 10), Operation::plus, {}, kOk, 10},
        Signed{"#3+2=", kEq, true, kN(3), Operation::plus, kN(2), kOk, 3},
        Signed{"#12345", ItemKind::number, true, kN(12345), Operation::plus, {}, kOk, 1},
        // Without '=' a '-' is a range, as it always was.
        Signed{"5-3", ItemKind::range, false, kR(5, 3), Operation::plus, {}, ItemFault::reversedRange, 0},
        Signed{"#5-3", ItemKind::range, true, kR(5, 3), Operation::plus, {}, ItemFault::reversedRange, 0},
        Signed{"3++2", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"3+", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"+2", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"=5", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"3+2=5=", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"3 2+1", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"3+a", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"#", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"#x", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"7#", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"1-2-3=", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"#1-2-3", kMal, false, {}, {}, {}, ItemFault::malformed, 0},
        Signed{"10:3", kEq, false, kN(10), Operation::dividedBy, kN(3), ItemFault::notWhole, 0},
        Signed{"3:0", kEq, false, kN(3), Operation::dividedBy, kN(0), ItemFault::notWhole, 0},
        Signed{"2-5=", kEq, false, kN(2), Operation::minus, kN(5), ItemFault::negative, 0},
        Signed{"3+2=6", kEq, false, kN(3), Operation::plus, kN(2), ItemFault::wrongResult, 0},
        Signed{"99999x99999", kEq, false, kN(99999), Operation::times, kN(99999), ItemFault::tooLarge, 0},
        Signed{"999999999999+1", kEq, false, kN(2147483647), Operation::plus, kN(1), ItemFault::tooLarge, 0},
        Signed{"40x30", kEq, false, kN(40), Operation::times, kN(30), ItemFault::tooLarge, 0},
        Signed{"1000+0", kEq, false, kN(1000), Operation::plus, kN(0), kOk, 3},
        Signed{"5-1+2", kEq, false, kR(5, 1), Operation::plus, kN(2), ItemFault::reversedRange, 0},
        Signed{"1-3-5-9=", kEq, false, kR(1, 3), Operation::minus, kR(5, 9), ItemFault::negative, 0}));

// A generator for the tests: the display program's, seeded.
common::Draw generador(uint32_t semilla) {
    // The state lives in the closure and moves on with each call; being unsigned, it wraps without
    // undefined behaviour. A draw is bits 16 to 30, so 0 to 32767: seed 1 makes the state 2745024,
    // and dividing by 65536 gives a first draw of 41.
    return [estado = semilla]() mutable {
        estado = estado * 214013u + 2531011u;
        return static_cast<int32_t>((estado >> 16) & 0x7FFF);
    };
}

std::vector<std::string> s(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

// Four equations give three cards each and the lone #9 gives one, thirteen together. The
// operator's word travels on the second operand's card, '#' reaches only the cards of its own
// item, and "2x4" shows its result though no '=' was written.
TEST(LessonCards, AnEquationShowsItsOperandsThenItsResultEachWithItsWords) {
    const std::vector<LessonCard> cards = common::lessonCards(
        common::readLessonItems("3+2=,#6:2,7-3=,2x4,#9"), generador(1));
    using common::Drawn;
    const std::vector<LessonCard> expected = {
        {Drawn::balls, 3, s({"3"}), true},
        {Drawn::balls, 2, s({"MAS", "2"}), true},
        {Drawn::balls, 5, s({"IGUAL", "5"}), true},
        {Drawn::numeral, 6, s({"6"}), true},
        {Drawn::numeral, 2, s({"ENTRE", "2"}), true},
        {Drawn::numeral, 3, s({"IGUAL", "3"}), true},
        {Drawn::balls, 7, s({"7"}), true},
        {Drawn::balls, 3, s({"MENOS", "3"}), true},
        {Drawn::balls, 4, s({"IGUAL", "4"}), true},
        {Drawn::balls, 2, s({"2"}), true},
        {Drawn::balls, 4, s({"POR", "4"}), true},
        {Drawn::balls, 8, s({"IGUAL", "8"}), true},
        {Drawn::numeral, 9, s({"9"}), false},
    };
    EXPECT_EQ(cards, expected);
}

// Range operands: every lesson draws a pair that gives a result (here, the written one).
TEST(LessonCards, ARangeOperandDrawsOnlyPairsThatGiveAResult) {
    std::set<std::pair<int32_t, int32_t>> vistos;
    for (uint32_t semilla = 0; semilla < 200; ++semilla) {
        for (const char* text : {"1-5+1-5=6", "1-9-1-9=", "1-12:1-12"}) {
            const std::vector<LessonCard> c = common::lessonCards(common::readLessonItems(text),
                                                                  generador(semilla));
            ASSERT_EQ(c.size(), 3u) << text;
            const int32_t a = c[0].value, b = c[1].value, res = c[2].value;
            // The texts are told apart by position 3: '+' in the first, '-' in the second, and the
            // digit 2 in "1-12:1-12", which falls to the last branch.
            if (text[1] == '-' && text[3] == '+') {
                EXPECT_EQ(a + b, 6);
                vistos.insert({a, b});
            } else if (text[3] == '-') {
                EXPECT_EQ(a - b, res);
                EXPECT_GE(res, 0);
            } else {
                // Multiplying back proves that the division left no remainder: 12 and 4 pass with
                // 3, while 12 and 5 have no result that fits.
                EXPECT_EQ(a, b * res);
            }
        }
    }
    // All five pairs that make 6 from 1-5 appear.
    EXPECT_EQ(vistos.size(), 5u);
}

// The bound: an equation whose three cards do not all fit is left out, and what follows it
// may still fit.
TEST(LessonCards, KeepTheFirstThousandCardsAndNoPartOfAnEquation) {
    // 998 cards and the three of 1+1 would make 1001, so the equation is dropped whole and the 5
    // still fits as card 999.
    const auto cards = common::lessonCards(common::readLessonItems("1-998,1+1,5"), generador(3));
    ASSERT_EQ(cards.size(), 999u);
    EXPECT_EQ(cards.back().value, 5);
    // Here 997 and 3 fill the thousand exactly, and the 5 finds no room.
    EXPECT_EQ(common::lessonCards(common::readLessonItems("1-997,1+1,5"), generador(3)).size(), 1000u);
}

}  // namespace
