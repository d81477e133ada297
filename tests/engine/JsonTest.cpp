#include <gtest/gtest.h>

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
    EXPECT_EQ(list->data[0], (Entry{-1, "Cap", false, 800}));
    EXPECT_EQ(list->data[1], Entry{});
}

TEST(Json, MalformedTextOrWrongTypesGiveNothing) {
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

}  // namespace
