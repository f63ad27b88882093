/*
 * Drives objects through their lives by stepping frames by hand, and checks in which order and how
 * often their code runs. Probe adds a note to one shared trace from its hooks, and TakeTrace hands
 * that text over and empties it, so a check sees just what happened since the last one. The
 * Lifetime fixture clears the trace before a test and supplies the templates A and Sleeper and the
 * scene Pair. On this base the tests cover events, destruction, failures, routines and the clock.
 */
#include "engine/content/Scenes.h"
#include "engine/core/Runtime.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// Writes its hooks to the log, and lets a test act inside one.
class Probe : public Component {
public:
    // The names used by the JSON of the fixture below: two fields, and an operation that an event
    // can call.
    void Describe(Fields& fields) override {
        fields("peer", peer);
        fields("pinged", pinged);
        fields.Operation("Add", this, &Probe::Add);
    }
    void Add(int amount) { total += amount; }
    void Count() { ++total; }

    // Shared by all probes, so that their hooks form one sequence, and still readable after a
    // probe has been destroyed.
    static inline std::string trace;
    Ref<Probe> peer;
    Event<int> pinged;
    std::function<void()> inFrame;
    int total = 0;

protected:
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnBegin() override { Note("begin"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override {
        // Noted before inFrame runs, so the trace shows that the hook was entered even when the
        // action fails or destroys the probe.
        Note("frame");
        if (inFrame)
            inFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnRemoved() override { Note("removed"); }

private:
    void Note(std::string_view hook) { trace += fmt::format("{}.{} ", Owner().Name(), hook); }
};

class Lifetime : public testing::Test {
protected:
    Lifetime() { Probe::trace.clear(); }

    static std::string TakeTrace() { return std::exchange(Probe::trace, {}); }
    static Ref<Probe> NewProbe(std::string name) { return CreateObject(std::move(name))->AddComponent<Probe>(); }

    // In a template, "/" is the root of the copy and "B" an object inside it; an override in a
    // scene can name an object of that scene. Of the two calls on pinged, the first passes on the
    // value of the event and the second brings an argument of its own.
    HeadlessGame game{{.files = {{"A.json", R"({"type": "Template",
                           "components": {"Probe": {"peer": "B", "pinged": [
                               {"target": "B", "call": "Add"}, {"target": "B", "call": "Probe.Add", "argument": 100}]}},
                           "children": [{"name": "B", "position": [1, 0], "components": {"Probe": {"peer": "/"}}}]})"},
                                 {"Sleeper.json", R"({"type": "Template", "components": {"Probe": {}},
                           "children": [{"name": "Z", "active": false, "components": {"Probe": {"peer": "/"}}}]})"},
                                 {"Scenes/Pair.json", R"({"type": "Scene", "children": [
                           {"name": "One", "template": "A", "overrides": {"B": {"components": {"Probe": {"peer": "Two"}}}}},
                           {"name": "Two", "template": "A", "position": [5, 0], "scale": [-2, 2, 0]}]})"}},
                       .registerTypes = [](TypeRegistry& types) { types.Add<Probe>(); }}};
};

TEST_F(Lifetime, HooksRunInOrder) {
    const Ref<SceneObject> a = game.Spawn("A");
    EXPECT_EQ(TakeTrace(), "A.created B.created A.activated B.activated ");
    game.Step();
    // Every object begins before the first one gets its frame, and no fixed step falls in this
    // first frame.
    EXPECT_EQ(TakeTrace(), "A.begin B.begin A.frame B.frame A.late B.late ");
    // Destruction waits for the end of the next frame: the reference still holds, and A and B go
    // through one more full frame before they are removed.
    Destroy(a);
    EXPECT_TRUE(a);
    game.Step();
    EXPECT_EQ(TakeTrace(),
              "A.fixed B.fixed A.frame B.frame A.late B.late A.deactivated B.deactivated A.removed B.removed ");
    EXPECT_FALSE(a);
}

TEST_F(Lifetime, ACopyRefersToItselfAndOverridesReachAcrossTheScene) {
    game.LoadScene("Pair");
    const Ref<Probe> one = FindObject("One")->GetComponent<Probe>();
    const Ref<Probe> two = FindObject("Two")->GetComponent<Probe>();
    // Both lead to Two by different ways: the override points the B of One there, while the B of
    // Two keeps "/", the root of its own copy.
    EXPECT_EQ(one->peer->peer, two);
    EXPECT_EQ(two->peer->peer, two);

    two->pinged.Raise(7);
    // 7 from the event plus the fixed 100. The B of One gets nothing, as each copy calls its own
    // B.
    EXPECT_EQ(two->peer->total, 107);
    EXPECT_EQ(one->peer->total, 0);

    SceneObject& mirrored = two->peer->Owner();
    // The parent stands at 5 with an x scale of -2, so the local 1 becomes 5 - 2 x 1 = 3.
    EXPECT_EQ(mirrored.Position2D(), Vec2(3, 0));
    mirrored.SetPosition(Vec2(9, 2));
    // The way back: (9 - 5) / -2 is -2, and 2 / 2 is 1. The parent's z scale is 0, and z must come
    // out as 0 all the same.
    EXPECT_EQ(mirrored.LocalPosition(), Vec3(-2, 1, 0));
}

TEST_F(Lifetime, ASceneIsCreatedBeforeItsNoticeAndBeginsAfterIt) {
    const Ref<Probe> kept = NewProbe("Kept");
    const Ref<Probe> lost = NewProbe("Lost");
    // Without this, Kept would go the way of Lost when the new scene arrives.
    kept->Owner().KeepAcrossScenes();
    Scenes::SceneLoaded().Add(kept.Get(), [](Scene&) { Probe::trace += "notice "; });
    const auto load = Scenes::LoadAsync("Scenes/Pair");
    ASSERT_TRUE(game.RunUntil([&] { return load->isDone; }));
    EXPECT_NE(TakeTrace().find("B.activated notice One.begin"), std::string::npos);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(Lifetime, DestructionInsideAHookOrAnEventIsSafe) {
    const Ref<Probe> first = NewProbe("First");
    const Ref<Probe> second = NewProbe("Second");
    const Ref<Probe> third = NewProbe("Third");
    // Destroys the owner of the event while that event is being raised, inside the owner's own
    // frame hook. The subscribers after it must still be called, except those of Second, which is
    // gone by then.
    first->pinged.Add(first.Get(), [&](int) {
        DestroyNow(first->Owner());
        DestroyNow(second->Owner());
    });
    first->pinged.Add(second.Get(), [](int) { FAIL() << "a destroyed subscriber was called"; });
    for (int times = 0; times < 3; ++times)
        first->pinged.Add(third.Get(), &Probe::Count);
    // Takes away one of three equal subscriptions, which leaves the 2 calls expected below.
    first->pinged.Remove(third.Get(), &Probe::Count);
    first->inFrame = [&] { first->pinged.Raise(1); };
    game.Step();
    EXPECT_EQ(third->total, 2);
    // Second was destroyed during the frame hook of First, before its own turn came.
    EXPECT_EQ(TakeTrace().find("Second.frame"), std::string::npos);
}

TEST_F(Lifetime, UsingNoneAbandonsOnlyThatHook) {
    const Ref<Probe> faulty = NewProbe("Faulty");
    NewProbe("Sound");
    // The peer was never set, so reaching through it uses a reference to none.
    faulty->inFrame = [&] { faulty->peer->Count(); };
    game.Step();
    EXPECT_EQ(game.TakeErrors("Probe abandoned OnFrame: used a Probe that is none"), 1);
    // The next object still gets its frame, and Faulty itself goes on to its late hook.
    EXPECT_NE(TakeTrace().find("Sound.frame Faulty.late"), std::string::npos);
}

TEST_F(Lifetime, AFailureThatEndsTheGameEndsTheFrameThrowingIt) {
    const Ref<Probe> failing = NewProbe("Failing");
    failing->inFrame = [] { Host::Fail(std::make_exception_ptr(std::runtime_error("Could not draw in the window"))); };
    EXPECT_THROW(
        {
            try {
                game.Step();
            } catch (const std::runtime_error& failure) {
                // EXPECT_THROW looks at the type alone, so the message is compared here, and the
                // failure is thrown on for the outer check.
                EXPECT_STREQ(failure.what(), "Could not draw in the window");
                throw;
            }
        },
        std::runtime_error);
    // The failure was handed over inside the frame hook, yet the late hook still ran before Step
    // threw.
    EXPECT_NE(TakeTrace().find("Failing.frame Failing.late"), std::string::npos);
    EXPECT_TRUE(Runtime::Current().quitRequested);
}

TEST(Object, ObjectsMadeOnTwoThreadsAtOnceHaveSerialsOfTheirOwn) {
    // The content is listed while the window opens, each a system of its own.
    constexpr int each = 200000;
    std::array<std::vector<std::uint64_t>, 2> serials;
    {
        // Each thread fills a vector of its own, so the vectors need no lock. The threads are
        // joined at the end of this block, before the serials are read.
        std::vector<std::jthread> makers;
        for (std::vector<std::uint64_t>& made : serials)
            makers.emplace_back([&made] {
                for (int count = 0; count < each; ++count)
                    made.push_back(Object().Serial());
            });
    }
    std::vector<std::uint64_t> all = serials[0];
    all.insert(all.end(), serials[1].begin(), serials[1].end());
    // Sorting puts equal serials side by side, so one pass over neighbours finds any duplicate.
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
}

Routine CountThenWait(Ref<Probe> probe, float seconds) {
    probe->Count();
    co_await Seconds(seconds);
    probe->Count();
}

Routine Chain(Ref<Probe> probe) {
    // Waits for a routine in both ways, awaited directly and started on the probe; each must
    // finish before the chain goes on.
    co_await CountThenWait(probe, 0.5f);
    co_await probe->StartRoutine(CountThenWait(probe, 0.5f));
    probe->Add(10);
    co_await Until([raw = probe.Get()] { return raw->total >= 100; });
    probe->Add(1000);
}

TEST_F(Lifetime, RoutinesStartAtOnceAndWaitOnGameTime) {
    const Ref<Probe> probe = NewProbe("P");
    const RoutineHandle chain = probe->StartRoutine(Chain(probe));
    // The first count happens inside StartRoutine, before any frame.
    EXPECT_EQ(probe->total, 1);
    // Two seconds at scale 0 must not use up any of the half second being waited for.
    Time::SetScale(0);
    game.Run(2);
    Time::SetScale(1);
    // The wait takes 30 steps, so after 29 nothing has moved.
    game.Step(29);
    EXPECT_EQ(probe->total, 1);
    game.Step(1);
    // Step 30 ends the first wait, which makes 2, and the second routine starts in the same frame,
    // which makes 3.
    EXPECT_EQ(probe->total, 3);
    game.Step(30);
    // The second wait ends with one more count, and then 10 is added: 3 + 1 + 10.
    EXPECT_EQ(probe->total, 14);
    probe->total = 100;
    game.Step();
    EXPECT_EQ(probe->total, 1100);
    EXPECT_FALSE(chain.IsRunning());
}

// The probe may be gone once act returns, so the count lives outside it and the pointer is not
// used again.
Routine ActThenCount(Probe* probe, std::function<void(Probe&)> act, std::shared_ptr<int> count) {
    act(*probe);
    ++*count;
    co_await NextFrame();
    ++*count;
}

TEST_F(Lifetime, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void(Probe&)> ways[] = {
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) { probe.Owner().SetActive(false); },
        [](Probe& probe) { DestroyNow(probe.Owner()); },
        [](Probe& probe) { DestroyNow(probe); },
    };
    for (const auto& way : ways) {
        const Ref<Probe> probe = NewProbe("P");
        const auto count = std::make_shared<int>();
        probe->StartRoutine(ActThenCount(probe.Get(), way, count));
        game.Step(3);
        // 1 is the count made straight after act; 2 would mean that the routine came back from its
        // wait.
        EXPECT_EQ(*count, 1);
        // The suspended routine holds a copy of this pointer, so a single owner shows that the
        // copy was released.
        EXPECT_EQ(count.use_count(), 1) << "the routine's frame was not released";
    }
}

TEST_F(Lifetime, AnInactivePartIsCreatedAtItsFirstActivation) {
    const Ref<SceneObject> sleeper = game.Spawn("Sleeper");
    // Z is missing from the trace: it exists in the copy, but none of its hooks has run.
    EXPECT_EQ(TakeTrace(), "Sleeper.created Sleeper.activated ");
    game.Step();
    EXPECT_EQ(TakeTrace(), "Sleeper.begin Sleeper.frame Sleeper.late ");

    SceneObject& z = *sleeper->Find("Z");
    // References are filled in before the first activation, so Z already knows its root.
    EXPECT_EQ(z.GetComponent<Probe>()->peer->Owner().Name(), "Sleeper");
    z.SetActive(true);
    EXPECT_EQ(TakeTrace(), "Z.created Z.activated ");
    game.Step();
    // Z begins ahead of the fixed steps of this frame and takes part in everything after that.
    EXPECT_EQ(TakeTrace(), "Z.begin Sleeper.fixed Z.fixed Sleeper.frame Z.frame Sleeper.late Z.late ");
}

Routine NoteTheFrame(Ref<Probe> probe) {
    for (int round = 0; round < 2; ++round) {
        co_await NextFrame();
        Probe::trace += "routine ";
        co_await EndOfFrame();
        Probe::trace += "end ";
    }
    probe->Count();
}

Routine LoseTheWayAfterAFrame(Ref<Probe> probe) {
    co_await NextFrame();
    // Fails on a peer that was never set, so the 1000 below must not be added.
    probe->peer->Count();
    probe->Add(1000);
}

TEST_F(Lifetime, RoutinesRunAfterTheFrameAndAFaultyOneEndsAlone) {
    const Ref<Probe> probe = NewProbe("P");
    game.Step();
    TakeTrace();
    // Both routines run up to their first wait here, so the next step is the first to resume them.
    const RoutineHandle noting = probe->StartRoutine(NoteTheFrame(probe));
    const RoutineHandle lost = probe->StartRoutine(LoseTheWayAfterAFrame(probe));
    // Fixed steps fall in some frames and not in others; they are not what this test is about.
    const auto frameTrace = [] {
        std::string trace = TakeTrace();
        for (auto fixed = trace.find("P.fixed "); fixed != std::string::npos; fixed = trace.find("P.fixed "))
            trace.erase(fixed, std::string_view("P.fixed ").size());
        return trace;
    };
    game.Step();
    // A wait for the next frame resumes between the frame and late hooks, and a wait for the end
    // of the frame after the late hook.
    EXPECT_EQ(frameTrace(), "P.frame routine P.late end ");
    EXPECT_EQ(game.TakeErrors("Probe abandoned a routine: used a Probe that is none"), 1);
    EXPECT_FALSE(lost.IsRunning());
    EXPECT_TRUE(noting.IsRunning());
    game.Step();
    EXPECT_EQ(frameTrace(), "P.frame routine P.late end ");
    // The one count made after both rounds; the abandoned routine added nothing.
    EXPECT_EQ(probe->total, 1);
}

TEST_F(Lifetime, AStallIsCutShortInsteadOfCaughtUp) {
    NewProbe("P");
    game.Step();
    TakeTrace();
    const float before = Time::Now();
    // A single frame of 9 advances time by no more than longestFrame, so five fixed steps run
    // instead of enough to cover the whole stall.
    Runtime::Current().Step(9);
    EXPECT_NEAR(Time::Now() - before, Clock::longestFrame, 1e-4);
    EXPECT_EQ(TakeTrace(), "P.fixed P.fixed P.fixed P.fixed P.fixed P.frame P.late ");
}

}
}
