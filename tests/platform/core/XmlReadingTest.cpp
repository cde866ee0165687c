/*
 * Checks strict reading of XML into a pugixml document, where anything but blanks, comments,
 * declarations and processing instructions around the single root is a problem. parseWholeXml
 * fills the caller's document and returns an optional problem with a message and an offset;
 * elementText then reads from the parsed tree.
 */
#include "platform/core/runtime/XmlReading.h"

#include <gtest/gtest.h>

using platform::elementText;
using platform::parseWholeXml;

TEST(XmlReading, AWholeDocumentIsOneRootWithNothingButCommentsAndBlanksAround) {
    struct Case {
        // A std::string and not a char pointer, because some cases contain NUL bytes. Those are
        // built with an explicit length, as a bare literal would end at the first NUL.
        std::string text;
        const char* problem; // null: accepted
        // A negative offset means the case does not check it; 0 is a real expectation, as for text
        // before the root.
        std::ptrdiff_t offset = -1;
    };
    const Case cases[] = {
        {"<a/>", nullptr},
        {"<?xml version=\"1.0\"?>\n<!-- before -->\n<!DOCTYPE a>\n<a>x</a>\n<!-- after -->\n<?pi x?>\n \t\r\n", nullptr},
        {"\xEF\xBB\xBF<a/>", nullptr},
        {"<a/>junk", "text after the root element", 4},
        {"<a/>\n  junk\n", "text after the root element", 7},
        {"junk<a/>", "text before the root element", 0},
        {"<a/><b/>", "a second root element <b>", 4},
        {"<a/><![CDATA[x]]>", "text after the root element"},
        {"<a/>&amp;", "text after the root element", 4},
        {std::string("<a/>\0", 5), "a NUL byte", 4},
        {std::string("<a/>\0\0\0<b>zz", 12), "a NUL byte", 4},
        {std::string("<a>x\0y</a>", 10), "a NUL byte", 4},
        {"", "no root element", 0},
        {"  <!-- only a comment -->  ", "no root element"},
        {"<a>", "Start-end tags mismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        pugi::xml_document doc;
        auto problem = parseWholeXml(doc, c.text);
        if (!c.problem) {
            EXPECT_FALSE(problem) << (problem ? problem->what : "");
            EXPECT_STREQ(doc.document_element().name(), "a");
            continue;
        }
        // Fatal on purpose: the lines below dereference the problem.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->what, c.problem);
        if (c.offset >= 0) {
            EXPECT_EQ(problem->offset, c.offset);
        }
    }
}

TEST(XmlReading, AnElementsTextIsAllOfItsTextAndCDataJoined) {
    pugi::xml_document doc;
    ASSERT_FALSE(parseWholeXml(doc, "<r><t>Bonjour <!-- note --> les <![CDATA[<b>]]> enfants<?pi?>.</t>"
                                    "<e/><n>x<i>inner</i>y</n></r>"));
    // Nothing is trimmed or collapsed: the blanks before and after the comment both stay, which
    // gives two spaces. The <b> comes from CDATA and so is text, not an element.
    EXPECT_EQ(elementText(doc.child("r").child("t")), "Bonjour  les <b> enfants.");
    EXPECT_EQ(elementText(doc.child("r").child("e")), "");
    EXPECT_EQ(elementText(doc.child("r").child("n")), "xy") << "the text of child elements is theirs";
}
