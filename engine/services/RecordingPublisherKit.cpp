/*
 * Passes each publisher kit call to the recorder as a JSON object whose "call" member tells starts
 * from finishes.
 */
#include "engine/services/RecordingPublisherKit.h"

namespace engine {

// Without a save folder the recorder gets no file path.
RecordingPublisherKit::RecordingPublisherKit(const std::optional<std::filesystem::path>& saveFolder)
    : recorder_("publisher kit", saveFolder
                                     ? std::optional<std::filesystem::path>(*saveFolder / kFileName)
                                     : std::nullopt) {}

void RecordingPublisherKit::GameStarted(int32_t level) {
    recorder_.Record({{"call", "game_started"}, {"level", level}});
}

void RecordingPublisherKit::GameFinished(bool won, float score) {
    recorder_.Record({{"call", "game_finished"}, {"won", won}, {"score", score}});
}

}  // namespace engine
