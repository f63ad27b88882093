/*
 * Starts the clients for the outside services against recorded ones, which note each call and can
 * be told to fail. The tests compare the notes in order; TakeCalls empties them, so each
 * comparison covers only what happened since the last.
 */
#include "services/clients/GameClientInitializer.h"
#include "services/clients/MobileGameClient.h"
#include "services/clients/SteamGameClient.h"
#include "support/HeadlessGame.h"
#include "support/RecordingServices.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using namespace GameClients;
using testing::ElementsAre;

class GameClientsTest : public testing::Test {
protected:
    // The bare scene has no initializer of its own, so one that is still there after loading it
    // has survived the change of scene.
    HeadlessGame game{{.files = {
                           {"Templates/Clients.json",
                            R"({"type": "Template", "components": {"GameClientInitializer": {"_pushAppID": "gull"}}})"},
                           {"Scenes/Bare.json", R"({"type": "Scene"})"},
                       }}};
    RecordingServices& services = game.services;
};

TEST_F(GameClientsTest, StartOnceForTheWholeRun) {
    const auto first = game.Spawn("Templates/Clients");
    EXPECT_THAT(services.TakeCalls(),
                ElementsAre("Push.Initialize gull", "Social.Initialize", "ActivateApp", "CheckAndFixDependencies"));
    auto& client = dynamic_cast<Mobile::MobileGameClient&>(*GameClientInitializer::Instance()->Client());
    EXPECT_TRUE(client.app);

    game.LoadScene("Bare");
    const auto second = game.Spawn("Templates/Clients");
    // The second copy removes itself by the end of this step and calls no service.
    game.Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_THAT(services.TakeCalls(), ElementsAre());

    // The network is already running, so only the activation is repeated.
    client.SocialInit();
    EXPECT_THAT(services.TakeCalls(), ElementsAre("ActivateApp"));
}

TEST_F(GameClientsTest, TheGameGoesOnWithoutServicesThatFail) {
    // Neither failure counts as a lost connection; the desktop store's failure further down does.
    services->socialNetworkStarts = false;
    services->dependencies = AppServices::DependencyStatus::UpdateRequired;
    game.Spawn("Templates/Clients");

    EXPECT_THAT(services.TakeCalls(), testing::Not(testing::Contains("ActivateApp")));
    EXPECT_EQ(game.TakeErrors("UpdateRequired"), 1);
    EXPECT_FALSE(GameClientInitializer::Instance()->ConnectionFailed());

    services->storeStarts = false;
    Steam::SteamGameClient(7).Init();
    EXPECT_EQ(game.TakeErrors("Steam Client initialization failed! \nThe store is closed"), 1);
    EXPECT_TRUE(GameClientInitializer::Instance()->ConnectionFailed());
}

TEST_F(GameClientsTest, TheStoreOverlayPausesTheGameUntilShutdown) {
    Event<bool>& overlay = GetSystem<OutsideServices>().desktopStore->overlayShown;
    Steam::SteamGameClient client(7);
    client.Init();
    // The scale from before the overlay has to come back. A game already paused at 0 must stay
    // paused, which a fixed return to 1 would break.
    for (const float scale : {0.0f, 0.5f}) {
        Time::SetScale(scale);
        overlay.Raise(true);
        EXPECT_EQ(Time::Scale(), 0);
        overlay.Raise(false);
        EXPECT_EQ(Time::Scale(), scale);
    }

    client.Shutdown();
    overlay.Raise(true);
    // The 0.5 is left from the last round, so the event no longer reaches the client.
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_THAT(services.TakeCalls(), ElementsAre("Store.Initialize 7", "Store.Shutdown"));
}

}
}
