/*
 * Checks how a container builds itself on first use, the order in which its models and systems are
 * initialised, what a second registration does, and how a command gets at its container. The fake
 * systems and models write their names to one shared log as they initialise, and the tests compare
 * that log with the expected order. Builds and command runs are kept in static storage too, so the
 * fixture clears all three before a test and destroys the shared container after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Architecture.h"

namespace {

std::vector<std::string> gInitLog;

struct IAlpha : kit::ISystem {
    virtual int Id() const = 0;
};
struct IBeta : kit::ISystem {};
struct IModelA : kit::IModel {};
struct IModelB : kit::IModel {};
struct INeverRegistered : kit::ISystem {};

struct Alpha : IAlpha {
    explicit Alpha(int id = 1) : id_(id) {}
    int Id() const override { return id_; }
    int inits = 0;
    // ModelB is the last thing the container registers, so finding it from Alpha's init shows that
    // registration was complete by then.
    IModelB* seenModel = nullptr;
    void OnInit() override {
        ++inits;
        gInitLog.push_back("alpha" + std::to_string(id_));
        // Systems may use every model in their init: models come first.
        seenModel = GetModel<IModelB>();
    }
    int id_;
};
struct Beta : IBeta {
    void OnInit() override { gInitLog.push_back("beta"); }
};
struct ModelA : IModelA {
    void OnInit() override { gInitLog.push_back("modelA"); }
};
struct ModelB : IModelB {
    void OnInit() override { gInitLog.push_back("modelB"); }
};

struct TestContainer : kit::Architecture<TestContainer> {
    static inline int builds = 0;
    void Init() override {
        ++builds;
        // Systems and models are mixed here. Initialising in plain registration order would log
        // alpha1, modelA, beta, modelB, while the test expects modelA, modelB, alpha1, beta.
        RegisterSystem<IAlpha>(std::make_unique<Alpha>());
        RegisterModel<IModelA>(std::make_unique<ModelA>());
        RegisterSystem<IBeta>(std::make_unique<Beta>());
        RegisterModel<IModelB>(std::make_unique<ModelB>());
    }
};

struct CountCommand : kit::ICommand {
    struct Run {
        int value;
        kit::IArchitecture* container;
        IAlpha* alpha;
    };
    // The runs are static because SendCommand builds the command object itself and the test never
    // holds it.
    static inline std::vector<Run> runs;
    explicit CountCommand(int v) : value(v) {}
    int value;
    void Execute() override { runs.push_back({value, GetArchitecture(), GetSystem<IAlpha>()}); }
};

class ArchitectureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gInitLog.clear();
        TestContainer::builds = 0;
        CountCommand::runs.clear();
    }
    // Without this the next test would find the container already built, with no new log entries
    // and a build count of 0.
    void TearDown() override { TestContainer::DestroyForTests(); }
};

TEST_F(ArchitectureTest, BuiltOnFirstUseOnceModelsThenSystemsInRegistrationOrder) {
    // This has to come before the first Interface call, which builds the container.
    EXPECT_FALSE(TestContainer::Exists());
    auto& c = TestContainer::Interface();
    auto& again = TestContainer::Interface();
    EXPECT_EQ(&c, &again);
    EXPECT_EQ(TestContainer::builds, 1);
    EXPECT_TRUE(c.Initialized());
    EXPECT_EQ(gInitLog, (std::vector<std::string>{"modelA", "modelB", "alpha1", "beta"}));
    auto* alpha = static_cast<Alpha*>(c.GetSystem<IAlpha>());
    EXPECT_EQ(alpha->inits, 1);
    EXPECT_EQ(alpha->GetArchitecture(), &c);
    EXPECT_EQ(alpha->seenModel, c.GetModel<IModelB>());
}

TEST_F(ArchitectureTest, UnregisteredInterfaceYieldsNothing) {
    EXPECT_EQ(TestContainer::Interface().GetSystem<INeverRegistered>(), nullptr);
}

TEST_F(ArchitectureTest, SecondRegistrationReplacesAndLateRegistrationInitsAtOnce) {
    auto& c = TestContainer::Interface();
    // Clearing drops the four entries of the build, so the log then shows only what the late
    // registration initialises.
    gInitLog.clear();
    c.RegisterSystem<IAlpha>(std::make_unique<Alpha>(2));
    EXPECT_EQ(c.GetSystem<IAlpha>()->Id(), 2);
    EXPECT_EQ(gInitLog, (std::vector<std::string>{"alpha2"}));
}

TEST_F(ArchitectureTest, ReplacementBeforeInitInitialisesOnlyTheNewObject) {
    struct Replacing : kit::Architecture<Replacing> {
        void Init() override {
            RegisterSystem<IAlpha>(std::make_unique<Alpha>(1));
            RegisterSystem<IAlpha>(std::make_unique<Alpha>(3));
        }
    };
    auto& c = Replacing::Interface();
    EXPECT_EQ(c.GetSystem<IAlpha>()->Id(), 3);
    EXPECT_EQ(gInitLog, (std::vector<std::string>{"alpha3"}));
    // TearDown destroys TestContainer only, so this container has to be destroyed by the test that
    // made it.
    Replacing::DestroyForTests();
}

TEST_F(ArchitectureTest, CommandsRunAtOnceOnAFreshObjectWithTheContainer) {
    auto& c = TestContainer::Interface();
    c.SendCommand<CountCommand>(1);
    ASSERT_EQ(CountCommand::runs.size(), 1u);  // synchronous: done before SendCommand returns
    c.SendCommand<CountCommand>(2);
    ASSERT_EQ(CountCommand::runs.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CountCommand::Run& run = CountCommand::runs[static_cast<std::size_t>(i)];
        EXPECT_EQ(run.value, i + 1) << "built from the arguments of its own send";
        EXPECT_EQ(run.container, &c);
        EXPECT_EQ(run.alpha, c.GetSystem<IAlpha>());
    }
}

}  // namespace
