#include "platform/webengine/ShownText.h"

#include <gtest/gtest.h>

namespace {

std::string Visible(const char16_t* text) {
    return webengine::VisibleText(QString::fromUtf16(text)).toStdString();
}

TEST(ShownText, WhatIsNotSeenIsWrittenAsItsNumber) {
    EXPECT_EQ(Visible(u"a\u202Eb"), "a‹202E›b");
    EXPECT_EQ(Visible(u"a\u200Bb\u0007"), "a‹200B›b‹0007›");
}

TEST(ShownText, LineEndsAndWideBlanksAreBlanks) {
    EXPECT_EQ(Visible(u"a\nb\tc\u3000d"), "a b c d");
}

TEST(ShownText, OrdinaryLettersOfAnyScriptStay) {
    EXPECT_EQ(Visible(u"Grüße שלום 😀"), "Grüße שלום 😀");
}

TEST(ShownText, ALongTextLosesItsMiddle) {
    const QString cut = webengine::CutInTheMiddle(QString(40, QLatin1Char('a')) + QStringLiteral("end"), 10);

    EXPECT_EQ(cut.size(), 10);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("aaaaaa")));
    EXPECT_TRUE(cut.endsWith(QStringLiteral("end")));
    EXPECT_EQ(webengine::CutInTheMiddle(QStringLiteral("short"), 5), QStringLiteral("short"));
}

TEST(ShownText, AnAddressIsShownWithoutNameAndPassword) {
    EXPECT_EQ(
        webengine::ShownAddress(QUrl(QStringLiteral("https://ann:owl@one.example/a%20b"))).toStdString(),
        "https://one.example/a b");
}

TEST(ShownText, AnAddressCannotTurnItsLettersAround) {
    const QString shown =
        webengine::ShownAddress(QUrl(QStringLiteral("https://one.example/%E2%80%AEgpj.exe")));

    EXPECT_FALSE(shown.contains(QChar(0x202E)));
}

}  // namespace
