#include "platform/linux/LogWords.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using linux::WithoutNames;

TEST(LogWords, WhatHoldsNoNameStaysAsItIs) {
    for (const char* const line :
         {"qt.qpa.xcb: QXcbConnection: XCB error: 3 (BadWindow), sequence: 1234",
          "[1234:1240:1122/153000.123456:ERROR:gl_utils.cc(402)] context lost",
          "default: libgst.so.0 version 1.22.0",
          "GStreamer-CRITICAL **: 15:30:00.123: gst_element_set_state: assertion 'GST_IS_ELEMENT' failed",
          "ratio 16/9, 4.5ms, e.g. this"})
        EXPECT_EQ(WithoutNames(line), line);
}

TEST(LogWords, FromTheFirstNameOnTheLineGoes) {
    constexpr std::array<std::array<const char*, 2>, 16> kCases{{
        {"could not load https://user:secret@bank.example/x?y then", "could not load [...]"},
        {"no host bank.example found", "no host [...]"},
        {"no host bank.example: refused", "no host [...]"},
        {"www.bank-example is slow", "[...]"},
        {"open file:///home/ann/My Song.mp3 failed", "open [...]"},
        {"cannot open \"/home/ann/Music/My Song.mp3\"", "cannot open [...]"},
        {"cannot open 'My Song.mp3' at once", "cannot open [...]"},
        {"no such file: /home/ann/a b", "no such file: [...]"},
        {"no such file: ~/a", "no such file: [...]"},
        {"no such file: C:\\Music\\a.mp3", "no such file: [...]"},
        {"name=/home/ann", "name=[...]"},
        {"mail from ann@bank.example", "mail from [...]"},
        {"connect to 192.168.0.17:80", "connect to [...]"},
        {"connect to [2001:db8:0:1::7]:80", "connect to [[...]"},
        {"page data:text/html,secret", "page [...]"},
        {"HTTPS://BANK.EXAMPLE/", "[...]"},
    }};
    for (const auto& [line, kept] : kCases)
        EXPECT_EQ(WithoutNames(line), kept) << line;
}

TEST(LogWords, OfAPlaceInCodeTheLibraryStays) {
    EXPECT_EQ(WithoutNames("/home/ann/build/brindlepost-media(+0x1a2b)[0x55d0c0ffee]"),
              "brindlepost-media(+0x1a2b)[0x55d0c0ffee]");
}

TEST(LogWords, ALineStaysALineAndIsNotLongerThanItNeeds) {
    EXPECT_EQ(WithoutNames("a\tb\x1b[1m\rc"), "a b [1m c");
    EXPECT_EQ(WithoutNames(std::string(5000, 'x')).size(), 300U);
}

}  // namespace
