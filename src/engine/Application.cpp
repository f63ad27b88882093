#include "engine/Application.h"

#include "engine/EngineTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Downloads.h"
#include "engine/content/Scenes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/platform/WebClient.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/EventSystem.h"

#include <future>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Brindlecove::Engine {

namespace {

/// Bitmaps of a few megabytes come and go while scenes load. From a fixed size on, the allocator maps each block by
/// itself and gives it back when it is freed. Left alone, it raises that size to the largest block freed so far, and
/// from then on keeps the memory of every freed bitmap, and of the threads that rasterised it, for good.
void ReturnLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

/// The allocator gives each thread that allocates a share of its own, up to eight for each core, and each share
/// keeps pages of its own. The graphics driver starts a dozen threads that allocate little; two shares serve the game
/// and the driver alike, 1 MiB lighter.
void ShareFewerArenas() {
#if defined(__GLIBC__)
    constexpr int arenas = 2;
    mallopt(M_ARENA_MAX, arenas);
#endif
}

}

std::filesystem::path DefaultContentFolder() {
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (std::filesystem::path folder = home; folder != folder.root_path(); folder = folder.parent_path()) {
        if (std::error_code ignored; std::filesystem::exists(folder / "content/Project.json", ignored))
            return folder / "content";
    }
    return home / "content";
}

Application::Application(const ApplicationOptions& options) : runtime(options.logListener) {
    ReturnLargeBlocks();
    ShareFewerArenas();
    const std::filesystem::path& content = options.contentFolders.at(0);
    if (std::error_code ignored; !std::filesystem::is_regular_file(content / "Project.json", ignored))
        throw std::runtime_error("the game's content is not in " + content.string());

    if (!options.dataFolder.empty()) {
        // A folder that cannot be made shows in the log and when saving; the game can still be played.
        std::error_code ignored;
        std::filesystem::create_directories(options.dataFolder, ignored);
        runtime.logger.OpenFile(options.dataFolder / "brindlecove.log");
    }
    runtime.platform = options.platform;
    runtime.random = RandomGenerator(options.seed);
    AddSystems(options);
}

Application::~Application() {
    runtime.world.DestroyAll();
    GetSystem<ContentLibrary>().Unload();
}

void Application::AddSystems(const ApplicationOptions& options) {
    TypeRegistry types;
    RegisterEngineTypes(types);
    if (options.registerTypes)
        options.registerTypes(types);

    // Opening the window waits mostly on the display, and listing the content's files needs none of it.
    auto listing = std::async(
        std::launch::async, [&] { return std::make_unique<ContentLibrary>(std::move(types), options.contentFolders); });
    auto opened = std::make_unique<Window>("Brindlecove", options.headless);

    // Within each phase of a frame they take their turns in this order.
    runtime.EmplaceSystem<Preferences>(options.dataFolder);
    runtime.EmplaceSystem<WebClient>();
    runtime.EmplaceSystem<VideoSystem>();
    runtime.EmplaceSystem<AddressOpener>(options.headless);
    runtime.EmplaceSystem<OutsideServices>();
    runtime.AddSystem(listing.get());
    runtime.EmplaceSystem<Scenes>();
    runtime.EmplaceSystem<Downloads>();
    PhysicsSystem& physics = runtime.EmplaceSystem<PhysicsSystem>();
    runtime.EmplaceSystem<AnimationSystem>();
    runtime.EmplaceSystem<TweenSystem>();
    AudioSystem& audio = runtime.EmplaceSystem<AudioSystem>();
    Window& window = runtime.AddSystem(std::move(opened));
    if (!options.headless)
        audio.OpenDevice();
    InputSystem& input = runtime.EmplaceSystem<InputSystem>();
    if (!options.headless)
        runtime.EmplaceSystem<SdlInput>(window, input);
    runtime.EmplaceSystem<EventSystem>();
    runtime.EmplaceSystem<UiSystem>();
    physics.InterpolateFor(runtime.EmplaceSystem<RenderSystem>(window));
}

}
