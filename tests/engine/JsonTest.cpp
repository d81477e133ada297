/*
 * Checks that records registered by macro turn into JSON text and back. ToJson writes the text;
 * FromJson gives an optional that is empty on failure, and ReadJson also fills in a string saying
 * what was wrong. The records have defaulted equality, so the tests compare whole values and a
 * lost or altered member shows up.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Json.h"

namespace {

// Shaped like a saved catalogue: members deliberately not in alphabetical
// order, and defaults that are not the type's zero.
struct Entry {
    int id = -1;
    std::string name = "unnamed";
    bool unlocked = false;
    int price = 800;
    bool operator==(const Entry&) const = default;
};
STOWAWAY_JSON_RECORD(Entry, id, name, unlocked, price)

struct EntryList {
    std::vector<Entry> data;
    int version = 7;
    bool operator==(const EntryList&) const = default;
};
STOWAWAY_JSON_RECORD(EntryList, data, version)

TEST(Json, RoundTripIsCompactInDeclarationOrder) {
    // The second name holds a quote and a character beyond ASCII: the quote must be escaped in the
    // text, while the check mark stays as plain UTF-8.
    const EntryList list{{{3, "Cap", true, 0}, {10, "Crown \"gold\" ✓", false, 1500}}, 2};
    const std::string text = engine::ToJson(list);
    EXPECT_EQ(text,
              R"({"data":[{"id":3,"name":"Cap","unlocked":true,"price":0},)"
              R"({"id":10,"name":"Crown \"gold\" ✓","unlocked":false,"price":1500}],"version":2})");
    EXPECT_EQ(engine::FromJson<EntryList>(text), list);
}

TEST(Json, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto list = engine::FromJson<EntryList>(R"({"extra":{"a":[1,2]},"data":[{"name":"Cap","colour":"red"},{}]})");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->version, 7);
    ASSERT_EQ(list->data.size(), 2u);
    // Only the name was given, so id and price stay at -1 and 800.
    EXPECT_EQ(list->data[0], (Entry{-1, "Cap", false, 800}));
    EXPECT_EQ(list->data[1], Entry{});
}

TEST(Json, MalformedTextOrWrongTypesGiveNothing) {
    // Covers text that does not parse, valid JSON with more text after it, a root that is not an
    // object, and wrong types at each depth. The last entry shows that 1 is not taken for true.
    for (const char* text : {
             "",
             "{",
             "not json",
             R"({"version":1} trailing)",
             "[1,2]",
             "null",
             R"({"version":"two"})",
             R"({"data":{}})",
             R"({"data":[5]})",
             R"({"data":[{"name":5}]})",
             R"({"data":[{"unlocked":1}]})",
         })
        EXPECT_FALSE(engine::FromJson<EntryList>(text)) << text;
}

// Numbers beyond a member's type stop at its ends instead of wrapping or
// being undefined.
struct Numbers {
    int32_t small = 0;
    uint32_t seed = 0;
    float real = 0.0f;
    bool operator==(const Numbers&) const = default;
};
STOWAWAY_JSON_RECORD(Numbers, small, seed, real)

TEST(Json, NumbersBeyondTheirTypeSaturate) {
    struct Case {
        const char* text;
        Numbers read;
    };
    // 2147483648 is INT_MAX + 1 and 4294967296 is UINT32_MAX + 1, the first values past those
    // ends. 18446744073709551615 has all 64 bits set and would become -1 if it were cut to 32
    // bits. Fractions are dropped toward zero, so -7.9 reads as -7.
    const Case cases[] = {
        {R"({"small":2147483648,"seed":-1})", {INT_MAX, 0, 0.0f}},
        {R"({"small":-2147483649,"seed":4294967296})", {INT_MIN, UINT32_MAX, 0.0f}},
        {R"({"small":1e30,"seed":1e30,"real":1e300})", {INT_MAX, UINT32_MAX, 3.4028235e38f}},
        {R"({"small":-1e30,"seed":-1e30,"real":-1e300})", {INT_MIN, 0, -3.4028235e38f}},
        {R"({"small":18446744073709551615})", {INT_MAX, 0, 0.0f}},
        {R"({"small":-7.9,"seed":7.9,"real":2})", {-7, 7, 2.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FromJson<Numbers>(c.text), c.read) << c.text;
}

// What is wrong is said with the member and element it is in.
TEST(Json, AProblemNamesItsFieldAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Elements count from zero, so the second one's name is data[1].name. A wrong root has no
    // member to name, and a syntax error gives line and column instead.
    const Case cases[] = {
        {R"({"data":[{},{"name":5}]})", "data[1].name: type must be string, but is number"},
        {R"({"version":"two"})", "version: type must be number, but is string"},
        {R"({"data":[{},{},7]})", "data[2]: type must be object, but is number"},
        {R"({"data":{}})", "data: type must be array, but is object"},
        {R"({"data":[{"unlocked":1}]})", "data[0].unlocked: type must be boolean, but is number"},
        {"[1]", "the text is not a JSON object but array"},
        {"{\"data\":", "parse error at line 1, column 9: syntax error while parsing value - unexpected end of "
                        "input; expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so an earlier message cannot pass for this one.
        std::string problem;
        EXPECT_FALSE(engine::ReadJson<EntryList>(c.text, &problem)) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

}  // namespace
