/*
 * Pins the text and byte forms that script values take, and the number helpers beside them. The
 * conversions are run out and back, then compared with the start, while the pinned texts and
 * numbers catch a change that both directions would share. Malformed maps and base64, and numbers
 * that do not fit, must be refused rather than half read. Each test builds its own objects, so
 * they can run in any order.
 */
#include "engine/runtime/value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/byte_buffer.h"
#include "engine/data/value_map.h"
#include "engine/runtime/random.h"

using engine::Value;

TEST(Value, NumbersShowAsWholeOrWithTwoDecimals) {
    // Whether a number is whole is settled before rounding: 2.999 shows as 3.00, not 3. The double
    // nearest -1.255 lies slightly closer to zero, hence -1.25. Minus zero loses its sign here.
    struct Case {
        double n;
        const char* text;
    } cases[] = {{92, "92"},        {0, "0"},        {-0.0, "0"},
                 {-7, "-7"},        {0.5, "0.50"},   {1.0 / 3, "0.33"},
                 {-1.255, "-1.25"}, {2.999, "3.00"}, {1e15, "1000000000000000"}};
    for (const Case& c : cases) EXPECT_EQ(engine::format_number(c.n), c.text) << c.n;
}

TEST(Value, RoundTripTextIsShortestAndExact) {
    for (double n : {0.1, 1e300, -0.0, 92.0, 1.6666666666666667, 5e-324, -2.5}) {
        double back = 0;
        ASSERT_TRUE(engine::parse_number(engine::format_round_trip(n), back));
        // -0.0 == 0.0 holds, so the comparison below would miss a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(n));
        EXPECT_EQ(back, n);
    }
    EXPECT_EQ(engine::format_round_trip(0.1), "0.1");
    EXPECT_EQ(engine::format_round_trip(92), "92");
}

TEST(Value, ComparesLikeWithLike) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_LT(Value(1e9), Value(""));  // numbers sort before texts
    // A text that is no number reads as 0 and raises no error.
    EXPECT_EQ(Value("abc").number(), 0);
}

TEST(ValueMap, RoundTripKeepsKeysNumbersAndTextsExact) {
    engine::ValueMap m{{Value(0), Value("Na \"me\"\n\\ 名字 \t\x01")},
                       {Value(1), Value(0.1)},
                       {Value(2), Value(1e300)},
                       {Value(3), Value(-0.0)},
                       {Value(-4.5), Value(190)},
                       {Value("key"), Value("")}};
    std::string line = engine::serialize_map(m);
    // The newline inside the first text has to be written as an escape, so a whole map fits on one
    // line.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    auto back = engine::deserialize_map(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
    EXPECT_TRUE(back->at(Value(0)).is_text());
    // Equality treats both zeros alike, so the sign is checked apart.
    EXPECT_TRUE(std::signbit(back->at(Value(3)).number()));
    EXPECT_TRUE(back->begin()->first.is_number());
}

// A sound beginning does not save the rest: "{1:2}x" fails for its tail, "{1:2,1:3}" for its
// repeated key.
TEST(ValueMap, MalformedTextIsRefusedWhole) {
    for (const char* bad :
         {"", "{", "{1:2", "{1:2,}", "{1 2}", "{\"a\":\"b}", "{1:2}x", "{1:2,1:3}", "{nan:1}",
          "{1:\"\\q\"}", "{1:\"a\nb\"}", "{:1}", "{1:}", "{01x:1}"}) {
        // Declared inside the loop, so a reason left by an earlier case cannot pass for this one.
        std::string why;
        EXPECT_FALSE(engine::deserialize_map(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    EXPECT_TRUE(engine::deserialize_map("{}"));
}

TEST(ByteBuffer, Base64RoundTripAndRefusal) {
    engine::ByteBuffer b;
    b.write_u32(0xDEADBEEF);
    b.write_u8(7);
    EXPECT_EQ(b.bytes()[0], 0xEF);  // little-endian
    // The bytes are EF BE AD DE 07: the first three give 776t, the last two 3gc and one padding
    // sign.
    std::string text = b.to_base64();
    EXPECT_EQ(text, "776t3gc=");
    auto back = engine::ByteBuffer::from_base64(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->read_u32(), 0xDEADBEEFu);
    EXPECT_EQ(back->read_u8(), 7);
    EXPECT_FALSE(back->read_u8());  // past the end
    // Non-zero bits under the padding ("776t3gd=", "QR==") would give a second text for the same
    // bytes.
    for (const char* bad : {"776t3gc", "77=t3gc=", "776t3g!=", "====", "a===", "776t3gd=", "QR=="})
        EXPECT_FALSE(engine::base64_decode(bad)) << bad;
    EXPECT_EQ(engine::base64_decode("")->size(), 0u);
    EXPECT_EQ(engine::base64_decode("QQ==")->front(), 'A');
}

TEST(Random, SequenceForASeedIsFixed) {
    engine::Random r(42);
    std::vector<long long> got;
    // The upper bound can be drawn, as the 100 in the pinned list shows.
    for (int i = 0; i < 6; ++i) got.push_back(r.irandom(100));
    engine::Random again(42);
    for (long long g : got) EXPECT_EQ(again.irandom(100), g);
    // Pinned so a change of generator or distribution shows.
    EXPECT_EQ(got, (std::vector<long long>{8, 38, 68, 93, 100, 77}));
    engine::Random ranges(7);
    for (int i = 0; i < 1000; ++i) {
        long long v = ranges.irandom_range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        // Unlike the whole-number range, this one leaves out its upper end.
        double d = ranges.random_range(3, 4);
        ASSERT_GE(d, 3);
        ASSERT_LT(d, 4);
    }
}

TEST(Value, WholeIntTakesOnlyWholeNumbersInItsRange) {
    EXPECT_EQ(engine::whole_int(-3), -3);
    EXPECT_EQ(engine::whole_int(2147483647.0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int literal, even with a minus
    // before it.
    EXPECT_EQ(engine::whole_int(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(engine::whole_int(-0.0), 0);
    EXPECT_EQ(engine::whole_int(7, 0, 7), 7);
    // Only 0.5 fails for its fraction; the others have no int to stand for them, the last two by a
    // single step.
    for (double no : {0.5, double(NAN), double(INFINITY), -double(INFINITY), 1e300, 2147483648.0,
                      -2147483649.0})
        EXPECT_FALSE(engine::whole_int(no)) << no;
    EXPECT_FALSE(engine::whole_int(8, 0, 7));
    EXPECT_FALSE(engine::whole_int(-1, 0, 7));
    EXPECT_FALSE(engine::whole_int(0, 0, -1));  // an empty range holds nothing
}
