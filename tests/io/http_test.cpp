#include <gmock/gmock.h>

#include <future>

#include "platform/app/pacing.h"
#include "platform/io/file_downloader.h"
#include "platform/io/http_request.h"
#include "tests/support/stand_in.h"

using namespace std::chrono_literals;

namespace {

HttpRequest Finished(HttpRequest request) {
    while (!request.IsDone()) HttpRequest::Pump(100ms);
    return request;
}

class Http : public testing::Test {
protected:
    StandIn standIn;
    const std::string url = standIn.Url() + "/tables/Card.txt";
    const std::string table = Files::Read(Files::ProgramFolder() + "/cdn/tables/Card.txt").value();
    TempFolder folder;
};

}  // namespace

TEST_F(Http, GetHeadAndPost) {
    const HttpRequest get = Finished(HttpRequest::Get(url));
    EXPECT_EQ(get.Error(), "");
    EXPECT_EQ(get.Body(), table);

    const HttpRequest head = Finished(HttpRequest::Head(url));
    EXPECT_EQ(head.ResponseHeader("content-LENGTH"), std::to_string(table.size()));
    EXPECT_EQ(head.Body(), "");
    standIn.Order({.noLength = true});
    EXPECT_FALSE(Finished(HttpRequest::Head(url)).ResponseHeader("Content-Length"));

    const HttpRequest post =
        Finished(HttpRequest::Post(standIn.Url() + "/controller/MockUpReq", R"({"mock_up_value":"안녕"})",
                                   {{"Content-Type", "application/json"}}));
    EXPECT_THAT(post.Body(), testing::HasSubstr(R"("echo_value":"안녕")"));
}

TEST_F(Http, AnErrorStatusIsNotANetworkError) {
    standIn.Order({.status = 503, .body = "busy"});
    const HttpRequest busy = Finished(HttpRequest::Get(url));
    EXPECT_TRUE(busy.IsHttpError() && !busy.IsNetworkError());
    EXPECT_EQ(busy.Body(), "busy");

    standIn.Order({.cut = true});
    EXPECT_TRUE(Finished(HttpRequest::Get(url)).IsNetworkError());
    standIn.Stop();
    for (const std::string& bad : {url, std::string(), "file://" + Files::ProgramFolder() + "/cdn/hashlist.json"}) {
        EXPECT_TRUE(Finished(HttpRequest::Get(bad)).IsNetworkError()) << bad;
    }
}

TEST_F(Http, ASlowReplyShowsProgressAndKeepsRealTimeUntilItIsDropped) {
    standIn.Order({.bytesPerSecond = 100});
    std::optional request = HttpRequest::Get(url);
    while (request->DownloadedBytes() == 0) HttpRequest::Pump(10ms);
    EXPECT_THAT(request->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_TRUE(Pacing::NeedsRealTime());

    request.reset();
    EXPECT_FALSE(Pacing::NeedsRealTime());
    EXPECT_EQ(Finished(HttpRequest::Get(url)).Body(), table);
}

TEST_F(Http, OnlyAWholeDownloadReplacesTheFile) {
    const std::string file = folder / "table";
    ASSERT_TRUE(Files::Write(file, "old"));
    for (const Fault& fault : {Fault{.cut = true}, Fault{.status = 404}}) {
        standIn.Order(fault);
        EXPECT_TRUE(Finished(HttpRequest::Download(url, file)).HasError());
    }
    HttpRequest::Download(url, file).Abort();
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_TRUE(Finished(HttpRequest::Download(url, folder / "no/such/folder")).HasError());

    EXPECT_FALSE(Finished(HttpRequest::Download(url, file)).HasError());
    EXPECT_EQ(Files::Read(file), table);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("table"));
}

TEST_F(Http, TheFileDownloaderNeedsNoFrameLoop) {
    std::promise<std::string> error;
    int percentage = 0;
    FileDownloader downloader;
    downloader.Start(
        url, folder / "table", [&](int done) { percentage = done; }, [&](const auto& text) { error.set_value(text); });
    EXPECT_EQ(error.get_future().get(), "");
    EXPECT_EQ(percentage, 100);
    EXPECT_EQ(Files::Read(folder / "table"), table);

    standIn.Order({.hold = true});
    FileDownloader().Start(url, folder / "other", {}, [](const auto&) { FAIL() << "called after its end"; });
}
