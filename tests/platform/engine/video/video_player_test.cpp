/*
 * Decodes a real film, first directly as a movie and then through a player that fetches it from a
 * scripted server. The movie tests compare whole pictures, the player tests frame numbers after a
 * given time. A player has to be stepped for its download to arrive, and only then does it know
 * its frame count.
 */
#include "platform/engine/video/video_player.h"

#include <map>

#include "platform/base/files.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/video/movie.h"
#include "tests/support/engine_test.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/scripted_server.h"

namespace tandor {
namespace {

using test::ScriptedReply;
using test::ScriptedServer;

std::string Film() {
    return ReadFile(ExecutableFolder() + "/../served/race/stream-videos/HowToPlayMobile.mp4").value();
}

TEST(MovieTest, SeekingFindsTheSamePicturesAsPlayingAndTheSoundLastsAsLong) {
    Movie movie(Film());
    // Copies the pixels into a string, so that pictures can be kept and compared while the movie
    // decodes on.
    const auto pixelsAt = [&](int frame) {
        const auto bytes = std::as_bytes(movie.PictureAt(frame).Pixels());
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    std::map<int, std::string> played;
    for (int frame = 0; frame <= 45; ++frame) played[frame] = pixelsAt(frame);

    // If these two were alike, a seek that landed one frame off would go unnoticed.
    EXPECT_FALSE(played[44] == played[45]);
    // The order jumps back and forth, so no picture can simply be the next one decoded.
    for (const int frame : {44, 0, 45, 29, 30}) EXPECT_TRUE(pixelsAt(frame) == played[frame]) << frame;
    EXPECT_FALSE(pixelsAt(movie.FrameCount() + 100) == played[30]);
    // Asking for a frame past the end must leave the movie usable.
    EXPECT_TRUE(pixelsAt(7) == played[7]);
    EXPECT_NEAR(movie.Sound().Seconds(), movie.FrameCount() / movie.FrameRate(), 0.1);
}

class VideoPlayerTest : public test::EngineTest {
protected:
    // A failed download stops the player, which ends the loop as surely as a known frame count
    // does.
    void PlayUntilFetched() {
        player->url = server.Url("/film.mp4");
        player->Play();
        while (player->IsPlaying() && player->FrameCount() == 0) engine->Step();
        engine->Step();
    }

    ScriptedServer server;
    Ref<VideoPlayer> player = Object::Create("Video")->Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PlaysPausesSeeksAndStartsOverFromTheEnd) {
    server.On("/film.mp4", {Film()});
    PlayUntilFetched();
    EXPECT_EQ(player->Texture().Width(), 960);
    StepSeconds(1);
    // The film runs at 30 frames a second, so one second of play reaches frame 30.
    EXPECT_EQ(player->Frame(), 30);

    player->Pause();
    StepSeconds(1);
    EXPECT_EQ(player->Frame(), 30);

    // Ten frames are left, a third of a second, so the film ends within the next second and stays
    // on its last frame.
    player->SetFrame(player->FrameCount() - 10);
    player->Play();
    StepSeconds(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), player->FrameCount() - 1);

    player->Play();
    StepSeconds(0.2);
    // Playing from the end starts over: 0.2 seconds are 6 frames.
    EXPECT_NEAR(player->Frame(), 6, 1);

    player->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 0);
    // Pausing, seeking and replaying all use the film fetched first.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(VideoPlayerTest, ABadMovieIsLoggedAndTheNextPlayTriesAgain) {
    const std::string film = Film();
    // The first 48 bytes and the length stay as they were; only the 100,000 bytes after them are
    // overwritten.
    const std::string blanked = film.substr(0, 48) + std::string(100'000, '\xFF') + film.substr(100'048);
    // In turn: an error status, an empty body, a playlist that points to a local file, half a film
    // and the overwritten one. Each must stop the player and be logged once.
    for (const ScriptedReply& reply : std::vector<ScriptedReply>{
             {.status = 404}, {""}, {"#EXTM3U\nfile:///etc/passwd\n"}, {film.substr(0, film.size() / 2)}, {blanked}}) {
        const test::LogCapture log;
        server.On("/film.mp4", reply);
        PlayUntilFetched();
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(log.Count("cannot be played"), 1);
    }
    // A local file given as the address must not play either.
    player->url = "file:///etc/passwd";
    player->Play();
    Step();
    EXPECT_FALSE(player->IsPlaying());

    // The same player then plays a good film, so earlier failures leave nothing behind that blocks
    // it.
    server.On("/film.mp4", {film});
    PlayUntilFetched();
    EXPECT_TRUE(player->IsPlaying());
}

}  // namespace
}  // namespace tandor
