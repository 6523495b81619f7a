#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/HandlerList.h"

namespace {

using List = kit::HandlerList<int>;

// Adds a handler that appends its name to the log.
kit::Unregister Named(List& list, std::vector<std::string>& log, std::string name) {
    return list.Add([&log, name](int) { log.push_back(name); });
}

TEST(HandlerListTest, ReusedSlotsKeepRegistrationOrderAndStaleHandlesDoNothing) {
    List list;
    std::vector<std::string> log;
    auto a = Named(list, log, "a");
    Named(list, log, "b");
    auto c = Named(list, log, "c");
    const kit::Unregister staleA = a;
    a.UnRegister();
    c.UnRegister();
    // Both take freed slots, yet are called after "b", in the order they came.
    auto d = Named(list, log, "d");
    auto e = Named(list, log, "e");

    staleA.UnRegister();  // its slot now serves d or e
    c.UnRegister();
    EXPECT_FALSE(staleA.Active());
    EXPECT_TRUE(d.Active());
    EXPECT_TRUE(e.Active());
    list.Call(0);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "e"}));
    EXPECT_EQ(list.Size(), 3u);
}

TEST(HandlerListTest, ACopyOfAHandleRemovesTheSameRegistration) {
    List list;
    int calls = 0;
    const auto h = list.Add([&](int) { ++calls; });
    const kit::Unregister copy = h;
    copy.UnRegister();
    EXPECT_FALSE(h.Active());
    list.Call(0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(list.Empty());
}

// What one handler ("a" or "b") does to the list the first time it runs, and what that call and
// the next one reach. Handles are a, b, c by index.
struct DuringCall {
    const char* name;
    int actor;
    void (*act)(List& list, std::vector<std::string>& log, std::vector<kit::Unregister>& handles);
    std::vector<std::string> firstCall;
    std::vector<std::string> secondCall;
};

TEST(HandlerListTest, ChangesMadeDuringACall) {
    const DuringCall cases[] = {
        {"removes itself", 0, [](List&, auto&, auto& h) { h[0].UnRegister(); }, {"a", "b", "c"}, {"b", "c"}},
        {"removes a later one", 0, [](List&, auto&, auto& h) { h[2].UnRegister(); }, {"a", "b"}, {"a", "b"}},
        {"removes an earlier one", 1, [](List&, auto&, auto& h) { h[0].UnRegister(); }, {"a", "b", "c"},
         {"b", "c"}},
        {"removes itself and adds another, first called by the next call", 0,
         [](List& l, auto& log, auto& h) {
             h[0].UnRegister();
             Named(l, log, "d");
         },
         {"a", "b", "c"},
         {"b", "c", "d"}},
        {"calls again after removing one and adding one: the nested call reaches the new one", 0,
         [](List& l, auto& log, auto& h) {
             h[2].UnRegister();
             Named(l, log, "d");
             l.Call(1);
         },
         {"a", "a", "b", "d", "b"},
         {"a", "b", "d"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        List list;
        std::vector<std::string> log;
        std::vector<kit::Unregister> handles;
        bool acted = false;
        for (const char* name : {"a", "b"}) {
            const int index = static_cast<int>(handles.size());
            handles.push_back(list.Add([&, name, index](int) {
                log.push_back(name);
                if (index == tc.actor && !acted) {
                    acted = true;
                    tc.act(list, log, handles);
                }
            }));
        }
        handles.push_back(Named(list, log, "c"));
        list.Call(0);
        EXPECT_EQ(log, tc.firstCall);
        log.clear();
        list.Call(0);
        EXPECT_EQ(log, tc.secondCall);
    }
}

TEST(HandlerListTest, AHandlerRemovedDuringACallLivesUntilTheCallEnds) {
    List list;
    kit::Unregister self;
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    int seen = 0;
    self = list.Add([&self, &seen, token](int) {
        self.UnRegister();
        seen = *token;  // its captures are still there after removing itself
    });
    token.reset();
    list.Call(0);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(watch.expired());  // dropped once the call returned
}

TEST(HandlerListTest, AHandleOutlivingItsListDoesNotTouchTheListAfterIt) {
    kit::Unregister stale;
    {
        List gone;
        stale = gone.Add([](int) {});
    }
    // A list made now may take the gone list's place in the table and the same slot.
    List next;
    int calls = 0;
    next.Add([&](int) { ++calls; });
    EXPECT_FALSE(stale.Active());
    stale.UnRegister();
    next.Call(0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
