/*
 * Gives the Validator content with one fault at a time and checks the error it reports. Content
 * files are plain strings handed to a HeadlessGame, and Bell, Carillon and Stop are registered as
 * types of the test's own, with fields of many kinds to get wrong. Check examines the named
 * content, and TakeErrors counts the matching errors that the game has logged. The last test asks
 * the same Validator which types were left unused.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/graph/NodeGraph.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

enum class Tone { Low, High };

struct Bell : Component {
    // Each name given here is put to wrong use by a case below and returns in the expected
    // message, so renaming one means changing both.
    void Describe(Fields& fields) override {
        fields("peals", peals);
        fields("tone", tone);
        fields("twin", twin);
        fields("clapper", clapper);
        // The third argument marks the string as the name of a scene, which is why "Moon" is
        // reported although it is a valid string.
        fields("heardIn", heardIn, "scene");
        fields("rung", rung);
        fields.Operation("Ring", this, &Bell::Ring);
    }
    // Takes a number so that a call without an argument is a fault; what it does with it is of no
    // interest.
    void Ring(int) {}

    std::vector<int> peals;
    Tone tone = Tone::Low;
    Ref<Bell> twin;
    Ref<Template> clapper;
    std::string heardIn;
    Event<> rung;
};

/// Counts as a use of the bell as well.
struct Carillon : Bell {};

// A node with a single port, enough for a link to a node that does not exist.
struct Stop : Node {
    void Describe(Fields& fields) override { fields("next", next); }

    OutputPort next;
};

std::string BellWith(std::string_view fields) {
    // Doubled braces come out as single ones, and {} takes the fields. With "size": 3, the child B
    // gets a Bell holding that field, hence the path /B in the messages.
    return fmt::format(R"({{"type": "Template", "children": [{{"name": "B", "components": {{"Bell": {{{}}}}}}}]}})",
                       fields);
}

TEST(BrokenContent, EachFaultNamesItsFileAndPlace) {
    // Pairs of a file's text and the fault expected in it. The path leads to the innermost place:
    // in [1, 2.5] the second value is wrong, so the message names peals[1]. The template that
    // holds itself depends on the text being stored as Broken.json.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"type\": ", "parse error at line 2"},
        {R"({"type": "Bel"})", R"(unknown asset type "Bel")"},
        {R"({"type": "Template", "components": {"Gong": {}}})", R"(/: unknown component type "Gong")"},
        {R"({"type": "Template", "postion": [1, 2]})", R"(/: unknown field "postion")"},
        {R"({"type": "Template", "layer": "Sky"})", R"(/: Project.json lists no layer "Sky")"},
        {R"({"type": "Template", "overrides": {"X": {}}})", R"(/: no object "X" to override)"},
        {R"({"type": "Template", "children": [{"template": "Broken"}]})", R"(the template "Broken" holds itself)"},
        {BellWith(R"("size": 3)"), R"(/B: Bell: unknown field "size")"},
        {BellWith(R"("peals": [1, 2.5])"), "/B: Bell.peals[1]: expected a whole number"},
        {BellWith(R"("tone": "Flat")"), "/B: Bell.tone: expected one of Low, High"},
        {BellWith(R"("twin": "C")"), R"(/B: Bell.twin: no object "C")"},
        {BellWith(R"("twin": "/")"), R"(/B: Bell.twin: "/" has no Bell)"},
        {BellWith(R"("clapper": "Gone")"), R"(/B: Bell.clapper: no file "Gone")"},
        {BellWith(R"("clapper": "Project")"), R"(/B: Bell.clapper: "Project" is not a Template)"},
        {BellWith(R"("heardIn": "Moon")"), R"(/B: Bell.heardIn: there is no scene "Moon")"},
        {BellWith(R"("rung": [{"call": "Toll"}])"), R"(/B: Bell.rung[0]: "." has no operation "Toll")"},
        {BellWith(R"("rung": [{"call": "Ring"}])"), R"(/B: Bell.rung[0]: "Ring" needs an argument)"},
        {R"({"type": "NodeGraph", "nodes": [{"name": "a", "type": "Stop", "next": "b"}]})",
         R"(nodes.a.next: no node "b")"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        // A new game for each case keeps the content and errors of one from reaching the next.
        HeadlessGame game({.files = {{"Broken.json", text}},
                           .registerTypes = [](TypeRegistry& types) { types.Add<Bell, NodeGraph, Stop>(); }});
        Validator(GetSystem<ContentLibrary>()).Check({"Broken"});
        // Exactly one, so a fault that is reported twice fails the test as well.
        EXPECT_EQ(game.TakeErrors("Broken.json: " + fault), 1);
    }
}

std::string PictureWith(std::string_view attributes) {
    // The attributes are pasted straight after the height, so a text that is not empty has to
    // begin with a space.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"{}><rect width="9" )"
                       R"(height="9" fill="#2b2d42"/></svg>)",
                       attributes);
}

TEST(BrokenContent, APictureIsDrawnInTheViewBoxOfItsOwnSize) {
    // Without a view box, the width and height serve as one.
    const std::pair<std::string, std::string> cases[] = {
        {R"( viewBox="0 0 100 50")", ""},
        {"", ""},
        {R"( viewBox="0 0 200 100")", R"(Art/Trial.svg: viewBox: "0 0 200 100" is 200 by 100, but the picture is 100 )"
                                      R"(by 50 pixels: make it "0 0 100 50", or set width and height to 200 and 100)"},
    };
    for (const auto& [attributes, fault] : cases) {
        SCOPED_TRACE(attributes);
        HeadlessGame game({.files = {{"Art/Trial.svg", PictureWith(attributes)}}});
        Validator(GetSystem<ContentLibrary>()).Check({"Art/Trial.svg"});
        // The first two cases are valid and have no error to take.
        if (!fault.empty()) {
            EXPECT_EQ(game.TakeErrors(fault), 1);
        }
    }
}

TEST(BrokenContent, UnusedTypesCountDerivedTypesAndLeaveOutThoseThatCodeMakes) {
    const std::string carillon = R"({"type": "Template", "components": {"Carillon": {}}})";
    HeadlessGame game({.files = {{"Tower.json", carillon}}, .registerTypes = [](TypeRegistry& types) {
                           types.Add<Bell, Carillon, Stop>();
                           types.AddMadeByCode<NodeGraph>();
                       }});
    Validator validator(GetSystem<ContentLibrary>());
    validator.Check({"Tower"});
    // Tower names Carillon alone, which counts for its base Bell too. Neither Stop nor NodeGraph
    // appears in it, but NodeGraph was registered as made by code and so is not listed.
    const std::set<std::string> unused = validator.UnusedTypes();
    EXPECT_FALSE(unused.contains("Carillon"));
    EXPECT_FALSE(unused.contains("Bell"));
    EXPECT_TRUE(unused.contains("Stop"));
    EXPECT_FALSE(unused.contains("NodeGraph"));
}

}
}
