/*
 * Pins down the delivery rules of the event bus and of the observable value. Most tests register
 * small handlers that write to a local log or counter, then compare it with the exact calls
 * expected. The bus tests cover order, copies, nested sends, changes to the handlers during a
 * send, and the lifetime of handles. The value tests cover when watchers are told, what they read
 * at that moment, and what a nested set or a throwing watcher leads to.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/EventBus.h"
#include "kit/ObservableValue.h"

namespace {

struct Hit {
    int damage = 0;
    std::string label;
};
struct Other {};
struct Nobody {};

TEST(EventBusTest, HandlersRunSynchronouslyInOrderEachWithItsOwnCopy) {
    kit::EventBus bus;
    std::vector<std::string> calls;
    auto mutate = [&](Hit h) {
        calls.push_back("a" + std::to_string(h.damage));
        h.damage = 999;  // must not reach the next handler
    };
    bus.Register<Hit>(mutate);
    bus.Register<Hit>([&](Hit h) { calls.push_back("b" + std::to_string(h.damage)); });
    bus.Register<Hit>(mutate);  // registered twice: called twice
    bus.Send(Hit{5, "x"});
    // If the handlers shared one Hit, the change to 999 would show here as a5, b999, a999.
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5", "a5"}));
}

TEST(EventBusTest, SendingATypeNobodyRegisteredCallsNoOtherTypesHandler) {
    kit::EventBus bus;
    int otherCalls = 0;
    bus.Register<Other>([&](Other) { ++otherCalls; });
    bus.Send(Nobody{});
    EXPECT_EQ(otherCalls, 0);
    bus.Send(Other{});
    EXPECT_EQ(otherCalls, 1);
}

TEST(EventBusTest, NestedSendRunsToCompletionBeforeTheOuterHandlerContinues) {
    kit::EventBus bus;
    std::vector<std::string> calls;
    bus.Register<Hit>([&](Hit) {
        calls.push_back("outer-start");
        bus.Send(Other{});
        calls.push_back("outer-end");
    });
    bus.Register<Other>([&](Other) { calls.push_back("inner"); });
    bus.Send(Hit{});
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-start", "inner", "outer-end"}));
}

TEST(EventBusTest, HandlersAddedDuringASendWaitForTheNextSend) {
    kit::EventBus bus;
    int late = 0;
    bool added = false;
    bus.Register<Hit>([&](Hit) {
        if (!added) {
            added = true;
            bus.Register<Hit>([&](Hit) { ++late; });
        }
    });
    bus.Send(Hit{});
    // A bus that walked the growing list would already reach the new handler in this send and give
    // 1.
    EXPECT_EQ(late, 0);
    bus.Send(Hit{});
    EXPECT_EQ(late, 1);
}

TEST(EventBusTest, AHandlerRemovedDuringASendIsNotCalledOnBehalfOfAGoneOwner) {
    kit::EventBus bus;
    // The handle is declared before the first handler, which captures it by reference, and is
    // filled in by the second registration. Both come before the first send. The second send
    // unregisters it once more, which must change nothing.
    kit::Unregister second;
    int secondCalls = 0;
    bus.Register<Hit>([&](Hit) { second.UnRegister(); });
    second = bus.Register<Hit>([&](Hit) { ++secondCalls; });
    bus.Send(Hit{});
    bus.Send(Hit{});
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(bus.HandlerCount<Hit>(), 1u);
}

TEST(EventBusTest, UnregisterHandlesAndHandleLists) {
    kit::EventBus bus;
    int calls = 0;
    auto h = bus.Register<Hit>([&](Hit) { ++calls; });
    h.UnRegister();
    h.UnRegister();  // harmless twice
    bus.Send(Hit{});
    EXPECT_EQ(calls, 0);

    kit::UnregisterList list;
    bus.Register<Hit>([&](Hit) { ++calls; }).AddToUnregisterList(list);
    bus.Register<Other>([&](Other) { ++calls; }).AddToUnregisterList(list);
    bus.Send(Hit{});
    list.UnRegisterAll();
    bus.Send(Hit{});
    bus.Send(Other{});
    // Only the Hit sent before UnRegisterAll is counted. The later Hit and Other find no handler
    // left.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.Size(), 0u);
}

TEST(EventBusTest, HandleOutlivingTheBusIsHarmless) {
    // The handle is declared outside the block so that the bus is destroyed first and UnRegister
    // runs with no bus behind it.
    kit::Unregister h;
    {
        kit::EventBus bus;
        h = bus.Register<Hit>([](Hit) {});
    }
    h.UnRegister();
}

TEST(ObservableValueTest, EqualSetIsSilentOtherwiseStoreThenNotifyInOrder) {
    kit::ObservableValue<int> v(3);
    std::vector<std::string> calls;
    v.Register(
        [&](const int& x) { calls.push_back("a" + std::to_string(x) + "/" + std::to_string(v.Value())); });
    v.Register([&](const int& x) { calls.push_back("b" + std::to_string(x)); });
    EXPECT_TRUE(calls.empty());  // registering does not call
    v.SetValue(3);
    EXPECT_TRUE(calls.empty());
    v.SetValue(4);
    // The part after the slash is read back from the value inside the watcher. It is 4 because
    // storing comes before notifying; the other order would give "a4/3".
    EXPECT_EQ(calls, (std::vector<std::string>{"a4/4", "b4"}));
}

TEST(ObservableValueTest, AWatcherThatSetsAgainLeavesEveryWatcherItsOwnSetsValue) {
    kit::ObservableValue<std::string> v("start");
    std::vector<std::string> first, second;
    v.Register([&](const std::string& x) {
        first.push_back(x);
        // Were this nested set delivered at once, the second watcher would hear "two" before "one"
        // and end on an outdated value.
        if (x == "one") v.SetValue("two");
    });
    v.Register([&](const std::string& x) { second.push_back(x + "/" + v.Value()); });
    v.SetValue("one");
    // The nested set is told once the first round is done: each watcher hears the sets in order,
    // the stored value last, while Value() already reads the newest.
    EXPECT_EQ(first, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(second, (std::vector<std::string>{"one/two", "two/two"}));
    EXPECT_EQ(v.Value(), "two");
}

TEST(ObservableValueTest, AWatcherThatThrowsDoesNotSilenceLaterSets) {
    kit::ObservableValue<int> v;
    std::vector<int> told;
    v.Register([&](const int& x) {
        told.push_back(x);
        if (x == 1) throw std::runtime_error("watcher failed");
    });
    EXPECT_THROW(v.SetValue(1), std::runtime_error);
    // If the throw left the value marked as still notifying, this set would wait as a nested one
    // and the log would stop at 1.
    v.SetValue(2);
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
}

TEST(ObservableValueTest, DefaultsAndFloatsCompareByValue) {
    kit::ObservableValue<float> f;
    kit::ObservableValue<std::string> s;
    int calls = 0;
    f.Register([&](const float&) { ++calls; });
    s.Register([&](const std::string&) { ++calls; });
    f.SetValue(0.f);
    s.SetValue("");
    EXPECT_EQ(calls, 0);
    s.SetValue(std::string("金币"));
    // This is a separate string object with the same contents. Equality goes by contents, so only
    // the first of the two sets is counted.
    s.SetValue(std::string("金币"));
    EXPECT_EQ(calls, 1);
}

}  // namespace
