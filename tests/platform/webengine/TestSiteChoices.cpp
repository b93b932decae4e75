#include "platform/webengine/SiteChoices.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace {

using webengine::Ability;
using webengine::SiteChoices;
using webengine::Verdict;

const QString kSite = QStringLiteral("https://owl.example");
const QString kHost = QStringLiteral("owl.example");

class SiteChoicesTest : public testing::Test {
protected:
    QString Folder() const { return folder_.path(); }
    QString Path() const { return folder_.filePath(QStringLiteral("choices.json")); }
    QByteArray Text() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Write(const QByteArray& text) const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private:
    QTemporaryDir folder_;
};

TEST_F(SiteChoicesTest, WhatWasChosenIsThereAgain) {
    {
        SiteChoices choices(Folder());
        choices.SetGeneral({.zoom = 1.25,
                            .search_engine = QStringLiteral("other"),
                            .https_first = false,
                            .keep_site_data = false,
                            .keep_cache = false,
                            .spell_check = false,
                            .notifications = false});
        choices.SetZoom(kHost, 1.5);
        choices.SetVerdict(kSite, Ability::Camera, Verdict::Deny);
        choices.SetVerdict(kSite, Ability::Place, Verdict::Allow);
    }

    const SiteChoices again(Folder());

    EXPECT_DOUBLE_EQ(again.General().zoom, 1.25);
    EXPECT_EQ(again.General().search_engine, QStringLiteral("other"));
    EXPECT_FALSE(again.General().https_first);
    EXPECT_FALSE(again.General().keep_site_data);
    EXPECT_FALSE(again.General().keep_cache);
    EXPECT_FALSE(again.General().spell_check);
    EXPECT_FALSE(again.General().notifications);
    EXPECT_DOUBLE_EQ(again.ZoomOf(kHost), 1.5);
    EXPECT_EQ(again.VerdictOn(kSite, Ability::Camera), Verdict::Deny);
    EXPECT_EQ(again.VerdictOn(kSite, Ability::Place), Verdict::Allow);
    EXPECT_EQ(again.VerdictOn(kSite, Ability::Microphone), Verdict::Ask);
    EXPECT_EQ(again.Trouble(), QString());
}

TEST_F(SiteChoicesTest, TheFileIsForItsUserAlone) {
    SiteChoices choices(Folder());
    choices.SetZoom(kHost, 1.5);

    ASSERT_TRUE(choices.Flush());

    EXPECT_EQ(QFileInfo(Path()).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(SiteChoicesTest, WithoutAFolderNothingIsWritten) {
    SiteChoices choices;
    choices.SetZoom(kHost, 1.5);

    EXPECT_TRUE(choices.Flush());

    EXPECT_DOUBLE_EQ(choices.ZoomOf(kHost), 1.5);
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(SiteChoicesTest, ADamagedFileIsSetAside) {
    const QByteArray damaged[] = {"", "{\"zoom\": 1.5", "[1, 2]", QByteArray("\xff\xfe\x00\x01", 4),
                                  QByteArray((1 << 20) + 1, ' ')};
    for (const QByteArray& text : damaged) {
        Write(text);

        const SiteChoices choices(Folder());

        EXPECT_DOUBLE_EQ(choices.General().zoom, 1.0);
        EXPECT_TRUE(choices.Trouble().contains(QStringLiteral("set aside"))) << text.left(20).toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path()));
        QFile aside(Path() + QStringLiteral(".damaged"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), text);
    }
}

TEST_F(SiteChoicesTest, RowsWithoutASenseAreSkipped) {
    Write(R"({"zoom": "wide", "https_first": 7, "zooms": [1, {"host": ""}, {"host": "a", "zoom": -1},
              {"host": "b", "zoom": 900}], "permissions": [{"origin": "https://a", "ability": "teeth",
              "allowed": true}, {"origin": "https://a", "ability": "place", "allowed": "yes"}, null]})");

    const SiteChoices choices(Folder());

    EXPECT_DOUBLE_EQ(choices.General().zoom, 1.0);
    EXPECT_TRUE(choices.General().https_first);
    ASSERT_EQ(choices.Zooms().size(), 1u);
    EXPECT_DOUBLE_EQ(choices.ZoomOf(QStringLiteral("b")), webengine::kMostZoom);
    EXPECT_TRUE(choices.Permissions().empty());
}

TEST_F(SiteChoicesTest, KeysOfALaterVersionStay) {
    Write(R"({"teeth": {"white": true}})");
    SiteChoices choices(Folder());
    choices.SetZoom(kHost, 1.5);

    choices.Flush();

    const QJsonObject file = QJsonDocument::fromJson(Text()).object();
    EXPECT_TRUE(file.value(QLatin1String("teeth"))[QLatin1String("white")].toBool());
    EXPECT_TRUE(file.contains(QLatin1String("zooms")));
}

TEST_F(SiteChoicesTest, AZoomIsBoundedAndTheDefaultForgetsIt) {
    SiteChoices choices;
    choices.SetZoom(kHost, 100);
    EXPECT_DOUBLE_EQ(choices.ZoomOf(kHost), webengine::kMostZoom);
    choices.SetZoom(kHost, 0);
    EXPECT_DOUBLE_EQ(choices.ZoomOf(kHost), webengine::kLeastZoom);
    choices.SetZoom(kHost, std::nan(""));
    EXPECT_DOUBLE_EQ(choices.ZoomOf(kHost), webengine::kLeastZoom);
    choices.SetZoom(QString(), 2);

    choices.SetZoom(kHost, 1.0);

    EXPECT_TRUE(choices.Zooms().empty());
}

TEST_F(SiteChoicesTest, TheOldestSitesMakeRoom) {
    SiteChoices choices;
    for (std::size_t site = 0; site <= webengine::kMostSites; ++site) {
        const QString name = QStringLiteral("site%1.example").arg(site);
        choices.SetZoom(name, 2);
        choices.SetVerdict(name, Ability::Place, Verdict::Allow);
    }
    choices.SetZoom(QString(400, QLatin1Char('a')), 2);
    choices.SetVerdict(QString(400, QLatin1Char('a')), Ability::Place, Verdict::Allow);

    EXPECT_EQ(choices.Zooms().size(), webengine::kMostSites);
    EXPECT_EQ(choices.Permissions().size(), webengine::kMostSites);
    EXPECT_DOUBLE_EQ(choices.ZoomOf(QStringLiteral("site0.example")), 1.0);
    EXPECT_EQ(choices.VerdictOn(QStringLiteral("site1.example"), Ability::Place), Verdict::Allow);
}

TEST_F(SiteChoicesTest, AnAnswerCanBeTakenBack) {
    SiteChoices choices;
    choices.SetVerdict(kSite, Ability::Camera, Verdict::Allow);
    choices.SetVerdict(kSite, Ability::Camera, Verdict::Deny);
    EXPECT_EQ(choices.Permissions().size(), 1u);

    choices.SetVerdict(kSite, Ability::Camera, Verdict::Ask);

    EXPECT_TRUE(choices.Permissions().empty());
}

TEST_F(SiteChoicesTest, AUserWithoutAHistoryKeepsNoSites) {
    {
        SiteChoices choices(Folder());
        choices.SetZoom(kHost, 1.5);
        choices.SetVerdict(kSite, Ability::Camera, Verdict::Allow);
    }
    {
        SiteChoices choices(Folder(), false);
        EXPECT_TRUE(choices.Zooms().empty());
        EXPECT_FALSE(Text().contains("owl"));
        choices.SetZoom(kHost, 2);
        choices.SetGeneral({.zoom = 1.25});
    }

    const SiteChoices again(Folder());

    EXPECT_FALSE(Text().contains("owl"));
    EXPECT_DOUBLE_EQ(again.General().zoom, 1.25);
    EXPECT_TRUE(again.Zooms().empty());
}

TEST_F(SiteChoicesTest, TheNextUserHasTheirOwn) {
    QTemporaryDir other;
    SiteChoices choices(Folder());
    choices.SetZoom(kHost, 1.5);

    choices.Open(other.path());

    EXPECT_TRUE(choices.Zooms().empty());
    EXPECT_TRUE(Text().contains("owl"));
}

TEST_F(SiteChoicesTest, AFolderThatCannotBeWrittenCostsNothingElse) {
    SiteChoices choices(Folder() + QStringLiteral("/is/not/there"));
    choices.SetZoom(kHost, 1.5);

    EXPECT_FALSE(choices.Flush());

    EXPECT_TRUE(choices.Trouble().contains(QStringLiteral("could not be kept")));
    EXPECT_DOUBLE_EQ(choices.ZoomOf(kHost), 1.5);
}

TEST_F(SiteChoicesTest, AChangeIsToldAsLongAsTheContextLives) {
    SiteChoices choices;
    int told = 0;
    auto context = std::make_unique<QObject>();
    choices.WhenChanged(context.get(), [&told] { ++told; });
    choices.SetZoom(kHost, 1.5);
    choices.SetZoom(kHost, 1.5);
    EXPECT_EQ(told, 1);
    choices.Open(QString());
    EXPECT_EQ(told, 2);

    context.reset();
    choices.SetZoom(kHost, 2);

    EXPECT_EQ(told, 2);
}

TEST(SiteNames, AnOriginIsSchemeHostAndPort) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://Owl.Example/a/b?c#d", "https://owl.example"},
        {"https://owl.example:443/", "https://owl.example"},
        {"http://owl.example:443/", "http://owl.example:443"},
        {"https://name:word@owl.example:8443/", "https://owl.example:8443"},
        {"https://\xC3\xA4.example/", "https://xn--4ca.example"},
        {"http://[::1]:80/", "http://[::1]"},
        {"data:text/html,x", ""},
        {"file:///etc/passwd", ""},
    };
    for (const auto& [address, origin] : cases)
        EXPECT_EQ(webengine::OriginOf(QUrl(QString::fromUtf8(address))).toStdString(), origin) << address;
}

TEST(SiteNames, OnlyEncryptedSitesAndThisComputerMayAsk) {
    for (const char* yes : {"https://owl.example", "http://localhost:8080", "http://a.localhost",
                            "http://127.0.0.1:1", "http://[::1]/"})
        EXPECT_TRUE(webengine::MayAskForAbilities(QUrl(QString::fromUtf8(yes)))) << yes;
    for (const char* no : {"http://owl.example", "http://localhost.example", "http://127.0.0.1.example",
                           "file:///a.html", "data:text/html,x", "about:blank", "brindlepost://settings", ""})
        EXPECT_FALSE(webengine::MayAskForAbilities(QUrl(QString::fromUtf8(no)))) << no;
}

}  // namespace
