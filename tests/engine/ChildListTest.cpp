/*
 * Checks that ChildList keeps its order, size and shared ownership through inserts, erases and its
 * own end. Named makes the nodes, and Order joins their names into one string so that a whole list
 * is compared at once. One test replays a table of steps on a single list, the other watches the
 * use counts of two nodes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ChildList.h"
#include "engine/Node.h"

namespace orvak {
namespace {

std::shared_ptr<Node> Named(const std::string& name) {
    auto node = std::make_shared<Node>();
    node->SetName(name);
    return node;
}

std::string Order(const ChildList& list) {
    std::string order;
    for (const auto& child : list) order += child->Name();
    return order;
}

// Each step puts a child in or takes one out, across the list's growing from one child's room to eight.
TEST(ChildList, KeepsItsOrderAcrossEveryInsertAndErase) {
    struct Step {
        enum { Insert, Erase } What;
        std::size_t At;
        std::string Name;
        std::string Then;
    };
    // Each row starts from the list the row before it left, so changing one means redoing the Then
    // of those after it. Index equal to the size appends: e goes in at 4 of cdab.
    const std::vector<Step> steps = {
        {Step::Insert, 0, "a", "a"},       {Step::Insert, 1, "b", "ab"},       {Step::Insert, 0, "c", "cab"},
        {Step::Insert, 1, "d", "cdab"},    {Step::Insert, 4, "e", "cdabe"},    {Step::Insert, 2, "f", "cdfabe"},
        {Step::Erase, 0, "", "dfabe"},     {Step::Erase, 4, "", "dfab"},       {Step::Erase, 1, "", "dab"},
        {Step::Insert, 3, "g", "dabg"},    {Step::Insert, 0, "h", "hdabg"},    {Step::Insert, 5, "i", "hdabgi"},
        {Step::Insert, 3, "j", "hdajbgi"}, {Step::Insert, 7, "k", "hdajbgik"}, {Step::Insert, 8, "l", "hdajbgikl"},
        {Step::Erase, 8, "", "hdajbgik"},  {Step::Erase, 0, "", "dajbgik"},
    };
    ChildList list;
    for (const Step& step : steps) {
        if (step.What == Step::Insert) {
            EXPECT_EQ(list.Insert(step.At, Named(step.Name))->Name(), step.Name);
        } else {
            list.Erase(step.At);
        }
        EXPECT_EQ(Order(list), step.Then) << "after " << (step.What == Step::Insert ? "putting in " : "taking out at ")
                                          << (step.What == Step::Insert ? step.Name : std::to_string(step.At));
        // Works because every name in the table is one letter, which makes the string as long as
        // the list.
        EXPECT_EQ(list.size(), step.Then.size());
    }
}

TEST(ChildList, HoldsEachChildOnceAndLetsGoWhenErasedOrGone) {
    const auto kept = Named("kept"), erased = Named("erased");
    {
        ChildList list;
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.begin(), list.end());
        for (int i = 0; i < 5; ++i) list.Append(Named("filler"));  // past a growth or two
        list.Insert(2, kept);
        list.Insert(0, erased);
        // One owner is the local pointer, the other the list; a copy left behind by growing or
        // shifting would show as a third.
        EXPECT_EQ(kept.use_count(), 2);
        EXPECT_EQ(erased.use_count(), 2);
        list.Erase(0);
        EXPECT_EQ(erased.use_count(), 1);
        // Inserting at 0 pushed kept from 2 to 3, and erasing 0 brought it back.
        EXPECT_EQ(list[2], kept);
        EXPECT_EQ(kept.use_count(), 2);
    }
    EXPECT_EQ(kept.use_count(), 1);
}

}  // namespace
}  // namespace orvak
