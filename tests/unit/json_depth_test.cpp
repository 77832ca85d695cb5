/*
 * Tests two scans of JSON text. jsonNestingDepth counts the deepest nesting of arrays and objects,
 * ignores brackets inside strings, and gives limit + 1 once the nesting passes the limit.
 * firstDuplicateKey names the first key repeated within one object, as a dotted path through the
 * enclosing object keys. Each test runs a table of texts and compares the results.
 */
#include "output/json_depth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonDepth, CountsArraysAndObjectsButNotBracketsInStrings)
{
    const struct
    {
        const char *text;
        int depth;
    } cases[] = {
        {"1", 0},
        {"{}", 1},
        {"[[1], {\"a\": [2]}]", 3},
        {"{\"a\": \"[[[{{{\"}", 1},
        {"{\"a\": \"\\\"[[[\"}", 1},           // an escaped quote does not end the string
        {"{\"a\": \"\\\\\", \"b\": [[]]}", 3}, // an escaped backslash does
        {"]]]][[", 2},                         // stray closers never go below zero
    };
    // For "]]]][[", the four closers leave the depth at zero, then the two openers bring it to 2.
    // The limit of 64 is never reached here.
    for (const auto &c : cases)
        EXPECT_EQ(pc::jsonNestingDepth(c.text, 64), c.depth) << c.text;
}

// The depth returned is at most limit + 1. A million levels give 65 against a limit of 64, while
// exactly 64 levels give 64 and are not over it.
TEST(JsonDepth, StopsCountingPastTheLimit)
{
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    EXPECT_EQ(pc::jsonNestingDepth(deep, 64), 65);
    EXPECT_EQ(pc::jsonNestingDepth(std::string(64, '[') + std::string(64, ']'), 64), 64);
}

// Array elements add no path segment, so a repeat inside [{...}] is named "s.x". The keys of a
// closed nested object do not clash with those of its parent or its siblings.
TEST(JsonDuplicateKey, NamesTheFirstKeyGivenTwiceInOneObject)
{
    const struct
    {
        const char *name;
        const char *text;
        const char *key; // nullptr: none
    } cases[] = {
        {"single keys", R"({"a": 1, "b": {"a": 2, "c": [{"a": 3}, {"a": 4}]}})", nullptr},
        {"top level", R"({"a": 1, "b": 2, "a": 3})", "a"},
        {"nested", R"({"actions": {"moment": 1, "moment": 2}})", "actions.moment"},
        {"in an array element", R"({"s": [{"x": 1}, {"x": 1, "x": 2}]})", "s.x"},
        {"after a closed sibling", R"({"a": {"k": 1}, "b": {"k": 2}, "a": 3})", "a"},
        {"escaped spelling", R"({"ab": 1, "ab": 2})", "ab"},
        {"in a string only", R"({"a": ""a": 1, "a": 2"})", nullptr},
        {"not JSON", R"({"a": 1, "a")", nullptr},
        {"a number", "12", nullptr},
    };
    // A truncated text gives no key even though "a" appears twice, and a bare number has no object
    // to search.
    for (const auto &c : cases) {
        const auto found = pc::firstDuplicateKey(c.text);
        if (c.key)
            EXPECT_EQ(found, std::optional<std::string>(c.key)) << c.name;
        else
            EXPECT_EQ(found, std::nullopt) << c.name;
    }
}

} // namespace
