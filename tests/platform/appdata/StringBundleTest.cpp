/*
 * Loads bundles of localised texts and whole numbers, reads them by key, and checks that malformed
 * ones are refused. Samples with known contents or faults come from the fixtures folder, and the
 * last test reads the app's own bundle. A missing key gives an empty result, whereas a number read
 * from a text, or a bad file, throws.
 */
#include "platform/appdata/StringBundle.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const ContentFiles kFiles(std::string(FIXTURES_DIR) + "/appdata");

// Gives the message of a refused load, or an empty string if the bundle loads, in which case the
// searches for a fragment fail.
std::string loadError(const std::string& bundle) {
    try {
        StringBundle::load(kFiles, bundle, "en_US");
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST(StringBundle, TextsAndWholeNumbersByKey) {
    StringBundle b = StringBundle::load(kFiles, "good", "en_US");
    // The placeholder comes back as written: reading a text does not fill it in.
    EXPECT_EQ(b.getString("greeting"), "Hello ${name}");
    EXPECT_EQ(b.getInt("days"), -2);
    // A whole number can also be read as text, but not the reverse: getInt on the greeting throws,
    // while on an absent key it returns an empty result.
    EXPECT_EQ(b.getString("days"), "-2");
    EXPECT_EQ(b.getString("absent"), std::nullopt);
    EXPECT_EQ(b.getInt("absent"), std::nullopt);
    EXPECT_THROW(b.getInt("greeting"), StringBundleError);
}

TEST(StringBundle, BadBundlesAreRefusedNamingTheFile) {
    // A fraction is refused rather than rounded, and the message gives file, line and attribute.
    EXPECT_NE(loadError("float").find("locale/en_US/float.xml:2: attribute value=\"2.5\" of <integer> is not a whole number"),
              std::string::npos);
    // A repeated key fails the whole bundle, so neither entry silently wins.
    EXPECT_NE(loadError("twice").find("twice.xml:3: the key \"a\" is given twice"), std::string::npos);
    EXPECT_NE(loadError("missing").find("locale/en_US/missing.xml"), std::string::npos);
    EXPECT_NE(loadError("../good").find("is not a string bundle name"), std::string::npos);
    EXPECT_NE(loadError("trailing").find("locale/en_US/trailing.xml:4: not well-formed XML: text after the root element"),
              std::string::npos)
        << loadError("trailing");
}

TEST(StringBundle, ACommentOrACDataSectionInsideATextKeepsTheWholeText) {
    StringBundle b = StringBundle::load(kFiles, "comment", "en_US");
    // The comment vanishes and the text on both sides of it is kept. In the next check the tags
    // inside the CDATA section stay as plain characters.
    EXPECT_EQ(b.getString("comment"), "Bonjour  les enfants");
    EXPECT_EQ(b.getString("cdata"), "Un <b>vrai</b> texte");
}

TEST(StringBundle, TheAppBundleHoldsEveryKeyTheShellReads) {
    StringBundle recit = StringBundle::load(ContentFiles(CONTENT_DIR), "recit", "en_US");
    // This checks that each key is present, and an empty text would pass. The numbers have their
    // own loop below because getInt also proves that they are whole numbers.
    for (const char* key : {"app_id", "ratebox_title", "ratebox_prompt", "ratebox_rateNowLabel", "ratebox_declineLabel",
                            "ratebox_neverAgainLabel", "parental_gate_message", "keep_me_informed", "email_address",
                            "limited_connection_msg", "limited_connection", "ok", "email_invalid_msg", "email_invalid",
                            "email_confirmed", "inscription_complete", "email_error", "inscription_incomplete",
                            "page1_legal_iOS"})
        EXPECT_TRUE(recit.getString(key)) << key;
    for (const char* key : {"ratebox_minLaunchesTilPrompt", "ratebox_minEventsTilPrompt", "ratebox_minDaysTilPrompt",
                            "ratebox_coolDownDays"})
        EXPECT_TRUE(recit.getInt(key)) << key;
    // The placeholder has to be spelled exactly like this in the text, as nothing in the bundle
    // would reveal a different name.
    EXPECT_NE(recit.getString("parental_gate_message")->find("${duration}"), std::string::npos);
}
