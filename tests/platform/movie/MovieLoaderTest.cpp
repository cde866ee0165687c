/*
 * Drives movie loaders through whole loads and checks the events sent, the content built, and what
 * reaches the runtime's class registry and font list. A load is only queued by load(); it runs
 * when the test drains the runtime's completions, so expectations on content come after that call.
 * Fixture movies cover success, failure, cancelling, replacing and unloading. Tests that need odd
 * files write them to a scratch directory and start a runtime rooted there. Classes belong to the
 * runtime, so loaders sharing one runtime see each other's exports.
 */
#include "MovieTestSupport.h"
#include "support/ScratchDir.h"

#include "platform/core/display/Bitmap.h"
#include "platform/core/display/TextField.h"
#include "platform/movie/MovieFonts.h"

#include <filesystem>

using namespace movietest;

namespace {

class MovieLoaderTest : public MovieTest {
protected:
    MovieLoaderPtr loader = std::make_shared<MovieLoader>(rt);

    // Takes the first child of the loaded root as the main clip. Gives null when nothing is
    // loaded, the root is not a clip or it has no children, so callers assert the result before
    // using it.
    MovieClipPtr mainOf(const MovieLoader& l) {
        auto root = as<MovieClip>(l.content());
        return root && root->numChildren() > 0 ? as<MovieClip>(root->getChildAt(0)) : nullptr;
    }
};

TEST_F(MovieLoaderTest, AValidMovieSendsInitThenCompleteWithItsContentOnFrameOne) {
    LoadLog log(*loader);
    std::vector<std::string> seenAtInit;
    // A failed ASSERT in this lambda leaves only the lambda. seenAtInit then stays empty and the
    // comparison after the load reports it.
    loader->on(Event::INIT, [&](Event&) {
        auto root = as<MovieClip>(loader->content());
        ASSERT_TRUE(root);
        auto main = mainOf(*loader);
        ASSERT_TRUE(main);
        seenAtInit = {std::to_string(root->currentFrame()), std::to_string(main->currentFrame()), main->currentLabel(),
                      main->getChildByName("spinner") ? "spinner" : "no spinner"};
    });
    loader->load("valid.movie");
    // Nothing may arrive inside load() itself, so a caller can still add listeners after calling
    // it.
    EXPECT_TRUE(log.events.empty()) << "the load runs on the frame loop";
    EXPECT_FALSE(loader->content());
    rt.drainCompletions();

    // The size is read from disk, so editing the fixture does not break the expected progress
    // event.
    const auto size = std::to_string(std::filesystem::file_size(std::string(kMovies) + "/valid.movie"));
    // The comparison covers the whole log: init comes first, then a single progress event with
    // everything loaded, then complete.
    EXPECT_EQ(log.events, (std::vector<std::string>{"init", "progress " + size + "/" + size, "complete"}));
    EXPECT_EQ(seenAtInit, (std::vector<std::string>{"1", "1", "START", "spinner"}));
    EXPECT_EQ(loader->url(), "valid.movie");
    EXPECT_EQ(loader->bytesLoaded(), loader->bytesTotal());
    EXPECT_EQ(loader->numChildren(), 1);
    EXPECT_EQ(loader->getChildAt(0), loader->content());
}

TEST_F(MovieLoaderTest, ExportedSymbolsJoinTheRegistryAndMakeFreshInstances) {
    loader->load("valid.movie");
    rt.drainCompletions();
    auto& classes = rt.classes();
    EXPECT_TRUE(classes.has("fixture.Main"));
    EXPECT_TRUE(classes.has("fixture.Box"));
    // These library ids stay private to the movie; only exported names enter the shared registry.
    for (const char* unexported : {"Main", "Spinner", "Title", "Red"}) EXPECT_FALSE(classes.has(unexported)) << unexported;

    auto a = classes.createAs<MovieClip>("fixture.Main");
    auto b = classes.createAs<MovieClip>("fixture.Main");
    ASSERT_TRUE(a && b);
    // Each call must build its own instance, or two placements would share one playhead and one
    // parent.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->totalFrames(), 10);
    EXPECT_EQ(a->frameOfLabel("MIDDLE"), 5);
    EXPECT_TRUE(a->getChildByName("box")) << "frame 1 is built at once";
    auto box = classes.createAs<Shape>("fixture.Box");
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->width(), 10);
    EXPECT_DOUBLE_EQ(box->height(), 20);
}

TEST_F(MovieLoaderTest, TheLoadedTimelinePlaysWithLabelsTweensAndANestedPlayhead) {
    loader->load("valid.movie");
    rt.drainCompletions();
    rt.stage()->addChild(loader);
    auto main = mainOf(*loader);
    ASSERT_TRUE(main);
    std::vector<int> spinnerFrames;
    // Fourteen ticks are more than the ten frames need, so the spare ones show that the playhead
    // stays on frame 10. Expectations follow from the frame actually shown, not from the tick
    // number.
    for (int tick = 1; tick <= 14; ++tick) {
        rt.runFrames(1);
        const int frame = main->currentFrame();
        SCOPED_TRACE("tick " + std::to_string(tick) + ", frame " + std::to_string(frame));
        // The current label is the last one at or before the frame: START holds for 1 to 4, MIDDLE
        // for 5 to 9, and LAST from 10.
        EXPECT_EQ(main->currentLabel(), frame >= 10 ? "LAST" : frame >= 5 ? "MIDDLE" : "START");
        // The box tweens x 0..30 over frames 1..4, then leaves.
        auto box = main->getChildByName("box");
        EXPECT_EQ(bool(box), frame <= 4);
        if (box) {
            // Ten units per frame: frame 1 gives 0, frame 3 gives 20 and frame 4 gives 30.
            EXPECT_DOUBLE_EQ(box->x(), (frame - 1) * 10.0);
        }
        auto spinner = as<MovieClip>(main->getChildByName("spinner"));
        ASSERT_TRUE(spinner);
        spinnerFrames.push_back(spinner->currentFrame());
    }
    EXPECT_EQ(main->currentFrame(), 10);
    EXPECT_FALSE(main->isPlaying());
    // The nested clip keeps looping over its 3 frames after the stop.
    std::vector<int> last(spinnerFrames.end() - 3, spinnerFrames.end());
    // Where the loop stands at the end does not matter. Any three successive frames of a
    // three-frame loop hold each frame once, so 2, 3, 1 sorts to 1, 2, 3.
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<int>{1, 2, 3}));
}

TEST_F(MovieLoaderTest, BitmapsTextFieldsAndFontsComeFromTheMovie) {
    loader->load("valid.movie");
    rt.drainCompletions();
    auto main = mainOf(*loader);
    ASSERT_TRUE(main);
    auto photo = as<Bitmap>(main->getChildByName("photo"));
    ASSERT_TRUE(photo && photo->bitmapData());
    EXPECT_EQ(photo->bitmapData()->width(), 3);
    // Alpha comes first in the value: FF for opaque, then full red with no green or blue.
    EXPECT_EQ(photo->bitmapData()->getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_TRUE(photo->smoothing());
    EXPECT_DOUBLE_EQ(photo->x(), 5);

    // The jump must build the target frame at once, as the title is looked up without running a
    // frame.
    main->gotoAndStop("MIDDLE");
    auto title = as<TextField>(main->getChildByName("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_TRUE(title->wordWrap());
    const TextFormat& f = title->defaultTextFormat();
    EXPECT_EQ(f.font, "Fixture Sans");
    EXPECT_EQ(f.size, 18);
    EXPECT_EQ(f.color, 0x112233u);
    EXPECT_EQ(f.bold, true);
    EXPECT_EQ(f.align, "center");

    const MovieFont font{"Fixture Sans", "DejaVu Sans"};
    // The loader lists exactly the fonts of its own movie, while the runtime's list is shared and
    // need only contain this one.
    EXPECT_EQ(loader->fonts(), std::vector<MovieFont>{font});
    auto all = rt.services().movieFonts().all();
    EXPECT_NE(std::find(all.begin(), all.end(), font), all.end());
}

TEST_F(MovieLoaderTest, FailuresSendIoErrorNamingTheFileAndRegisterNothing) {
    struct Case {
        const char* path;
        // Each fragment must occur somewhere in the error. Errors found while parsing carry file
        // and line, the others the quoted path as it was asked for.
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        {"malformed.movie", {"malformed.movie:7:", "malformed XML"}},
        {"badimage.movie", {"badimage.movie:6:", "images/broken.png"}},
        {"missing.movie", {"\"missing.movie\"", "no such file"}},
        {"../outside.movie", {"\"../outside.movie\""}},
        {"/etc/passwd", {"\"/etc/passwd\"", "outside the content root"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.path);
        // A new loader and log for each case keep one failure's events out of the next count.
        auto l = std::make_shared<MovieLoader>(rt);
        LoadLog log(*l);
        l->load(tc.path);
        rt.drainCompletions();
        // Exactly one event, so a failed load sends no init, progress or complete besides the
        // error. It is asserted because the error text is read next.
        ASSERT_EQ(log.events.size(), 1u) << ::testing::PrintToString(log.events);
        for (const auto& f : tc.fragments) EXPECT_NE(log.error().find(f), std::string::npos) << log.error();
        EXPECT_FALSE(l->content());
        EXPECT_EQ(l->numChildren(), 0);
    }
    // A failed movie must leave no class behind, since registered classes can be placed by other
    // movies and the first definition wins.
    EXPECT_FALSE(rt.classes().has("malformed.Early"));
    EXPECT_FALSE(rt.classes().has("badimage.Early"));
}

TEST_F(MovieLoaderTest, TheFirstDefinitionOfAClassWinsAndOtherMoviesMayPlaceIt) {
    // Placing a class that no movie has defined yet is bad data.
    auto early = std::make_shared<MovieLoader>(rt);
    LoadLog earlyLog(*early);
    early->load("second.movie");
    rt.drainCompletions();
    EXPECT_NE(earlyLog.error().find("second.movie:9: unknown symbol \"Lent\""), std::string::npos) << earlyLog.error();
    // If the failed load had registered this name, first.movie would no longer be the first to
    // define it and the width check below would see the wrong shape.
    EXPECT_FALSE(rt.classes().has("Shared"));

    auto first = std::make_shared<MovieLoader>(rt), second = std::make_shared<MovieLoader>(rt);
    first->load("first.movie");
    // Drained before the second movie is requested, so that first.movie's classes are registered
    // when second.movie looks up the one it borrows.
    rt.drainCompletions();
    second->load("second.movie");
    rt.drainCompletions();
    ASSERT_TRUE(second->content());
    auto shared = rt.classes().createAs<Shape>("Shared");
    ASSERT_TRUE(shared);
    EXPECT_DOUBLE_EQ(shared->width(), 10) << "the earlier movie's symbol stays";

    // The second movie still uses its own symbol, and the borrowed one.
    auto root = as<DisplayObjectContainer>(second->content());
    ASSERT_TRUE(root);
    EXPECT_FALSE(as<MovieClip>(root)) << "a root without frames is a plain container";
    auto own = root->getChildByName("own");
    auto borrowed = root->getChildByName("borrowed");
    ASSERT_TRUE(own && borrowed);
    // The movie's own symbol is 20 wide while the registry's Shared is 10, so a lookup that mixed
    // up the two would show here.
    EXPECT_DOUBLE_EQ(own->width(), 20);
    EXPECT_DOUBLE_EQ(borrowed->width(), 8);
    EXPECT_DOUBLE_EQ(borrowed->x(), 50);
}

TEST_F(MovieLoaderTest, UnloadAndStopStopsEveryClipSilencesAndRemovesTheContent) {
    LoadLog log(*loader);
    loader->load("valid.movie");
    rt.drainCompletions();
    rt.stage()->addChild(loader);
    rt.runFrames(2);
    // Kept in a local pointer so that the tree can still be examined after the loader lets go of
    // it.
    auto content = loader->content();
    std::vector<MovieClipPtr> clips;
    // The clips are collected before the unload, because they cannot be reached through the loader
    // afterwards. At least three are needed for the test to cover nested clips and not just the
    // root.
    walkTree(content, [&](const DisplayObjectPtr& o) {
        if (auto c = as<MovieClip>(o)) clips.push_back(c);
    });
    ASSERT_GE(clips.size(), 3u);

    loader->unloadAndStop();
    for (const auto& c : clips) EXPECT_FALSE(c->isPlaying()) << c->name();
    // The content is muted as well as detached, so a holder of the pointer gets a silent tree.
    EXPECT_EQ(content->soundTransform().volume, 0);
    EXPECT_FALSE(loader->content());
    EXPECT_EQ(loader->numChildren(), 0);
    EXPECT_FALSE(content->parent());
    EXPECT_EQ(log.events.back(), "unload");
}

TEST_F(MovieLoaderTest, ACancelledLoadDeliversNothing) {
    struct Case {
        const char* name;
        // Takes the pointer by reference, so that a case can release the only owner and not merely
        // a copy.
        std::function<void(MovieLoaderPtr&)> cancel;
    };
    const Case cases[] = {
        {"unload before the load runs", [](MovieLoaderPtr& l) { l->unload(); }},
        {"the loader dropped", [](MovieLoaderPtr& l) { l.reset(); }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto l = std::make_shared<MovieLoader>(rt);
        std::vector<std::string> events;
        // The listeners capture only the event list. Capturing the shared pointer would make the
        // loader own itself, and resetting l would not destroy it.
        for (const char* type : {Event::INIT, Event::COMPLETE, ErrorEvent::IO_ERROR, Event::UNLOAD})
            l->on(type, [&events](Event& e) { events.push_back(e.type()); });
        l->load("first.movie");
        tc.cancel(l);
        // Draining after the cancel gives the queued load its chance to run, which is when a stale
        // delivery would show.
        rt.drainCompletions();
        EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
        // In the second case l is null by now, so there is no content to ask for.
        if (l) {
            EXPECT_FALSE(l->content());
        }
    }
    // first.movie exports this class, so its absence shows that neither cancelled load got as far
    // as registering.
    EXPECT_FALSE(rt.classes().has("Shared"));

    // Unloaded between init and complete: complete never comes.
    LoadLog log(*loader);
    // Unloading from inside the init handler changes the loader while it is still delivering
    // events, so it has to notice this before sending the next one.
    loader->on(Event::INIT, [&](Event&) { loader->unload(); });
    loader->load("first.movie");
    rt.drainCompletions();
    // The progress event that would follow init is missing too.
    EXPECT_EQ(log.events, (std::vector<std::string>{"init", "unload"}));
}

TEST_F(MovieLoaderTest, ANewLoadReplacesTheContent) {
    LoadLog log(*loader);
    loader->load("first.movie");
    // Requested before the first load has run, so both are pending when the completions are
    // drained and only the later one may deliver.
    loader->load("valid.movie");
    rt.drainCompletions();
    EXPECT_EQ(log.events.front(), "init");
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "complete"), 1);
    EXPECT_EQ(loader->url(), "valid.movie");
    EXPECT_TRUE(mainOf(*loader));
    EXPECT_FALSE(rt.classes().has("Shared")) << "the replaced load never ran";
}

} // namespace

// A movie is read through the capped reader: a valid movie padded with NULs
// to a gigabyte used to be read whole and played. Within the bound, the NULs
// after the root element are refused.
TEST(MovieLoaderBounds, AnOversizedOrNulPaddedMovieIsRefusedNamingIt) {
    testsupport::ScratchDir root;
    TestRuntime rt{{root.path().string(), 800, 600, 24}};
    const std::string movie = "<movie><root frames=\"1\"/></movie>\n";
    struct Case {
        // 1 << 30 is 1,073,741,824 bytes, above the limit of 8,388,608 (8 x 1024 x 1024), so that
        // file is refused by size. 100,000 bytes pass the limit and the parser has to find the
        // NULs.
        std::uintmax_t size;
        std::string error;
    } cases[] = {
        {std::uintmax_t(1) << 30, "cannot read \"padded.movie\": the file is 1073741824 bytes, more than 8388608"},
        {100000, "padded.movie:2: malformed XML: a NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        testsupport::writeNulPadded(root.path() / "padded.movie", movie, c.size);
        auto l = std::make_shared<MovieLoader>(rt);
        LoadLog log(*l);
        l->load("padded.movie");
        rt.drainCompletions();
        // Comparing the whole log also fixes the message word for word and rules out any other
        // event.
        EXPECT_EQ(log.events, std::vector<std::string>{"ioError " + c.error});
        EXPECT_FALSE(l->content());
    }
}

namespace {

// A root that names a class is an instance of it, holding what the root
// places; a class not defined, or one that makes no container, is refused.
TEST(MovieLoaderRootClass, TheRootIsAnInstanceOfTheClassItNames) {
    testsupport::ScratchDir dir;
    const char* body = R"(<movie version="1"><library><clip id="Main" frames="2"/></library>
<root class="%s"><rect x="0" y="0" width="5" height="5" fill="#000000"/><place name="main" symbol="Main"/></root></movie>)";
    // The body serves as a printf format, so a literal percent sign in it would have to be
    // doubled. Text beyond 511 characters would be cut off and leave broken XML.
    auto write = [&](const std::string& name, const std::string& cls) {
        char text[512];
        std::snprintf(text, sizeof text, body, cls.c_str());
        testsupport::writeBytes(dir.path() / name, text);
    };
    write("capsule.movie", "CodeRoot");
    write("unknown.movie", "NoSuchClass");
    write("shape.movie", "CodeShape");
    testsupport::writeBytes(dir.path() / "both.movie",
                           R"(<movie version="1"><root class="CodeRoot" frames="1"/></movie>)");
    TestRuntime rt{{dir.path().string(), 800, 600, 24}};
    // A type of its own, so the cast after the load succeeds only if the registered factory made
    // the root. A plain Sprite would not pass.
    struct CodeRoot : Sprite {};
    rt.classes().define("CodeRoot", [] { return std::make_shared<CodeRoot>(); });
    rt.classes().define("CodeShape", [] { return std::make_shared<Shape>(); });

    auto loader = std::make_shared<MovieLoader>(rt);
    LoadLog log(*loader);
    loader->load("capsule.movie");
    rt.drainCompletions();
    auto root = std::dynamic_pointer_cast<CodeRoot>(loader->content());
    ASSERT_TRUE(root) << ::testing::PrintToString(log.events);
    // One child only: the rect is drawn into the root's own graphics, checked below, and does not
    // become a child.
    ASSERT_EQ(root->numChildren(), 1);
    EXPECT_TRUE(as<MovieClip>(root->getChildByName("main")));
    EXPECT_FALSE(root->graphics().commands().empty());

    // NoSuchClass is not found at all, whereas CodeShape is found and makes an object that cannot
    // hold children. The latter error names the file but no line.
    const std::pair<const char*, const char*> refused[] = {
        {"unknown.movie", "unknown.movie:2: <root> class \"NoSuchClass\" is neither"},
        {"shape.movie", "shape.movie: the root's class \"CodeShape\" does not make a display container"},
        {"both.movie", "both.movie:1: <root> takes frames or a class, not both"},
    };
    for (const auto& [file, message] : refused) {
        SCOPED_TRACE(file);
        auto l = std::make_shared<MovieLoader>(rt);
        LoadLog failed(*l);
        l->load(file);
        rt.drainCompletions();
        EXPECT_NE(failed.error().find(message), std::string::npos) << failed.error();
        EXPECT_FALSE(l->content());
    }
}

} // namespace

namespace {

TEST_F(MovieLoaderTest, AQueryGoesToTheMovieAsItsParametersNotToTheFileLayer) {
    LoadLog log(*loader);
    // The part after the question mark must be split off before the file is opened, and %2F
    // decoded to a slash in the value.
    loader->load("valid.movie?lc=ID-1&mode=x%2Fy");
    rt.drainCompletions();
    ASSERT_TRUE(loader->content()) << ::testing::PrintToString(log.events);
    EXPECT_EQ(loader->url(), "valid.movie");
    // The fallback turns a missing parameter into a plain mismatch instead of reading an empty
    // optional.
    EXPECT_EQ(loader->parameter("lc").value_or("?"), "ID-1");
    EXPECT_EQ(loader->parameter("mode").value_or("?"), "x/y");

    auto refused = std::make_shared<MovieLoader>(rt);
    LoadLog failed(*refused);
    // A query of over 3000 characters is refused although the file before it exists, so the error
    // must speak of the query and not of a missing file.
    refused->load("valid.movie?k=" + std::string(3000, 'x'));
    rt.drainCompletions();
    EXPECT_NE(failed.error().find("query"), std::string::npos) << failed.error();
    EXPECT_FALSE(refused->content());
}

} // namespace
