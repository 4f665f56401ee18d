#include <gmock/gmock.h>

#include <fmt/format.h>

#include <future>

#include "platform/app/pacing.h"
#include "platform/io/file_downloader.h"
#include "platform/io/http_request.h"
#include "tests/support/hostile_host.h"
#include "tests/support/stand_in.h"

using namespace std::chrono_literals;

namespace {

// Takes the request over by value and hands it back once done, so a temporary can be passed in. It
// has no limit of its own: a request that never ended would hang the test, which is what `Settled`
// is for.
HttpRequest Finished(HttpRequest request) {
    while (!request.IsDone()) HttpRequest::Pump(100ms);
    return request;
}

/// As `Finished`, but a request that outlasts the seconds, or takes in far more than its bound, fails the test. `bound`
/// is the limit's bytes.
HttpRequest Settled(HttpRequest request, int64_t bound, std::chrono::seconds patience = 15s) {
    // A steady clock, so that a change of the machine's time can neither cut the wait short nor
    // stretch it.
    const auto end = std::chrono::steady_clock::now() + patience;
    // Four times the bound is leeway, not the rule under test: with 65536 the loop gives up past
    // 262144 bytes, and the callers check the exact figure themselves.
    while (!request.IsDone() && std::chrono::steady_clock::now() < end && request.DownloadedBytes() <= 4 * bound) {
        HttpRequest::Pump(20ms);
    }
    // An EXPECT and not an ASSERT, as an ASSERT returns without a value and this function must
    // return the request.
    EXPECT_TRUE(request.IsDone()) << "still running after " << request.DownloadedBytes() << " bytes";
    // Stops a request that outlasted the loop, so that it does not run on into the next case. The
    // callers read the error and body after this, so a finished request must keep its result
    // through it.
    request.Abort();
    return request;
}

// 64 << 10 is 65536, the number that the error messages below spell out.
constexpr int64_t kBound = 64 << 10;

/// Gzip that grows 160 times as it is read: one byte, then copies of the 258 before, each in 13 bits.
std::string GzipBomb(int copies) {
    // The length is given because the header holds zero bytes: without it the string would end at
    // the first of them.
    std::string bytes("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
    // The byte being filled and how many of its bits are taken; `put` carries both from one code
    // to the next, as codes do not end on byte borders.
    unsigned pending = 0;
    int pendingBits = 0;
    // Deflate's codes go in from their highest bit, and its bytes fill from their lowest.
    const auto put = [&](unsigned code, int bits) {
        // Walks the code from its highest bit and sets each at the next free place from the
        // bottom. The three bits of 0b110 land in places 0, 1 and 2 as 1, 1, 0, which leaves
        // `pending` at 0b011.
        for (int bit = bits - 1; bit >= 0; --bit) {
            pending |= ((code >> bit) & 1u) << pendingBits;
            // At the eighth bit the byte is written out and `pending` goes back to zero in the
            // same step, so no old bits leak into the next byte.
            if (++pendingBits == 8) bytes += static_cast<char>(std::exchange(pending, 0)), pendingBits = 0;
        }
    };
    // Codes of Deflate's fixed table: a literal up to 143 is 0x30 plus its value in 8 bits, length
    // 258 is an 8-bit code with no extra bits, and distance 1 is five zero bits.
    constexpr unsigned kLastFixedBlock = 0b110, kLiteralY = 0x30 + 'y', kLength258 = 0xc5, kDistance1 = 0;
    put(kLastFixedBlock, 3);
    put(kLiteralY, 8);
    // Each round adds 8 + 5 = 13 bits and stands for 258 bytes. The one literal before it is
    // needed, as a copy must have a byte to reach back to.
    for (int copy = 0; copy < copies; ++copy) put(kLength258, 8), put(kDistance1, 5);
    // Writes the last, partly filled byte. No end code and no gzip trailer follow, so the stream
    // only ever grows; it does not end as a whole one would.
    if (pendingBits > 0) bytes += static_cast<char>(pending);
    return bytes;
}
/// A deadline of a second, and two more for a reply as large as the bound.
constexpr HttpLimit kSmall = {.bytes = kBound, .floor = 1s, .slowestRate = kBound / 2};

class Http : public testing::Test {
protected:
    StandIn standIn;
    // Must stay below `standIn`, since members are initialised in the order of their declaration
    // and this one asks it for its address.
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
    // The name is looked up in mixed case on purpose: header names match whatever their case. A
    // HEAD gives the length that a GET would have, with no body behind it.
    EXPECT_EQ(head.ResponseHeader("content-LENGTH"), std::to_string(table.size()));
    EXPECT_EQ(head.Body(), "");
    standIn.Order({.noLength = true});
    EXPECT_FALSE(Finished(HttpRequest::Head(url)).ResponseHeader("Content-Length"));

    const HttpRequest post =
        Finished(HttpRequest::Post(standIn.Url() + "/controller/MockUpReq", R"({"mock_up_value":"안녕"})",
                                   {{"Content-Type", "application/json"}}));
    // The value comes back as the same Hangul, so the UTF-8 bytes pass both ways unchanged.
    EXPECT_THAT(post.Body(), testing::HasSubstr(R"("echo_value":"안녕")"));
}

TEST_F(Http, AnErrorStatusIsNotANetworkError) {
    standIn.Order({.status = 503, .body = "busy"});
    const HttpRequest busy = Finished(HttpRequest::Get(url));
    // A status from the server is an answer, so its body is kept too; only an exchange that did
    // not come to an answer counts as a network error.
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
    // Slow enough that the loop below sees the reply part way: at full speed the progress could go
    // from 0 to 1 within one pump.
    standIn.Order({.bytesPerSecond = 100});
    // Held in an optional so that `reset` can destroy the request while it is still running.
    std::optional request = HttpRequest::Get(url);
    while (request->DownloadedBytes() == 0) HttpRequest::Pump(10ms);
    EXPECT_THAT(request->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_TRUE(Pacing::NeedsRealTime());

    request.reset();
    EXPECT_FALSE(Pacing::NeedsRealTime());
    // No fault is cleared before this, so the test also relies on the slow order being spent on
    // the request that was dropped.
    EXPECT_EQ(Finished(HttpRequest::Get(url)).Body(), table);
}

TEST_F(Http, OnlyAWholeDownloadReplacesTheFile) {
    const std::string file = folder / "table";
    ASSERT_TRUE(Files::Write(file, "old"));
    for (const Fault& fault : {Fault{.cut = true}, Fault{.status = 404}}) {
        standIn.Order(fault);
        EXPECT_TRUE(Finished(HttpRequest::Download(url, file)).HasError());
    }
    // Aborted before it is pumped even once; the old file must outlive that as well.
    HttpRequest::Download(url, file).Abort();
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_TRUE(Finished(HttpRequest::Download(url, folder / "no/such/folder")).HasError());

    EXPECT_FALSE(Finished(HttpRequest::Download(url, file)).HasError());
    EXPECT_EQ(Files::Read(file), table);
    // Readable and writable by its owner alone, whatever the mode of the file that it replaced.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Nothing but the table is left: the failed and aborted attempts above leave no partial file
    // beside it.
    EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("table"));
}

TEST_F(Http, TheFileDownloaderNeedsNoFrameLoop) {
    std::promise<std::string> error;
    int percentage = 0;
    FileDownloader downloader;
    downloader.Start(
        url, folder / "table", [&](int done) { percentage = done; }, [&](const auto& text) { error.set_value(text); });
    // Nothing is pumped here, so the download must move by itself. The wait also makes reading
    // `percentage` sound, since the promise is set after the last progress.
    EXPECT_EQ(error.get_future().get(), "");
    EXPECT_EQ(percentage, 100);
    EXPECT_EQ(Files::Read(folder / "table"), table);

    standIn.Order({.hold = true});
    // The downloader is a temporary and is gone at the end of this statement. The held reply keeps
    // the download from finishing first, so any callback would come after its end.
    FileDownloader().Start(url, folder / "other", {}, [](const auto&) { FAIL() << "called after its end"; });
}

TEST_F(Http, ABodyPastItsBoundFailsAsItComesAndADeclaredOneBeforeIt) {
    struct Case {
        const char* what;
        Fault fault;
        // Whether the reply's length alone gives it away, before any of its body is taken in.
        bool isDeclared;
    };
    const Case cases[] = {
        {"endless and chunked", {.noLength = true, .blanks = Fault::kAlways}, false},
        {"endless, declared without end", {.blanks = Fault::kAlways}, true},
        {"declared large", {.length = int64_t(1) << 40}, true},
        {"a megabyte past the table", {.blanks = 1 << 20}, true},
    };
    const std::string file = folder / "table";
    ASSERT_TRUE(Files::Write(file, "old"));
    for (const Case& test : cases) {
        // In memory and to a file, as both must be held to the same bound.
        for (const bool isDownload : {false, true}) {
            standIn.Order(test.fault);
            const HttpRequest request = Settled(
                isDownload ? HttpRequest::Download(url, file, {}, kSmall) : HttpRequest::Get(url, {}, kSmall), kBound);
            EXPECT_TRUE(request.IsNetworkError()) << test.what;
            EXPECT_EQ(request.Error(), "The reply is larger than 65536 bytes") << test.what;
            // A declared length past the bound fails at zero bytes; an undeclared one may fill the
            // bound but not pass it.
            EXPECT_LE(request.DownloadedBytes(), test.isDeclared ? 0 : kBound) << test.what;
            EXPECT_EQ(request.Body(), "") << test.what;
        }
    }
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("table"));

    // To the byte, and a head whose length no body follows.
    EXPECT_EQ(Settled(HttpRequest::Get(url, {}, {.bytes = std::ssize(table)}), kBound).Body(), table);
    EXPECT_FALSE(Settled(HttpRequest::Head(url, {}, {.bytes = 0}), kBound).HasError());
}

TEST_F(Http, AHostileHeadLengthOrEncodingIsTakenAsItStands) {
    // The bomb is 10 bytes of header and 3 + 8 + 130,000 bits, or 16,262 bytes in all, which is
    // under the bound. Undone it is 2,580,001 bytes, far past it, so the two encodings must end
    // differently.
    const std::string bomb = GzipBomb(10'000), ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    // One chunk, its size in hexadecimal (16,262 is 3f86), and the empty chunk that ends the body.
    const std::string chunkedBomb = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", bomb.size(), bomb);
    struct Case {
        const char* what;
        HostileHost::Reply reply;
        std::optional<std::string> body;  ///< Absent for a network error.
        // Left empty where any network error will do, as every text contains the empty one.
        std::string error = {};
    };
    const std::string tooLarge = "The reply is larger than 65536 bytes";
    const Case cases[] = {
        {"headers without end", {ok, std::string(1000, 'X') + ": y\r\n", true}, {}, "head is larger than 65536"},
        // libcurl refuses it by itself.
        {"one header without end", {ok + "X-Pad: ", std::string(1000, 'y'), true}, {}},
        {"a body without end", {ok + "\r\n", std::string(1000, 'y'), true}, {}, tooLarge},
        {"a length that says less", {ok + "Content-Length: 5\r\n\r\n", std::string(1 << 20, 'y')}, "yyyyy"},
        // A content encoding is not undone, and a transfer encoding counts as it is undone.
        {"a bomb of gzip content",
         {ok + fmt::format("Content-Encoding: gzip\r\nContent-Length: {}\r\n\r\n", bomb.size()), bomb},
         bomb},
        {"a bomb of gzip transfer", {ok + "Transfer-Encoding: gzip, chunked\r\n\r\n", chunkedBomb}, {}, tooLarge},
    };
    for (const Case& test : cases) {
        const HostileHost host(test.reply);
        const HttpRequest request = Settled(HttpRequest::Get(host.Url(), {}, kSmall), kBound);
        if (test.body) {
            EXPECT_EQ(request.Error(), "") << test.what;
            EXPECT_EQ(request.Body(), *test.body) << test.what;
        } else {
            EXPECT_TRUE(request.IsNetworkError()) << test.what;
            EXPECT_THAT(request.Error(), testing::HasSubstr(test.error)) << test.what;
        }
        // Looser than the bound, since socket buffers take bytes that the client does not read. It
        // shows that the host was cut off and did not send on without end.
        EXPECT_LT(host.SentBytes(), 1 << 22) << test.what;
    }
}

TEST_F(Http, ARedirectIsNotHeldToItsOwnLengthButTheReplyElsewhereIsToTheBound) {
    const HostileHost elsewhere({"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", std::string(1000, 'y'), true});
    const HostileHost host({"HTTP/1.1 302 Found\r\nLocation: " + elsewhere.Url() +
                                "/file\r\nContent-Length: 999999999999\r\nConnection: close\r\n\r\n",
                            ""});
    const HttpRequest request = Settled(HttpRequest::Get(host.Url(), {}, kSmall), kBound);
    EXPECT_EQ(request.Error(), "The reply is larger than 65536 bytes");
    // Both replies are too large and would fail with the same words; bytes sent by the second host
    // show that the redirect was followed and not judged by its own length.
    EXPECT_GT(elsewhere.SentBytes(), 0);
}

TEST_F(Http, TheWholeExchangeHasADeadlineThatGrowsWithWhatItMayBring) {
    struct Case {
        const char* what;
        Fault fault;
        std::string error;
    };
    // The declared 1000 bytes add 1000 / 32768 of a second to the floor of one, which the message
    // rounds up to 2. With no length the whole bound counts: 1 + 65536 / 32768 = 3.
    const Case cases[] = {
        {"a trickle of a small declared length", {.bytesPerSecond = 2, .length = 1000}, "within 2 seconds"},
        {"a trickle of no length", {.noLength = true, .bytesPerSecond = 2}, "within 3 seconds"},
    };
    for (const Case& test : cases) {
        standIn.Order(test.fault);
        const auto start = std::chrono::steady_clock::now();
        const HttpRequest request = Settled(HttpRequest::Get(url, {}, kSmall), kBound);
        EXPECT_THAT(request.Error(), testing::EndsWith(test.error)) << test.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << test.what;
        // Lifts the trickle before the next case orders its own fault.
        standIn.ClearFaults();
    }
    const HostileHost trickle({"HTTP/1.1 200 OK\r\n", "X: y\r\n", true, 20});
    // The head itself trickles in here, so no length is known yet and the deadline must cover the
    // time before the body too.
    EXPECT_THAT(Settled(HttpRequest::Get(trickle.Url(), {}, kSmall), kBound).Error(), testing::EndsWith("seconds"));
}

TEST_F(Http, AnExchangeThatMovesNextToNothingFailsLongBeforeItsDeadline) {
    // The floor of a minute keeps the deadline out of the way: a failure within the 5 seconds
    // checked below can only come from the stall window.
    const HttpLimit limit = {.bytes = kBound, .floor = 60s, .stallWindow = 1s};
    const std::string stalled = "moved less than 1024 bytes a second for 1 seconds";
    const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    struct Case {
        const char* what;
        HostileHost::Reply reply;
        std::string error = {};  ///< Empty where the reply is taken.
    };
    // The last case takes 5000 / 3000, about 1.7 seconds, so it lives through a whole window of
    // one second at a rate above 1024.
    const Case cases[] = {
        {"a body a byte at a time", {ok + "Content-Length: 5000\r\n\r\n", std::string(5000, 'y'), false, 20}, stalled},
        {"a head a byte at a time", {ok, "X: y\r\n", true, 20}, stalled},
        {"slow but above the rate", {ok + "Content-Length: 5000\r\n\r\n", std::string(5000, 'y'), false, 3000}},
    };
    for (const Case& test : cases) {
        const HostileHost host(test.reply);
        const auto start = std::chrono::steady_clock::now();
        const HttpRequest request = Settled(HttpRequest::Get(host.Url(), {}, limit), kBound);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << test.what;
        if (test.error.empty()) {
            EXPECT_EQ(request.Error(), "") << test.what;
            EXPECT_EQ(request.Body(), std::string(5000, 'y')) << test.what;
        } else {
            EXPECT_THAT(request.Error(), testing::HasSubstr(test.error)) << test.what;
            EXPECT_TRUE(request.IsTimedOut()) << test.what;
        }
    }
    // Not a byte comes at all, and that counts as a stall just as a trickle does.
    standIn.Order({.hold = true});
    EXPECT_THAT(Settled(HttpRequest::Get(url, {}, limit), kBound).Error(), testing::HasSubstr(stalled));
}

TEST_F(Http, ADownloadHasNoDeadlineWhileItMovesAndStillFailsOnceItStalls) {
    const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 9000\r\n\r\n";
    // About a second, were there a deadline; the body takes three.
    const HttpLimit timed = {.bytes = kBound, .floor = 1s, .slowestRate = kBound, .stallWindow = 1s};
    HttpLimit untimed = timed;
    // Without `longest` there is no deadline at all, though the floor and the rate are still set;
    // the stall window goes on as before.
    untimed.longest = std::nullopt;
    struct Case {
        const char* what;
        HttpLimit limit;
        int bytesPerSecond;
        std::string error = {};  ///< Empty where the reply is taken.
    };
    // 1 + 9000 / 65536 is about 1.14 seconds, given as 2 in the message, while 9000 bytes at 3000
    // a second need 3. The same reply so fails with a deadline and passes without one.
    const Case cases[] = {
        {"moving, with a deadline", timed, 3000, "did not come whole within 2 seconds"},
        {"moving, without one", untimed, 3000},
        {"stalled, without one", untimed, 20, "moved less than 1024 bytes a second for 1 seconds"},
    };
    for (const Case& test : cases) {
        const HostileHost host({ok, std::string(9000, 'y'), false, test.bytesPerSecond});
        const HttpRequest request = Settled(HttpRequest::Get(host.Url(), {}, test.limit), kBound);
        if (test.error.empty()) {
            EXPECT_EQ(request.Error(), "") << test.what;
            EXPECT_EQ(request.Body(), std::string(9000, 'y')) << test.what;
        } else {
            EXPECT_THAT(request.Error(), testing::HasSubstr(test.error)) << test.what;
            EXPECT_TRUE(request.IsTimedOut()) << test.what;
        }
    }
}

TEST(HttpLimit, NoDeadlinePassesAFewMinutesAndAPageGetsHalfAMinute) {
    const std::pair<HttpLimit, std::optional<std::chrono::milliseconds>> cases[] = {
        {{}, 276'000ms},
        {{.bytes = HttpLimit::kMostBytes}, 5min},
        {kPageLimit, 30s},
        {kDownloadLimit, std::nullopt},
    };
    for (const auto& [limit, deadline] : cases) EXPECT_EQ(limit.Deadline(), deadline) << limit.bytes;
    // A known length takes the place of the bound: the same limit that gives five minutes above
    // gives about 23 seconds for 100,000 bytes.
    EXPECT_EQ(HttpLimit{.bytes = HttpLimit::kMostBytes}.Deadline(100'000), 23'051ms);
}

TEST_F(Http, AHostWhoseHeadsChunksOrRedirectsNeverEndIsCutOffAtTheBoundOrTheDeadline) {
    const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n",
                      chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    struct Case {
        const char* what;
        HostileHost::Reply reply;
        std::string error = {};  ///< Empty where the reply is taken.
    };
    const std::string tooLarge = "The reply is larger than 65536 bytes", headTooLarge = "head is larger than 65536";
    const std::string tooSlow = "did not come whole within 3 seconds";
    // Interim replies, headers and trailers all count towards the bound on the head. A chunk
    // extension is neither head nor body, so only the deadline ends it, and that deadline spans a
    // whole chain of redirects and does not start again with each.
    const Case cases[] = {
        {"interim replies without end", {"", "HTTP/1.1 100 Continue\r\n\r\n", true}, headTooLarge},
        {"many small headers", {ok, "A: b\r\n", true}, headTooLarge},
        {"trailers without end", {chunked + "1\r\ny\r\n0\r\n", std::string(1000, 'X') + ": y\r\n", true}, headTooLarge},
        {"a chunk as large as can be", {chunked + "ffffffffffffff\r\n", std::string(1000, 'y'), true}, tooLarge},
        {"tiny chunks without end", {chunked, "1\r\ny\r\n", true}, tooLarge},
        {"a chunk extension without end", {chunked + "10;x=", std::string(1000, 'y'), true}, tooSlow},
        {"a redirect to itself, slowly",
         {"HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "", false, 40},
         tooSlow},
        {"a small length, then a large one",
         {ok + "Content-Length: 5\r\nContent-Length: 1099511627776\r\n\r\n", std::string(1000, 'y'), true},
         tooLarge},
        // The last length is the one that counts, for the bound as for the body.
        {"a large length, then a small one",
         {ok + "Content-Length: 1099511627776\r\nContent-Length: 5\r\n\r\n", std::string(1000, 'y'), true}},
    };
    for (const Case& test : cases) {
        const HostileHost host(test.reply);
        const auto start = std::chrono::steady_clock::now();
        const HttpRequest request = Settled(HttpRequest::Get(host.Url(), {}, kSmall), kBound);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << test.what;
        if (test.error.empty()) {
            EXPECT_EQ(request.Error(), "") << test.what;
            // The host goes on sending, but the last length of 5 ends the body there.
            EXPECT_EQ(request.Body(), "yyyyy") << test.what;
        } else {
            EXPECT_TRUE(request.IsNetworkError()) << test.what;
            EXPECT_THAT(request.Error(), testing::HasSubstr(test.error)) << test.what;
            EXPECT_EQ(request.Body(), "") << test.what;
        }
    }
}
