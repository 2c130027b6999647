/*
 * Starts the services server and fetches from it over HTTP, checking the documents and pictures it
 * serves and the failures it can play. fetch() joins a server's base URL and a path and polls the
 * client until the request ends; the tests then parse the text with the game's own classes or read
 * the decoded picture. Faults are chosen in two ways: by a prefix in the requested path, or by an
 * option that holds for a whole server.
 */
#include "servicesserver/ServicesServer.h"
#include "consent/Country.h"
#include "platform/log/Log.h"
#include "platform/web/WebClient.h"
#include "remote/MRM_JsonDataClass.h"
#include "remote/MirroredValues.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace services {
namespace {

using eng::WebResult;

ServicesServerOptions answering(const char* country, int faultStatus = 0) {
    ServicesServerOptions options;
    options.country = country;
    options.fault.status = faultStatus;
    return options;
}

class ServicesServerTest : public ::testing::Test {
  protected:
    // Short enough that a reply delayed by 600 ms fails, long enough for one delayed by 10 ms to
    // succeed.
    ServicesServerTest() { client.limits().totalTimeoutMs = 200; }

    // Polls on the test's own thread, pausing 1 ms between rounds. A request still open after 5 s
    // is returned as it is, so the caller's check reports it and the test doesn't hang.
    std::unique_ptr<eng::WebRequest> fetch(const ServicesServer& on, const std::string& path,
                                           eng::WebContent content = eng::WebContent::Text) {
        auto request = client.get(on.baseUrl() + path, content);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request;
    }

    // Declared before the client, so the client is destroyed first, while the server still exists.
    ServicesServer server{answering("DE")};
    eng::WebClient client;
};

TEST_F(ServicesServerTest, SampleDocumentsCarryEveryMemberForEveryRegion) {
    ASSERT_TRUE(server.running()) << server.error();
    eng::LogCapture log;
    const auto settings =
        game::MRM_JsonDataClass::FromJson(fetch(server, "/remote/settings.json")->text());
    const auto local =
        game::MRM_JsonDataClass::FromJson(fetch(server, "/remote/localpromo.json")->text());
    const auto random =
        game::MRM_JsonDataClass::FromJson(fetch(server, "/remote/randompromo.json")->text());
    ASSERT_TRUE(settings && local && random);
    // The message is evaluated only when the check fails, so front() is reached only if there is a
    // line to show.
    EXPECT_TRUE(log.lines().empty()) << "no member of a wrong type: " << log.lines().front();

    std::ifstream file(ServicesServer::sampleDocuments() / "settings.json");
    const nlohmann::json raw = nlohmann::json::parse(file);
    for (const char* region : {"US", "TR", "OTHER"}) {
        const nlohmann::json& values = raw.at(region);
        // The exact size catches surplus members, which the key checks below would miss; a member
        // added to the documents means a new number here.
        EXPECT_EQ(values.size(), 31u) << region;
        for (const auto& entry : game::MirroredValues::booleans) {
            EXPECT_TRUE(values.contains(entry.key)) << region << " " << entry.key;
        }
        for (const auto& entry : game::MirroredValues::texts) {
            EXPECT_TRUE(values.contains(entry.key)) << region << " " << entry.key;
        }
        for (const auto& entry : game::MirroredValues::integers) {
            EXPECT_TRUE(values.contains(entry.key)) << region << " " << entry.key;
        }
        EXPECT_TRUE(values.at("DONTCHANCE").get<bool>()) << region;
    }
    for (const game::PromoRegion region :
         {game::PromoRegion::TR, game::PromoRegion::USA, game::PromoRegion::OTHER}) {
        const game::MRM_LocalPromo& slots = local->localPromo(region);
        EXPECT_EQ(slots.AdsOneImage, server.baseUrl() + "/promo/one.png") << "{base} is replaced";
        EXPECT_FALSE(slots.AdsBannerURL.empty());
        EXPECT_GE(random->randomPromo(region).size(), 4u) << "enough entries for four buttons";
    }
    const auto picture = fetch(server, "/promo/one.png", eng::WebContent::Image);
    ASSERT_EQ(picture->result(), WebResult::Success) << picture->error();
    EXPECT_EQ(picture->picture().width, 128);
}

// The house ads' list names our three level cards, each a 640 x 360 picture with a page.
TEST_F(ServicesServerTest, HouseAdCardsListPicturesThatDecodeAndPagesThatAnswer) {
    ASSERT_TRUE(server.running()) << server.error();
    std::istringstream lines(fetch(server, "/ads/cards.txt")->text());
    std::string picture;
    std::string link;
    int cards = 0;
    // Reads whitespace-separated pairs; a picture without a link ends the loop uncounted, and the
    // total after the loop catches a short or empty list.
    while (lines >> picture >> link) {
        ++cards;
        // fetch() puts the base URL in front again, so it is cut off below. Without this check the
        // cut could remove part of some other address.
        ASSERT_TRUE(picture.starts_with(server.baseUrl())) << picture;
        const auto image =
            fetch(server, picture.substr(server.baseUrl().size()), eng::WebContent::Image);
        ASSERT_EQ(image->result(), WebResult::Success) << picture << ": " << image->error();
        EXPECT_EQ(image->picture().width, 640);
        EXPECT_EQ(image->picture().height, 360);
        EXPECT_EQ(fetch(server, link.substr(server.baseUrl().size()))->result(), WebResult::Success)
            << link;
    }
    EXPECT_EQ(cards, 3);
}

TEST_F(ServicesServerTest, FaultsByPathPrefix) {
    struct Case {
        const char* path;
        WebResult result;
    };
    // A result tells how the transfer went, not whether the body makes sense: the notjson row
    // succeeds, and its body is refused only by the parser further down. That row also shows that
    // prefixes stack.
    const Case cases[] = {
        {"/country", WebResult::Success},
        {"/fault/status/500/country", WebResult::ProtocolError},
        {"/fault/status/404/remote/settings.json", WebResult::ProtocolError},
        {"/fault/truncate/remote/settings.json", WebResult::ConnectionError},
        {"/fault/drop/remote/settings.json", WebResult::ConnectionError},
        {"/fault/delay/600/country", WebResult::ConnectionError},
        {"/fault/notjson/fault/delay/10/country", WebResult::Success},
        {"/no/such/thing", WebResult::ProtocolError},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(fetch(server, row.path)->result(), row.result) << row.path;
    }
    const auto country = game::Country::FromJson(fetch(server, "/country")->text());
    ASSERT_TRUE(country);
    EXPECT_EQ(country->country_code, "DE");
    EXPECT_EQ(country->country_name, "Germany");
    eng::LogCapture log;
    EXPECT_FALSE(game::Country::FromJson(fetch(server, "/fault/notjson/country")->text()));
    // Four of the rows and the two later fetches ask for /country, six in all. Only two of them do
    // so without a prefix, so reaching 4 takes prefixed requests.
    EXPECT_GE(server.hits("/country"), 4) << "hits count the path without its fault prefixes";
}

TEST_F(ServicesServerTest, AFaultFlagAppliesToEveryReply) {
    // A second server beside the fixture's, used with plain paths: the 503 comes from its options
    // alone.
    ServicesServer failing{answering("US", 503)};
    EXPECT_EQ(fetch(failing, "/country")->result(), WebResult::ProtocolError);
    EXPECT_EQ(fetch(failing, "/remote/settings.json")->responseCode(), 503);
}

} // namespace
} // namespace services
