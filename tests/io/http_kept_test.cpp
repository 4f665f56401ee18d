// What a request does with a kept connection that its host answers wrongly, late or not at all.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/io/http_request.h"
#include "tests/support/log_capture.h"
#include "tests/support/scripted_host.h"

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kOk = kScriptedOk;

HttpRequest Finished(HttpRequest request) {
    while (!request.IsDone()) HttpRequest::Pump(50ms);
    return request;
}

/// Until the host has sent what it held back, which then waits on the kept link for whatever reads it next.
void WaitForLateBytes(const ScriptedHost& host) {
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         host.lateSent == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(host.lateSent, 1);
}

}  // namespace

TEST(HttpKept, AReplyThatCameInPartBeforeTheLinkDroppedIsNeverAskedForAgain) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n";
    struct Case {
        const char* what;
        std::string reply;
    } cases[] = {
        {"an interim reply alone", "HTTP/1.1 100 Continue\r\n\r\n"},
        {"a head alone", head},
        {"a head and part of its body", head + "o"},
        {"part of a head", "HTTP/1.1 200 OK\r\nContent-"},
    };
    for (const Case& test : cases) {
        // The first request is answered and its link kept; the second meets the reply in part, and the link drops.
        ScriptedHost host({{std::string(kOk)}, {test.reply, true}});
        ASSERT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Error(), "") << test.what;
        const HttpRequest second = Finished(HttpRequest::Get(host.url + "/b"));
        EXPECT_TRUE(second.IsNetworkError()) << test.what;
        EXPECT_EQ(host.requests, 2) << test.what;
        EXPECT_EQ(host.links, 1) << test.what;
    }
}

TEST(HttpKept, TheRestOfAReplyGivenUpOnIsNeverTheNextRequestsReply) {
    // The first reply is cut short by its caller; the host then sends the rest of it, and a reply of its own making.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n";
    ScriptedHost host({{head + "AB", false, "CD" + head + "LATE"}});
    {
        HttpRequest first = HttpRequest::Get(host.url + "/a");
        while (first.DownloadedBytes() < 2) HttpRequest::Pump(50ms);
        first.Abort();
    }
    WaitForLateBytes(host);
    const HttpRequest next = Finished(HttpRequest::Get(host.url + "/b"));
    EXPECT_EQ(next.Error(), "");
    EXPECT_EQ(next.Body(), "ok");
    EXPECT_EQ(host.links, 2);

    // A reply that ends where its length says, followed by bytes that no request asked for: the link is not taken
    // again.
    ScriptedHost eager({{std::string(kOk), false, std::string(kOk.substr(0, kOk.size() - 2)) + "no"}});
    EXPECT_EQ(Finished(HttpRequest::Get(eager.url + "/a")).Body(), "ok");
    WaitForLateBytes(eager);
    const HttpRequest after = Finished(HttpRequest::Get(eager.url + "/b"));
    EXPECT_EQ(after.Body(), "ok");
    EXPECT_EQ(eager.links, 2);
}

TEST(HttpKept, AReplySentTwiceIsNeverTheNextRequestsReply) {
    // The host sends the first reply again once the next request has come on the kept link, as a host does that sends
    // one reply twice. What came then is not that request's reply: it goes out once more, on a
    // new link, and the kept one is not taken again.
    const std::string first = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc";
    const std::string own = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n";
    struct Case {
        const char* what;
        std::function<HttpRequest(const std::string&)> send;
        std::string reply;  ///< The host's own reply to it.
        std::string late;   ///< What the host sends after the first reply, once the next request has come.
    } cases[] = {
        {"a size query", [](const std::string& url) { return HttpRequest::Head(url); }, own, first},
        {"a get, whose own reply comes with the copy", [](const std::string& url) { return HttpRequest::Get(url); },
         own + "123456789", first + own + "123456789"},
    };
    for (const Case& test : cases) {
        ScriptedHost host({{first, false, test.late, true}, {test.reply}, {test.reply}});
        ASSERT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Body(), "abc") << test.what;
        const HttpRequest next = Finished(test.send(host.url + "/b"));
        EXPECT_EQ(next.Error(), "") << test.what;
        EXPECT_EQ(next.ResponseHeader("Content-Length"), "9") << test.what;
        EXPECT_EQ(host.links, 2) << test.what;
        // The link that brought the copy is taken no more.
        EXPECT_EQ(Finished(HttpRequest::Get(host.url + "/c")).Body(), "ok") << test.what;
        EXPECT_EQ(host.links, 2) << test.what;
    }
}

TEST(HttpKept, AReplySentTwiceAtOnceIsNeverTheNextRequestsReply) {
    // The copy comes right behind the first reply, in the same write, so that it has been read with it before the
    // next request goes out: on the kept link it would be that request's reply.
    const std::string first = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc";
    const std::string own = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n123456789";
    for (const bool head : {false, true}) {
        ScriptedHost host({{first + first}, {own}, {own}});
        ASSERT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Body(), "abc") << head;
        const HttpRequest next =
            Finished(head ? HttpRequest::Head(host.url + "/b") : HttpRequest::Get(host.url + "/b"));
        EXPECT_EQ(next.Error(), "") << head;
        EXPECT_EQ(next.ResponseHeader("Content-Length"), "9") << head;
        if (!head) EXPECT_EQ(next.Body(), "123456789");
        EXPECT_EQ(host.links, 2) << head;
    }
}

TEST(HttpKept, ACopyThatLandsAfterTheNextRequestIsNeverItsReply) {
    // The host writes the first reply again a moment later, once the next request is in, and that request's own reply
    // only after it: the next request reads the copy whole, with nothing after it yet, and nothing but its being the
    // same reply as the one before it tells it apart. It goes out once more on a new link, and the kept one, where its
    // own reply is left, is not taken again.
    const std::string file = testing::TempDir() + "/copied-download";
    const auto read = [&] {
        std::ifstream written(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(written), {});
    };
    const std::string sizeOf3 = "HTTP/1.1 200 OK\r\nETag: \"a\"\r\nContent-Length: 3\r\n\r\n";
    const std::string sizeOf9 = "HTTP/1.1 200 OK\r\nETag: \"b\"\r\nContent-Length: 9\r\n\r\n";
    struct Case {
        const char* what;
        std::function<HttpRequest(const std::string&)> first, next;
        std::string reply, own;
        std::function<std::string(const HttpRequest&)> answer;
        std::string expected = "own";
    } cases[] = {
        {"a get after a get", [](const std::string& url) { return HttpRequest::Get(url); },
         [](const std::string& url) { return HttpRequest::Get(url); }, ScriptedReply("abc", "Date: x\r\n"),
         ScriptedReply("own", "Date: x\r\n"), [](const HttpRequest& request) { return request.Body(); }},
        {"a size query after a size query", [](const std::string& url) { return HttpRequest::Head(url); },
         [](const std::string& url) { return HttpRequest::Head(url); }, sizeOf3, sizeOf9,
         [](const HttpRequest& request) { return request.ResponseHeader("Content-Length").value_or(""); }, "9"},
        {"a download after a get", [](const std::string& url) { return HttpRequest::Get(url); },
         [&](const std::string& url) { return HttpRequest::Download(url, file); }, ScriptedReply("abc"),
         ScriptedReply("own"), [&](const HttpRequest&) { return read(); }},
    };
    for (const Case& test : cases) {
        LogCapture log;
        ScriptedHost host({{test.reply, false, test.reply}, {test.own, false, "", false, 300ms}, {test.own}});
        const HttpRequest first = Finished(test.first(host.url + "/a"));
        ASSERT_EQ(first.Error(), "") << test.what;
        const HttpRequest next = Finished(test.next(host.url + "/b"));
        EXPECT_EQ(next.Error(), "") << test.what;
        EXPECT_EQ(test.answer(next), test.expected) << test.what;
        EXPECT_EQ(host.requests, 3) << test.what;
        EXPECT_EQ(host.links, 2) << test.what;
        EXPECT_EQ(log.Count("the same as the one before it"), 1) << test.what;
        // The own reply left on the first link is nobody's: the next request takes the second link.
        std::this_thread::sleep_for(400ms);
        EXPECT_EQ(Finished(HttpRequest::Get(host.url + "/c")).Body(), "ok") << test.what;
        EXPECT_EQ(host.links, 2) << test.what;
    }

    // An honest host may give two requests the same reply, as two empty lists: the second costs one more request, on a
    // new link, and is answered. The same request asked twice keeps its link.
    const std::string empty = ScriptedReply("[]");
    ScriptedHost lists({{empty}, {empty}, {empty}});
    EXPECT_EQ(Finished(HttpRequest::Get(lists.url + "/a")).Body(), "[]");
    const HttpRequest second = Finished(HttpRequest::Get(lists.url + "/b"));
    EXPECT_EQ(second.Error(), "");
    EXPECT_EQ(second.Body(), "[]");
    EXPECT_EQ(lists.requests, 3);
    ScriptedHost same({{empty}, {empty}});
    EXPECT_EQ(Finished(HttpRequest::Get(same.url + "/a")).Body(), "[]");
    EXPECT_EQ(Finished(HttpRequest::Get(same.url + "/a")).Body(), "[]");
    EXPECT_EQ(same.requests, 2);
    EXPECT_EQ(same.links, 1);
    // Nor does a download after the size query of its address, whose head is the query's.
    ScriptedHost sized({{sizeOf3}, {sizeOf3 + "abc"}});
    EXPECT_EQ(Finished(HttpRequest::Head(sized.url + "/a")).ResponseHeader("Content-Length"), "3");
    EXPECT_EQ(Finished(HttpRequest::Get(sized.url + "/a")).Body(), "abc");
    EXPECT_EQ(sized.requests, 2);
    EXPECT_EQ(sized.links, 1);
}

TEST(HttpKept, AnHonestHostKeepsItsLinkAndSeesEachRequestOnce) {
    // Replies of every shape that a host sends as they are: each is its request's alone, so the link is kept and
    // nothing goes out twice. A host that closes each link after its reply brings nothing more either.
    const std::string empty = "HTTP/1.1 204 No Content\r\n\r\n";
    const std::string sized = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\n";
    LogCapture log;
    ScriptedHost host({{std::string(kOk)}, {sized + "hello"}, {empty}, {sized}});
    EXPECT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Body(), "ok");
    EXPECT_EQ(Finished(HttpRequest::Get(host.url + "/b")).Body(), "hello");
    EXPECT_EQ(Finished(HttpRequest::Get(host.url + "/c")).Error(), "");
    EXPECT_EQ(Finished(HttpRequest::Head(host.url + "/d")).ResponseHeader("Content-Length"), "5");
    EXPECT_EQ(host.links, 1);
    EXPECT_EQ(host.requests, 4);

    // One that ends a kept link after a reply that says so, as a host does after so many requests on one link.
    const std::string last = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\nlast";
    ScriptedHost closing({{std::string(kOk)}, {last, true}});
    EXPECT_EQ(Finished(HttpRequest::Get(closing.url + "/a")).Body(), "ok");
    EXPECT_EQ(Finished(HttpRequest::Get(closing.url + "/b")).Body(), "last");
    EXPECT_EQ(closing.requests, 2);
    EXPECT_EQ(closing.links, 1);
    EXPECT_EQ(log.Count("More came than its reply"), 0);
}

TEST(HttpKept, ADownloadThatGoesOnceMoreLeavesItsFileWholeAndRight) {
    // Its reply comes twice on the kept link: the file is written again from its start, not after the first copy.
    std::string bytes(3 << 20, 'x');
    for (size_t at = 0; at < bytes.size(); at += 997) bytes[at] = static_cast<char>('a' + at % 26);
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes.size()) + "\r\n\r\n" + bytes;
    const std::string file = testing::TempDir() + "/kept-download";
    ScriptedHost host({{std::string(kOk)}, {reply + reply}, {reply}});
    EXPECT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Body(), "ok");
    EXPECT_EQ(Finished(HttpRequest::Download(host.url + "/b", file)).Error(), "");
    std::ifstream written(file, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(written), {}) == bytes);
    EXPECT_EQ(host.requests, 3);
    EXPECT_EQ(host.links, 2);
}

TEST(HttpKept, AReplyThatFailsItsCheckOnAKeptLinkGoesOnceMoreOnANewOneAndNoMore) {
    // A host that sends one reply twice may put the copy of an earlier reply on the kept link, whole before the
    // request's own: only the caller's check of the answer tells them apart.
    const auto reply = [](std::string_view body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
    };
    const std::string file = testing::TempDir() + "/checked-download";
    const auto read = [&] {
        std::ifstream written(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(written), {});
    };
    struct Case {
        const char* what;
        std::function<HttpRequest(const std::string&, HttpCheck)> send;
        std::function<std::string(const HttpRequest&)> answer;
    } cases[] = {
        {"a get", [](const std::string& url, HttpCheck check) { return HttpRequest::Get(url, {}, {}, check); },
         [](const HttpRequest& request) { return request.Body(); }},
        {"a download, whose file holds the second reply alone",
         [&](const std::string& url, HttpCheck check) { return HttpRequest::Download(url, file, {}, {}, check); },
         [&](const HttpRequest&) { return read(); }},
    };
    for (const Case& test : cases) {
        int checks = 0;
        const HttpCheck isOwn = [&](const HttpAnswer& answer) {
            ++checks;
            if (!answer.file.empty()) {
                std::ifstream written(answer.file, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(written), {}) == "own";
            }
            return answer.body == "own";
        };
        ScriptedHost host({{reply("abc")}, {reply("abc"), false, reply("own")}, {reply("own")}});
        ASSERT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Body(), "abc") << test.what;
        const HttpRequest checked = Finished(test.send(host.url + "/b", isOwn));
        EXPECT_EQ(checked.Error(), "") << test.what;
        EXPECT_FALSE(checked.FailedItsCheck()) << test.what;
        EXPECT_EQ(test.answer(checked), "own") << test.what;
        EXPECT_EQ(checks, 2) << test.what;
        EXPECT_EQ(host.requests, 3) << test.what;
        EXPECT_EQ(host.links, 2) << test.what;
        // The link that brought the copy is taken no more.
        EXPECT_EQ(Finished(HttpRequest::Get(host.url + "/c")).Body(), "ok") << test.what;
        EXPECT_EQ(host.links, 2) << test.what;

        // Once only: what fails its check on the new link too is handed on as it came, and so is what fails it on a
        // new link from the start.
        checks = 0;
        ScriptedHost twice({{reply("abc")}, {reply("abc"), false, reply("own")}, {reply("abc")}});
        ASSERT_EQ(Finished(HttpRequest::Get(twice.url + "/a")).Body(), "abc") << test.what;
        const HttpRequest failed = Finished(test.send(twice.url + "/b", isOwn));
        EXPECT_EQ(failed.Error(), "") << test.what;
        EXPECT_TRUE(failed.FailedItsCheck()) << test.what;
        EXPECT_EQ(test.answer(failed), "abc") << test.what;
        EXPECT_EQ(checks, 2) << test.what;
        EXPECT_EQ(twice.requests, 3) << test.what;
        EXPECT_EQ(twice.links, 2) << test.what;

        checks = 0;
        ScriptedHost fresh({{reply("abc")}});
        const HttpRequest first = Finished(test.send(fresh.url + "/a", isOwn));
        EXPECT_EQ(first.Error(), "") << test.what;
        EXPECT_TRUE(first.FailedItsCheck()) << test.what;
        EXPECT_EQ(test.answer(first), "abc") << test.what;
        EXPECT_EQ(checks, 1) << test.what;
        EXPECT_EQ(fresh.requests, 1) << test.what;
    }

    // An error status is no answer to check: it is handed on as it came, unchecked.
    bool checked = false;
    ScriptedHost refusing({{std::string(kOk)}, {"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nabc"}});
    ASSERT_EQ(Finished(HttpRequest::Get(refusing.url + "/a")).Body(), "ok");
    const HttpRequest missing = Finished(HttpRequest::Get(refusing.url + "/b", {}, {}, [&](const HttpAnswer&) {
        checked = true;
        return false;
    }));
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(checked);
    EXPECT_EQ(refusing.requests, 2);
}

TEST(HttpKept, AReplyPastItsBoundOnAKeptLinkGoesOnceMoreOnANewOne) {
    // The copy of an earlier, larger reply is past the bound that the request's own length gave, as a bundle's size
    // query does: on a kept link it may be another request's reply, and once, the request goes out again.
    const auto reply = [](std::string_view body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
    };
    const HttpLimit bound = {.bytes = 3};
    ScriptedHost host({{reply("abcdef")}, {reply("abcdef"), false, reply("own")}, {reply("own")}});
    ASSERT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Body(), "abcdef");
    const HttpRequest bounded = Finished(HttpRequest::Get(host.url + "/b", {}, bound));
    EXPECT_EQ(bounded.Error(), "");
    EXPECT_EQ(bounded.Body(), "own");
    EXPECT_EQ(host.requests, 3);
    EXPECT_EQ(host.links, 2);

    // Past it on the new link too, or on a new link from the start, it is refused as it was.
    ScriptedHost twice({{reply("abcdef")}, {reply("abcdef"), false, reply("own")}, {reply("abcdef")}});
    ASSERT_EQ(Finished(HttpRequest::Get(twice.url + "/a")).Body(), "abcdef");
    EXPECT_EQ(Finished(HttpRequest::Get(twice.url + "/b", {}, bound)).Error(), "The reply is larger than 3 bytes");
    EXPECT_EQ(twice.requests, 3);
    ScriptedHost fresh({{reply("abcdef")}});
    EXPECT_EQ(Finished(HttpRequest::Get(fresh.url + "/a", {}, bound)).Error(), "The reply is larger than 3 bytes");
    EXPECT_EQ(fresh.requests, 1);
}
