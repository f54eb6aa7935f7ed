/*
 * Turns the command line into one run of the game without a window. Parsed options choose the
 * content folder, the start scene and the save folder; the world, its asset database and its
 * services are then set up in that order, and the world is stepped at a fixed frame length. A run
 * ends at a frame limit or, with --levels, once enough level outcomes were counted and the game
 * has left the last level. Bad arguments and unusable folders give exit code 2; a missing or
 * unloadable scene, content errors and too few outcomes give 1.
 */
#include "app/Player.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/LevelOutcomeCounter.h"
#include "app/SaveFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/World.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/PreferencesSystem.h"
#include "engine/services/RecordingAnalyticsService.h"
#include "engine/services/Services.h"
#include "game/GameModule.h"

namespace race {

namespace {

// Each step advances by this length whatever the wall clock says, so seconds and frames convert
// directly: 60 frames make one simulated second.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Without --seconds or --frames, a run asked for N level outcomes gives up after this much
// simulated time per level.
constexpr double kSecondsPerLevel = 600.0;
// After the last outcome asked for, how long the game may take to move on from that level (its
// scene unloaded) before the run ends anyway.
constexpr double kSecondsToMoveOn = 60.0;

// A negative number in seconds, frames or levels means the option was not given. The parser
// refuses negative input, so a user cannot type that marker by accident.
struct Options {
    bool help = false;
    bool headless = false;
    double seconds = -1.0;
    long frames = -1;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::string content;  // empty: content/ of the source tree
    std::string scene = "Main";
    bool checkContent = false;
    std::string saveDir;  // empty: the user's data folder
    long levels = -1;     // -1: not asked
    bool recordServices = false;
};

// What --levels watches, kept outside the world so that listeners never outlive it.
struct LevelRun {
    // Set by the frame loop after a step, once enough outcomes were counted; the sceneUnloaded
    // listener only reads it.
    bool reached = false;
    // Set by the sceneUnloaded listener, and only once `reached` is true, so scenes unloaded
    // between earlier levels do not end the run.
    bool movedOn = false;
};

// The stream is a parameter because --help prints to stdout, while an unknown argument prints the
// same text to stderr after its error.
void PrintUsage(std::FILE* out) {
    std::fprintf(
        out,
        "usage: race [options]\n"
        "  --help              show this help\n"
        "  --headless          run without a window at a fixed frame length of 1/60 s\n"
        "  --seconds S         stop after S simulated seconds\n"
        "  --frames N          stop after N frames\n"
        "  --log-level LEVEL   debug, info, warning, error or none (default info)\n"
        "  --content DIR       read scenes, templates and assets from DIR\n"
        "                      (default: content/ of the source tree)\n"
        "  --scene NAME        start from scene NAME instead of Main\n"
        "  --save-dir DIR      keep preferences (and recorded services) in DIR\n"
        "                      (default: $XDG_DATA_HOME/<product> or\n"
        "                      ~/.local/share/<product>)\n"
        "  --levels N          stop after N level outcomes (won or lost) once the\n"
        "                      game has moved on from the last; exit 1 when fewer\n"
        "                      came within --seconds/--frames (default 600 s a level)\n"
        "  --record-services   also append analytics and publisher kit calls to\n"
        "                      analytics.jsonl and publisher_kit.jsonl in the save folder\n"
        "  --check-content     load and validate every scene, template and asset,\n"
        "                      print each error; exit 0 when clean, 1 otherwise\n");
}

// Returns 0 on success, otherwise the exit code after printing what was wrong.
int ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves `i` past it, so the main loop does not read it as an
        // option. It does not look at the text: in "--seconds --headless" the number check is what
        // rejects "--headless". Null means the option came last, and the message is already
        // printed.
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "race: %.*s needs a value\n", static_cast<int>(name.size()),
                             name.data());
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            const char* text = value(arg);
            if (text == nullptr) {
                return 2;
            }
            char* end = nullptr;
            options.seconds = std::strtod(text, &end);
            // `end == text` catches input with no number, a leftover character catches "5s", and
            // isfinite catches "inf" and "nan", which strtod accepts.
            if (end == text || *end != '\0' || !std::isfinite(options.seconds) ||
                options.seconds < 0) {
                std::fprintf(
                    stderr, "race: --seconds needs a number of seconds of at least 0, not \"%s\"\n",
                    text);
                return 2;
            }
        } else if (arg == "--frames") {
            const char* text = value(arg);
            if (text == nullptr) {
                return 2;
            }
            char* end = nullptr;
            options.frames = std::strtol(text, &end, 10);
            // strtol stops at the first character that is not a digit, so "1.5" leaves ".5" behind
            // and is refused. Zero is allowed and means no frame is stepped.
            if (end == text || *end != '\0' || options.frames < 0) {
                std::fprintf(stderr,
                             "race: --frames needs a whole number of at least 0, not \"%s\"\n",
                             text);
                return 2;
            }
        } else if (arg == "--log-level") {
            const char* text = value(arg);
            if (text == nullptr) {
                return 2;
            }
            if (!engine::ParseLogLevel(text, options.logLevel)) {
                std::fprintf(stderr,
                             "race: unknown log level \"%s\" (debug, info, warning, error, none)\n",
                             text);
                return 2;
            }
        } else if (arg == "--content") {
            const char* text = value(arg);
            if (text == nullptr) {
                return 2;
            }
            // An empty value is accepted here and acts as if --content was not given, since
            // RunPlayer then takes the default root.
            options.content = text;
        } else if (arg == "--scene") {
            const char* text = value(arg);
            if (text == nullptr) {
                return 2;
            }
            if (*text == '\0') {
                std::fprintf(stderr, "race: --scene needs a scene name\n");
                return 2;
            }
            options.scene = text;
        } else if (arg == "--check-content") {
            options.checkContent = true;
        } else if (arg == "--save-dir") {
            const char* text = value(arg);
            if (text == nullptr) {
                return 2;
            }
            // An empty folder must be refused, because RunPlayer reads an empty saveDir as "use
            // the default folder".
            if (*text == '\0') {
                std::fprintf(stderr, "race: --save-dir needs a folder\n");
                return 2;
            }
            options.saveDir = text;
        } else if (arg == "--levels") {
            const char* text = value(arg);
            if (text == nullptr) {
                return 2;
            }
            char* end = nullptr;
            options.levels = std::strtol(text, &end, 10);
            // The upper bound also limits the default frame limit computed from it: 1000000 levels
            // at 600 s each come to about 3.6e10 frames.
            if (end == text || *end != '\0' || options.levels < 1 || options.levels > 1000000) {
                std::fprintf(stderr,
                             "race: --levels needs a whole number from 1 to 1000000, not \"%s\"\n",
                             text);
                return 2;
            }
        } else if (arg == "--record-services") {
            options.recordServices = true;
        } else {
            std::fprintf(stderr, "race: unknown argument \"%.*s\"\n", static_cast<int>(arg.size()),
                         arg.data());
            PrintUsage(stderr);
            return 2;
        }
    }
    return 0;
}

}  // namespace

int RunPlayer(int argc, char** argv) {
    Options options;
    if (const int code = ParseArguments(argc, argv, options); code != 0) {
        return code;
    }
    // Help is handled after the whole line was parsed, so a bad option next to --help still exits
    // with 2.
    if (options.help) {
        PrintUsage(stdout);
        return 0;
    }
    // There is no renderer yet: every run is headless.
    options.headless = true;

    const std::filesystem::path content = options.content.empty()
                                              ? engine::AssetDatabase::DefaultContentRoot()
                                              : std::filesystem::path(options.content);
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path cannot be examined,
    // so that case ends in the same message.
    if (!std::filesystem::is_directory(content, ec)) {
        std::fprintf(stderr, "race: the content folder \"%s\" does not exist\n",
                     content.string().c_str());
        return 2;
    }

    engine::TypeRegistry registry;
    engine::RegisterEngineTypes(registry);
    game::RegisterGameModule(registry);
    // Declared before the world and therefore destroyed after it: the sceneUnloaded listener holds
    // a reference to this, which must stay valid for as long as the world can call it.
    LevelRun run;
    engine::WorldSettings settings;
    settings.logLevel = options.logLevel;
    engine::World world(settings);
    engine::AssetDatabase& assets = engine::AssetDatabase::Attach(world, registry, content);

    // Runs before the scene and save folder are looked at, so a content check needs neither of
    // them to be valid.
    if (options.checkContent) {
        const engine::ContentCheckResult result = engine::CheckContent(assets);
        for (const engine::DataError& error : result.errors) {
            std::printf("%s\n", error.Format().c_str());
        }
        std::printf("race: content check of %s: %d scenes, %d templates, %d assets, %zu %s\n",
                    content.string().c_str(), result.scenes, result.templates, result.assets,
                    result.errors.size(), result.errors.size() == 1 ? "error" : "errors");
        return result.errors.empty() ? 0 : 1;
    }

    // Tested up front to give a message that names the folder searched. A scene that exists but
    // does not load is caught in the frame loop instead.
    if (!assets.HasScene(options.scene)) {
        std::fprintf(stderr, "race: there is no scene \"%s\" in %s\n", options.scene.c_str(),
                     (content / "scenes").string().c_str());
        return 1;
    }

    std::filesystem::path saveFolder = options.saveDir;
    if (saveFolder.empty()) {
        std::string problem;
        // The folder name comes from the product data in the content, so this can only run once
        // the asset database is attached.
        saveFolder = DefaultSaveFolder(assets.product().productName, problem);
        if (saveFolder.empty()) {
            std::fprintf(stderr, "race: no save folder: %s; pass --save-dir DIR\n",
                         problem.c_str());
            return 2;
        }
    }
    // A folder that does not exist yet passes; only an existing path that is something else is
    // refused.
    if (std::filesystem::exists(saveFolder, ec) && !std::filesystem::is_directory(saveFolder, ec)) {
        std::fprintf(stderr, "race: the save folder \"%s\" is not a folder\n",
                     saveFolder.string().c_str());
        return 2;
    }
    // In place before the start scene is loaded, so the game finds its preferences from its first
    // frame.
    world.AddSystem(std::make_unique<engine::PreferencesSystem>(saveFolder));
    const std::optional<std::filesystem::path> recordFolder =
        options.recordServices ? std::optional<std::filesystem::path>(saveFolder) : std::nullopt;
    engine::Services& services = engine::Services::Of(world);
    services.UseRecordingServices(recordFolder);
    // The counter wraps the recorder and goes in after the recording services, because the frame
    // loop counts only if the analytics service it gets back is a LevelOutcomeCounter.
    services.Provide<engine::AnalyticsService>(std::make_unique<LevelOutcomeCounter>(
        std::make_unique<engine::RecordingAnalyticsService>(recordFolder)));
    // Unloads before `reached` are ignored: with --levels 3, leaving levels 1 and 2 changes
    // nothing. `reached` is set after a step, so an unload within the same step as the last
    // outcome is not seen as moving on either.
    world.scenes().sceneUnloaded.AddListener([&run](engine::Scene) {
        if (run.reached) {
            run.movedOn = true;
        }
    });

    // This only starts the load. The handle is kept so that the loop can notice a failure after
    // any step.
    const engine::AsyncOperation startLoad = world.scenes().LoadSceneAsync(options.scene);

    long frameLimit = options.frames;
    if (options.seconds >= 0.0) {
        // Rounds up to whole frames: 1 s gives 60 and 1.01 s gives 61. The 1e-6 keeps a quotient
        // that rounding left just above a whole number from adding a frame.
        const long bySeconds =
            static_cast<long>(std::ceil(options.seconds / kHeadlessFrame - 1e-6));
        // With both --seconds and --frames given, the shorter limit wins.
        frameLimit = frameLimit < 0 ? bySeconds : std::min(frameLimit, bySeconds);
    }
    if (frameLimit < 0) {
        // Nothing else ends a run: one simulated second, or enough time for the levels asked.
        frameLimit = options.levels > 0
                         ? static_cast<long>(std::ceil(static_cast<double>(options.levels) *
                                                       kSecondsPerLevel / kHeadlessFrame))
                         : 60;
    }
    // 60 s at 1/60 s a frame is 3600 frames.
    const long framesToMoveOn = static_cast<long>(std::ceil(kSecondsToMoveOn / kHeadlessFrame));
    long reachedAt = -1;
    long frame = 0;
    int outcomes = 0;
    while (frame < frameLimit) {
        world.Step(kHeadlessFrame);
        ++frame;
        if (startLoad.failed()) {
            std::fprintf(stderr, "race: the start scene \"%s\" could not be loaded\n",
                         options.scene.c_str());
            return 1;
        }
        if (options.levels <= 0) {
            continue;
        }
        // Asked for anew after each step. If the service is not the counter, `outcomes` keeps its
        // last value.
        if (const auto* counter = dynamic_cast<const LevelOutcomeCounter*>(
                services.Get<engine::AnalyticsService>())) {
            outcomes = counter->outcomes();
        }
        if (!run.reached && outcomes >= options.levels) {
            run.reached = true;
            reachedAt = frame;
        }
        // Reaching the count is not enough to stop: the loop goes on until the scene is unloaded
        // or the waiting time is used up. The frame limit still applies meanwhile.
        if (run.movedOn || (run.reached && frame - reachedAt >= framesToMoveOn)) {
            break;
        }
    }
    if (options.levels > 0) {
        // Only the count decides the exit code. A run that reached it but never moved on still
        // returns 0 and says so in the log.
        if (!run.reached) {
            std::fprintf(stderr, "race: %d of %ld level outcomes after %ld frames headless\n",
                         outcomes, options.levels, frame);
            return 1;
        }
        // `outcomes` may be higher than the number asked for, as counting goes on while the run
        // waits for the game to move on.
        engine::Log::Info("race: " + std::to_string(outcomes) + " level outcome" +
                          (outcomes == 1 ? "" : "s") + " in " + std::to_string(frame) +
                          " frames headless" +
                          (run.movedOn ? "" : "; the game did not move on from the last level"));
        return 0;
    }
    // Without --levels the loop has no early break, so the limit is also the number of frames
    // stepped.
    engine::Log::Info("race: ran " + std::to_string(frameLimit) + " frames headless");
    return 0;
}

}  // namespace race
