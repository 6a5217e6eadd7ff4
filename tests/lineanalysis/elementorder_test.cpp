/*
 * Checks the walk over the elements of an n by n upper triangle and the step buttons offered on
 * the way. The first test builds the element order with a plain double loop and follows it forward
 * with nextElement and back with previousElement, so both are held to the same list. The other
 * tests use short tables of positions: turns at a row's end, and places where a step back or
 * forward ends.
 */
#include "elementorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<Element> upperTriangle(int16_t n) {
    std::vector<Element> all;
    for (int16_t i = 1; i <= n; ++i)
        for (int16_t j = i; j <= n; ++j) all.push_back({i, j});
    return all;
}

TEST(ElementOrderTest, StepsRowByRowOverTheUpperTriangleAndBackAgain) {
    for (int16_t n : {1, 2, 3, 9}) {
        const auto expected = upperTriangle(n);
        ASSERT_EQ(expected.size(), static_cast<size_t>(n * (n + 1) / 2));
        Element e{1, 1};
        // The loop stops one short of the end, so the last element is compared after it. For n = 1
        // the body does not run and the walk stays at 11.
        for (size_t k = 0; k + 1 < expected.size(); ++k) {
            EXPECT_EQ(e, expected[k]) << "n " << n << " step " << k;
            e = nextElement(e, n);
        }
        EXPECT_EQ(e, (Element{n, n}));
        EXPECT_EQ(nextElement(e, n), e) << "the last element has no next one";
        for (size_t k = expected.size() - 1; k > 0; --k) {
            EXPECT_EQ(e, expected[k]) << "n " << n << " back at " << k;
            e = previousElement(e, n);
        }
        EXPECT_EQ(e, (Element{1, 1}));
        EXPECT_EQ(previousElement(e, n), e) << "the first element has no previous one";
    }
}

TEST(ElementOrderTest, RowEndsTurnToTheNextDiagonal) {
    struct Case {
        Element from;
        Element next;
    };
    const Case cases[] = {{{1, 3}, {2, 2}}, {{2, 3}, {3, 3}}, {{1, 1}, {1, 2}}};
    for (const Case& c : cases) {
        EXPECT_EQ(nextElement(c.from, 3), c.next);
        EXPECT_EQ(previousElement(c.next, 3), c.from);
    }
}

TEST(ElementOrderTest, ButtonsOfferedAtEachPosition) {
    struct Case {
        int16_t n;
        int16_t conductor;
        Element element;
        StepButtons expected;
    };
    // One expected value serves both functions, so a row pairs a conductor and an element at the
    // same kind of place: for n = 3, conductor 2 and element 13 both have neighbours on either
    // side.
    const Case cases[] = {
        {1, 1, {1, 1}, {false, false, true}},  // one conductor: only the closing button
        {2, 1, {1, 1}, {false, true, false}}, {2, 2, {2, 2}, {true, false, true}},
        {3, 2, {1, 3}, {true, true, false}},  {3, 3, {3, 3}, {true, false, true}},
        {9, 9, {9, 9}, {true, false, true}},  {9, 8, {8, 9}, {true, true, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(conductorButtons(c.conductor, c.n), c.expected) << c.n << " conductor " << c.conductor;
        EXPECT_EQ(elementButtons(c.element, c.n), c.expected)
            << c.n << " element " << c.element.i << c.element.j;
    }
}

}  // namespace
