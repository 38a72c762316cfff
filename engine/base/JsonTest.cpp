/*
 * Checks ParseJson from both sides: documents it must accept and those it must refuse, by nesting
 * or by syntax. The error text tells the two refusals apart.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>

namespace {

// Builds one value wrapped in depth containers, so Nested(2, false) is "[[1]]".
std::string Nested(int depth, bool objects) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += objects ? "{\"a\":" : "[";
    s += "1";
    for (int i = 0; i < depth; ++i) s += objects ? "}" : "]";
    return s;
}

TEST(JsonTest, NestingUpToTheCapParsesAndDeeperIsRefused) {
    for (bool objects : {false, true}) {
        SCOPED_TRACE(objects ? "objects" : "arrays");
        auto ok = engine::ParseJson(Nested(engine::kJsonMaxDepth, objects));
        ASSERT_TRUE(ok);
        const nlohmann::json* inner = &*ok;
        // One step per level down to the 1, which proves that the tree kept its full depth.
        for (int i = 0; i < engine::kJsonMaxDepth; ++i) inner = objects ? &(*inner)["a"] : &(*inner)[0];
        EXPECT_EQ(*inner, 1);

        for (int depth : {engine::kJsonMaxDepth + 1, 5000, 200000}) {
            std::string error;
            EXPECT_FALSE(engine::ParseJson(Nested(depth, objects), &error)) << depth;
            EXPECT_NE(error.find("deeper than"), std::string::npos) << error;
        }
    }
    // The cap can be chosen per call; a deep member refuses the whole document.
    EXPECT_TRUE(engine::ParseJson("[[1]]", nullptr, 2));
    // The third bracket starts inside two containers, and 2 >= maxDepth stops the parse there.
    EXPECT_FALSE(engine::ParseJson("[[[1]]]", nullptr, 2));
    EXPECT_FALSE(engine::ParseJson(R"({"fine": 1, "deep": )" + Nested(500, false) + "}"));
}

TEST(JsonTest, SyntaxErrorsGiveNothingAndSayWhere) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "nul", "[1] 2", "\xff"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(engine::ParseJson(text, &error));
        // This wording comes from the library's exception, not from the depth check.
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    }
    // A valid document must still pass, or a parser refusing everything would satisfy the loop
    // above.
    auto doc = engine::ParseJson(R"({"a": [1, 2.5, "x", null, true], "b": {}})");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["a"][2], "x");
    EXPECT_TRUE((*doc)["b"].is_object());
}

} // namespace
