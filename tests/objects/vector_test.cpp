/*
 * Checks a three-component vector's arithmetic, modulus and equality against values worked out by
 * hand. Finite operator results go through one helper whose comparison tolerates 4 units in the
 * last place, while infinities, NaN, rounding order and equality get their own stricter checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "puntal/objects/vector.h"

namespace {

void esperar(const Vector& v, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}

TEST(Vector, Arithmetic) {
    const Vector a(1, 2, 3);
    esperar(a + Vector(10, 20, 30), 11, 22, 33);
    esperar(a - Vector(1, 1, 1), 0, 1, 2);
    esperar(Vector(5, 5, 5) - a, 4, 3, 2);  // the left operand is the first one
    esperar(Vector(2, 4, 6) / Vector(2, 2, 2), 1, 2, 3);
    esperar(Vector(1, 1, 1) / Vector(2, 4, 8), 0.5, 0.25, 0.125);
    esperar(a * 1.0, 1, 2, 3);
    esperar(a * -2.0, -2, -4, -6);
    esperar(-a, -1, -2, -3);
    esperar(Vector(2, 4, 0.5).inverso(), 0.5, 0.25, 2);
    esperar(a, 1, 2, 3);  // operands untouched
}

TEST(Vector, ZeroDivisorsFollowFloatingPoint) {
    // The sign of a zero survives the reciprocal: 1/0 gives plus infinity, 1/-0.0 minus infinity.
    const Vector inv = Vector(0, 2, -0.0).inverso();
    EXPECT_EQ(inv.x, std::numeric_limits<double>::infinity());
    EXPECT_EQ(inv.z, -std::numeric_limits<double>::infinity());
    const Vector q = Vector(0, 1, 1) / Vector(0, 0, 2);
    EXPECT_TRUE(std::isnan(q.x));
    EXPECT_TRUE(std::isinf(q.y));
    EXPECT_DOUBLE_EQ(q.z, 0.5);
}

TEST(Vector, Modulus) {
    // 0.6 and 0.8 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(Vector(0.6, 0.8, 0).moduloCuadrado(), 1.0, 1e-15);
    EXPECT_EQ(Vector(3, 4, 0).modulo(), 5.0);
    EXPECT_EQ(Vector(1, 2, 2).modulo(), 3.0);
    // Summed as (x*x + y*y) + z*z; with these components the other grouping rounds differently.
    const double p = 3.0 * std::ldexp(1.0, -28);
    const double pp = p * p;
    // In units of 2^-52, pp is 0.5625. Summed first, the pair adds 1.125 to 1.0 and rounds to 1;
    // one at a time, 0.5625 rounds to 1, then 1.5625 rounds to 2.
    ASSERT_NE((pp + pp) + 1.0, pp + (pp + 1.0));
    EXPECT_EQ(Vector(p, p, 1).moduloCuadrado(), (pp + pp) + 1.0);
}

TEST(Vector, EqualityIsExactPerComponent) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Vector(1, 2, 3) == Vector(1, 2, 3));
    EXPECT_FALSE(Vector(1, 2, 3) == Vector(1, 2, 3.0000000001));
    EXPECT_FALSE(Vector(1, 2, 3) == Vector(0, 2, 3));
    EXPECT_FALSE(Vector(1, 2, 3) == Vector(1, 0, 3));
    const Vector conNan(1, nan, 3);
    // NaN differs from itself, so an identity shortcut in the operator would fail here.
    EXPECT_FALSE(conNan == conNan);
}

}  // namespace
