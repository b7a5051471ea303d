/*
 * Links Chain objects by follow() and checks who hears a value, in which order and how often.
 * Callbacks append to one shared string, so a single comparison covers both the order and the
 * values.
 */
#include "base/Chain.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ChainTest : testing::Test {
    void listen(Chain<int>& chain, char name) {
        chain.callback = [this, name](int value) { heard += name + std::to_string(value); };
    }

    std::string heard;
    Chain<int> a, b, c, d;
};

TEST_F(ChainTest, EachChainOfADiamondWithACycleHearsOnceAfterItsFollowers) {
    b.follow(a);
    c.follow(a);
    d.follow(b);
    d.follow(c);
    // Closes the cycle. Updating a reaches d by way of b, and c then finds d already told, which
    // gives d, b, c, a.
    a.follow(d);
    for (auto [chain, name] : {std::pair{&a, 'a'}, {&b, 'b'}, {&c, 'c'}, {&d, 'd'}}) {
        listen(*chain, name);
    }
    a.update(5);
    EXPECT_EQ(heard, "d5b5c5a5");
}

TEST_F(ChainTest, FollowingTakesTheValueAndAnnouncingStoresNothing) {
    a.value = 1;
    listen(a, 'a');
    listen(b, 'b');
    b.follow(a);
    b.value = 2;
    // b speaks its own 2 and not the 1 of a, so announcing hands no value down.
    a.announce();
    EXPECT_EQ(heard, "b1b2a1");
}

TEST_F(ChainTest, AChainDestroyedDuringAPassIsLeftOut) {
    auto doomed = std::make_unique<Chain<int>>();
    b.follow(a);
    doomed->follow(a);
    c.follow(*doomed);
    // Destroys a chain while the pass from a is still running. The 3 never gets through it, so c
    // keeps 0.
    b.callback = [&](int) { doomed.reset(); };
    a.update(3);
    EXPECT_EQ(c.value, 0);
}

}  // namespace
