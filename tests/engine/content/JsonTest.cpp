/*
 * Compares two readings of the same text: the strict Json::Parse, and Json::ParseReply, which puts
 * null in place of a value that the strict parser refuses although its extent is clear. The first
 * two tests show what this saves. The other two show where it stops: text that the strict parser
 * takes gives the same result, and broken syntax is still an error.
 */
#include "engine/content/Json.h"

#include <gtest/gtest.h>

namespace Brindlecove::Engine {
namespace {

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A server may put anything into the fields that the game never reads; what stands beside them must still be read.
TEST(JsonReply, AValueThatTheParserRefusesReadsAsNull) {
    const std::string scalars[] = {
        "1e999",       "-1e400",   std::string(400, '9'), R"("\ud800")", R"("\udc00 alone")", R"("\ud800\u0041")",
        "\"caf\xff\"", "\"a\tb\"",
    };
    // Nesting is cut where it goes deeper than any record, and what lies beyond reads as null.
    const std::string nested[] = {Nested(300), Nested(100000), R"([1e999, {"deep": )" + Nested(250) + "}]"};
    const auto readBeside = [](const std::string& value) {
        const std::string reply = R"({"before": "ok", "odd": )" + value + R"(, "after": [1, true]})";
        std::string error;
        // The strict parser has to refuse the text, or the null below would not show that
        // ParseReply did anything.
        EXPECT_FALSE(Json::Parse(reply, error));
        std::optional<Json> read = Json::ParseReply(reply, error);
        EXPECT_TRUE(read) << error;
        EXPECT_EQ(read.value_or(Json())["before"].AsString(), "ok");
        EXPECT_EQ(read.value_or(Json())["after"].ToText(), "[1,true]");
        return read.value_or(Json())["odd"].ToText();
    };
    for (const std::string& value : scalars)
        EXPECT_EQ(readBeside(value), "null") << value;
    // Arrays are kept down to the limit, so null ends up inside the innermost one left. In the
    // third value 1e999 gives "null,", so only the cut within "deep" can give "null]".
    for (const std::string& value : nested)
        EXPECT_NE(readBeside(value).find("null]"), std::string::npos) << value.substr(0, 20);
}

TEST(JsonReply, AKeyThatTheParserRefusesMatchesNoField) {
    std::string error;
    const std::optional<Json> read = Json::ParseReply(R"({"\ud800" : 1, "status": true})", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->ToText(), R"({"�":1,"status":true})");
}

TEST(JsonReply, WhatTheParserTakesIsReadAsItIs) {
    // The long integer is beyond a signed 64-bit number, 1e-999 is too small for a double, and 150
    // arrays stay within the depth limit.
    const std::string reply =
        R"({"name": "Zoë \u00e9 \ud83d\ude00 \"q\" \\", "n": [-0.5e-3, 12345678901234567890, 1E2,)"
        R"( 1e-999, -0], "nested": )" +
        Nested(150) + "}";
    std::string error;
    const std::optional<Json> strict = Json::Parse(reply, error);
    ASSERT_TRUE(strict) << error;
    const std::optional<Json> lenient = Json::ParseReply(reply, error);
    ASSERT_TRUE(lenient) << error;
    EXPECT_EQ(lenient->ToText(), strict->ToText());
}

TEST(JsonReply, TextThatIsNotJsonIsStillRefused) {
    // An overflowing number does not excuse the missing brace after it, and a second value after a
    // complete one is refused as well.
    for (const char* reply : {"", "<html>", R"({"a": 1.2.3})", R"({"a": 01})", R"({"a": -})", R"({"a": 1e})",
                              R"({"a": "open)", R"("open \")", R"({"a" 1})", "[1,]", R"({"a": 1e999)", "[1] [2]"}) {
        std::string error;
        EXPECT_FALSE(Json::ParseReply(reply, error)) << reply;
        EXPECT_FALSE(error.empty()) << reply;
    }
}

}
}
