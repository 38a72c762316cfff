/*
 * Runs one scan with callbacks that record what they see, and checks the order of calls, the
 * effect of adding a callback midway and lookups before and after the scan.
 */
#include "framework/reflection/TypeScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/reflect/TypeRegistry.h"

using DezureduzE::TypeScan;

namespace {

struct ScanShape {
    virtual ~ScanShape() = default;
};
struct ScanCircle : ScanShape {};

class TypeScanTest : public mktest::EngineTest {};

} // namespace

TEST_F(TypeScanTest, ScanVisitsEveryClassWithEveryCallbackInOrder) {
    engine::TypeRegistry::Register<ScanCircle, ScanShape>("Tests.Scan.Circle");
    // The name differs only in case, so the null comes from the missing scan. No StartScan may
    // have run earlier in the process, since the flag is never reset.
    EXPECT_EQ(TypeScan::CreateInstance<ScanShape>("tests.scan.circle"), nullptr); // not scanned yet
    EXPECT_FALSE(errors.empty());

    const std::size_t classes = engine::TypeRegistry::All().size();
    std::vector<std::string> seen;
    bool added = false;
    TypeScan::AddScan([&](const engine::TypeInfo& t, const TypeScan::TypeList&) {
        seen.push_back("a:" + t.shortName());
        if (!added) { // a callback added during the scan sees the classes that are left
            added = true;
            // Added during the first class's first callback, so it still runs for that class,
            // after "b:".
            TypeScan::AddScan([&](const engine::TypeInfo& u, const TypeScan::TypeList&) { seen.push_back("c:" + u.shortName()); });
        }
    });
    TypeScan::AddScan([&](const engine::TypeInfo& t, const TypeScan::TypeList&) { seen.push_back("b:" + t.shortName()); });
    TypeScan::StartScan();
    // All three callbacks see every class, the late one included: 5 classes would give 15 entries.
    ASSERT_EQ(seen.size(), classes * 3);
    EXPECT_EQ(seen[0].substr(0, 2), "a:");
    EXPECT_EQ(seen[1].substr(0, 2), "b:");
    EXPECT_EQ(seen[2].substr(0, 2), "c:");
    EXPECT_EQ(seen[1].substr(2), seen[0].substr(2));

    seen.clear();
    TypeScan::StartScan(); // the callbacks were dropped
    EXPECT_TRUE(seen.empty());
    // The same lookup now succeeds, because the flag outlives the dropped callbacks.
    EXPECT_NE(TypeScan::CreateInstance<ScanShape>("tests.scan.circle"), nullptr);
}
