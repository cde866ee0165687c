/*
 * Checks the store that creates media from entries, finds them by id, loads them in turn and
 * destroys them. One group of tests feeds it entries and compares the class it creates for each
 * type. The other mostly puts small recording media straight into the store's list, so lookup,
 * removal and load order can be tested without files.
 */
#include "engine/errors/GameEngineError.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSon.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaVideo.h"
#include "platform/core/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <typeinfo>

using engine::Media;
using engine::MediasManager;
using platform::Record;
using platform::Value;

namespace {

struct KindCase {
    const char* type;
    const std::type_info* kind; // null: no kind
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << '"' << c.type << '"'; }

class MediaKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(MediaKinds, TheTypeChoosesTheKindExactly) {
    platform::Runtime rt;
    MediasManager store(rt);
    Record entry{{"id", "X"}, {"path", "x.file"}, {"type", GetParam().type}};
    if (!GetParam().kind) {
        EXPECT_THROW(store.addMedias(entry), engine::GameEngineError);
        // The refusal must come before anything is stored, so a bad entry leaves no half-made
        // medium behind.
        EXPECT_TRUE(store.medias().empty());
        return;
    }
    store.addMedias(entry);
    ASSERT_EQ(store.medias().size(), 1u);
    // Taken as a reference to the medium so that typeid below gives its dynamic class. The match
    // is exact, and a subclass of the expected kind would fail.
    const Media& m = *store.medias()[0];
    EXPECT_EQ(typeid(m), *GetParam().kind);
    EXPECT_EQ(m.id, "X");
    EXPECT_EQ(m.type, GetParam().type);
    EXPECT_TRUE(m.data.isAbsent());
}

INSTANTIATE_TEST_SUITE_P(Types, MediaKinds,
                         ::testing::Values(KindCase{"swf", &typeid(engine::MediaSwf)},
                                           KindCase{"mp3", &typeid(engine::MediaSon)},
                                           KindCase{"png", &typeid(engine::MediaImage)},
                                           KindCase{"jpg", &typeid(engine::MediaImage)},
                                           KindCase{"flv", &typeid(engine::MediaVideo)},
                                           KindCase{"SWF", nullptr}, KindCase{"", nullptr},
                                           KindCase{"gif", nullptr}));

// A medium that records being destroyed.
struct Probe : Media {
    int* destroyed;
    explicit Probe(int* d) : destroyed(d) {}
    void destroy() override { ++*destroyed; }
};

class Store : public ::testing::Test {
protected:
    platform::Runtime rt;
    MediasManager store{rt};
    int destroyed = 0;
    std::shared_ptr<Probe> add(const std::string& id) {
        auto m = std::make_shared<Probe>(&destroyed);
        m->id = id;
        // Pushed directly into the list, which bypasses addMedias and its choice of class by type.
        store.medias().push_back(m);
        return m;
    }
};

TEST_F(Store, LookupsTakeTheFirstMediumOfAnIdAndListsKeepTheOrderOfTheIds) {
    auto a = add("A");
    auto b1 = add("B");
    add("B");
    EXPECT_EQ(store.getMedias("B"), b1);
    EXPECT_EQ(store.getMedias("Z"), nullptr);
    // Asking for B, Z, A gives the first B and then A: the unknown id is left out rather than
    // returned as null, and the second B is not listed.
    auto found = store.getMedias(std::vector<std::string>{"B", "Z", "A"});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], b1);
    EXPECT_EQ(found[1], a);
}

TEST_F(Store, DestroyMediaRemovesEveryMediumOfTheId) {
    add("B");
    auto a = add("A");
    // The list is now B, A, B and, after the next line, B again. Two neighbours of the same id
    // catch a removal loop that skips the element after the one it erased.
    add("B");
    add("B");
    store.destroyMedia("Z");
    EXPECT_EQ(store.medias().size(), 4u);
    store.destroyMedia("B");
    EXPECT_EQ(destroyed, 3);
    ASSERT_EQ(store.medias().size(), 1u);
    EXPECT_EQ(store.medias()[0], a);
}

TEST_F(Store, DestroyEmptiesTheStoreWhichCanBeFilledAgain) {
    add("A");
    add("B");
    store.destroy();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(store.getMedias("A"), nullptr);
    store.addMedias(Value(platform::List{Value(Record{{"id", "C"}, {"type", "mp3"}, {"path", "c.mp3"}}),
                                         Value(Record{{"id", "D"}, {"type", "png"}, {"path", "d.png"}})}));
    ASSERT_EQ(store.medias().size(), 2u);
    EXPECT_EQ(store.medias()[1]->id, "D");
}

TEST_F(Store, InitMediasLoadsOneAfterTheOtherAndAnEmptyListCallsBackAtOnce) {
    int calls = 0;
    store.initMedias({}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    // Media that call back at once, recording the order of their loads.
    struct Instant : Media {
        std::vector<std::string>* order;
        void init(engine::MediaCallback cb) override {
            order->push_back(id);
            // Calls back from inside init, so the store has to cope with being asked for the next
            // medium before this call has returned.
            if (cb) cb();
        }
    };
    std::vector<std::string> order;
    for (const char* id : {"A", "B"}) {
        auto m = std::make_shared<Instant>();
        m->id = id;
        m->order = &order;
        store.medias().push_back(m);
    }
    // The ids are asked for in the opposite order to the list, which shows that the order of the
    // request counts. The final callback comes once for the whole list, taking calls from 1 to 2.
    store.initMedias({"B", "A"}, [&] { ++calls; });
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(calls, 2);
}

} // namespace
