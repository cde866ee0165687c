/*
 * Shows and hides movies, images and videos through the engine's operations, then checks where
 * their display objects ended up. Requests are records that the engine also writes to, for
 * instance with the id built from a short code. The checks follow parents, child order and sizes,
 * since showing and hiding come down to attaching and detaching display objects. A second test
 * plays a stretch of a labelled timeline and listens to its callbacks.
 */
#include "engine/facade/DisplayTestSupport.h"

#include "engine/managers/MediasManager.h"
#include "engine/managers/TexteManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaTexte.h"
#include "engine/medias/MediaVideo.h"
#include "engine/text/SimpleTextBloc.h"
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/TextField.h"
#include "platform/core/CoreTestSupport.h"
#include "platform/core/runtime/Trace.h"
#include "platform/render/CairoRenderService.h"
#include "tools/GlobalesFunctions.h"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::TextBloc;
using platform::Record;
using platform::Value;

using MediaDisplayOperations = DisplayOperations;

TEST_F(MediaDisplayOperations, MoviesImagesAndVideosById) {
    // The parent given here is not used: the type "menu" decides, and the movie lands beside the
    // application object.
    Record menu{{"code", "MENU"}, {"type", "menu"}, {"parent", Value(layer("content"))}};
    auto movie = engine->showSwf(menu);
    ASSERT_TRUE(movie && movie->swf);
    EXPECT_EQ(menu.get("id"), Value("A_REC122_00_MENU"));
    EXPECT_EQ(movie->swf->parent(), app->parent()) << "type \"menu\": the application object's parent";
    EXPECT_DOUBLE_EQ(movie->swf->soundTransform().volume, 1);
    Record hide{{"code", "MENU"}};
    engine->hideSwf(hide);
    EXPECT_EQ(movie->swf->parent(), nullptr);
    // Hiding a movie that is already detached must do no harm.
    engine->hideSwf(hide);

    auto image = std::dynamic_pointer_cast<engine::MediaImage>(engine->config()->mediasManager->getMedias("I_REC122_00_FOND"));
    ASSERT_TRUE(image);
    // A bitmap made in memory stands in for the loaded picture. At 1000 x 300 in a parent of 800 x
    // 600 the ratios are 0.8 and 2; taking 2 gives 2000 x 600, which leaves no gap.
    image->image = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(1000, 300, false, 0xFF00FF00));
    auto parent = box("frame", 0, 0, 800, 600);
    app->addChild(parent);
    Record show{{"code", "FOND"}, {"parent", Value(parent)}};
    EXPECT_EQ(engine->showImage(show), image);
    // Kept before hiding, because the image then loses its parent and the holder could not be
    // reached through it.
    auto holder = image->image->parent();
    ASSERT_TRUE(holder);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 2) << "the larger ratio: the image covers the parent";
    EXPECT_DOUBLE_EQ(holder->scaleY(), 2);
    Record hideImage{{"code", "FOND"}};
    engine->hideImage(hideImage);
    EXPECT_EQ(image->image->parent(), nullptr);
    EXPECT_EQ(holder->parent(), parent) << "the holder stays, empty";

    Record video{{"code", "NOPE"}};
    EXPECT_EQ(engine->showVideo(video), nullptr);
    EXPECT_TRUE(traces.contains("ERREUR video inexistant : V_REC122_00_NOPE"));

    Record film{{"id", "V_REC122_00_FILM"}, {"type", "flv"}, {"path", "film.mkv"}};
    // A record with a type and a path declares the medium under its id, so that the short code
    // FILM can find it below.
    engine->getMedia(film);
    auto screen = box("screen", 0, 0, 400, 300);
    app->addChild(screen);
    // Gives the screen a child beforehand; otherwise the check that the video lies on top would
    // hold trivially.
    screen->addChild(box("under", 0, 0, 10, 10));
    Record showFilm{{"code", "FILM"}, {"parent", Value(screen)}};
    auto shown = engine->showVideo(showFilm);
    ASSERT_TRUE(shown && shown->video);
    EXPECT_EQ(shown->video->parent(), screen);
    EXPECT_EQ(screen->getChildIndex(shown->video), screen->numChildren() - 1);
    EXPECT_DOUBLE_EQ(shown->video->width(), 400) << "sized to the parent";
    EXPECT_DOUBLE_EQ(shown->video->height(), 300);
    // Shown again: a new display in place of the last one, which leaves.
    const auto first = shown->video;
    // An unchanged count means that one display left as the new one came; a display left behind
    // would raise it by one.
    const int children = screen->numChildren();
    engine->showVideo(showFilm);
    EXPECT_NE(shown->video, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(screen->numChildren(), children);
    // A video is never ready, so a lookup that inits runs its init again: the
    // shown display leaves as well.
    const auto second = shown->video;
    Record lookUp{{"id", "V_REC122_00_FILM"}, {"initIfNotReady", true}};
    engine->getMedia(lookUp);
    EXPECT_NE(shown->video, second);
    EXPECT_EQ(second->parent(), nullptr);
    // One child fewer: the init made a fresh display but did not put it on the screen. Showing the
    // video again is what would attach it.
    EXPECT_EQ(screen->numChildren(), children - 1);
}

TEST_F(MediaDisplayOperations, PlayMovieRunsFromALabelToTheFrameBeforeTheNext) {
    auto clip = coretest::Timeline(30).label("A", 10).label("B", 20).clip();
    clip->setName("clip");
    layer("content")->addChild(clip);

    EXPECT_TRUE(engine->hasLabel(clip, "B"));
    EXPECT_EQ(engine->getFrameLabelByName(clip, "B")->frame, 20);
    EXPECT_EQ(engine->getFrameLabel(clip, 10)->name, "A");
    // The lookup wants the exact frame of a label; frame 11 belongs to the stretch after A but
    // carries no label itself.
    EXPECT_FALSE(engine->getFrameLabel(clip, 11));

    std::vector<std::string> labels;
    int calls = 0;
    Record options{{"mc", Value(clip)},
                   {"labelPlay", "A"},
                   {"callback", platform::Function([&](const platform::List&) { ++calls; return Value(); })},
                   {"onNewLabel", platform::Function([&](const platform::List& a) {
                        labels.push_back(a.at(0).asRecord().get("label").toText());
                        return Value();
                    })}};
    engine->playMovie(options);
    // Frames 10 to 19 need fewer than 15 steps, so a clip that failed to stop would run past 19
    // and report label B too.
    rt.runFrames(15);
    EXPECT_EQ(labels, std::vector<std::string>{"A"});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clip->currentFrame(), 19);
    EXPECT_FALSE(clip->isPlaying());

    // An unknown label is reported in the trace, and the call returns without throwing.
    Record missing{{"mc", Value(clip)}, {"labelPlay", "Z"}};
    engine->playMovie(missing);
    EXPECT_TRUE(traces.contains("Label Z doesn't exists in clip"));
}
