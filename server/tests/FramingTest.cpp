// A request that the server can't read as HTTP, whatever is wrong with it and wherever (its request line, its header,
// the lines of a chunked body), is answered 400 and its connection closed: never served, never left to time out
// unanswered, and never taken as the end of one request and the start of the next.
#include <map>
#include <random>

#include <boost/beast/http.hpp>
#include <openssl/ssl.h>

#include "Home.h"
#include "Running.h"

namespace orvak::server {
namespace {

using namespace std::chrono_literals;

// Malformed requests of every part of the framing. A chunked body's are sent after a header that could be served,
// the key right, so that the body is read.
struct Malformed {
    const char* what;
    std::string request;
};

std::vector<Malformed> MalformedRequests(const std::string& key) {
    const std::string write = "POST /v1/objects/write HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(wire::KeyHeader)
                              + ": " + key + "\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string body = R"({"objects":[]})";
    return {
        {"an HTTP/1.1 request without Host", "GET /health HTTP/1.1\r\n\r\n"},
        {"a write without Host", "POST /v1/users HTTP/1.1\r\n" + std::string(wire::KeyHeader) + ": " + key
                                     + "\r\nContent-Length: 10\r\n\r\n{\"ids\":[]}"},
        {"two Hosts", "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: 127.0.0.2\r\n\r\n"},
        {"a request line ending in a bare LF", "GET /health HTTP/1.1\nHost: 127.0.0.1\r\n\r\n"},
        {"header lines ending in bare LFs", "GET /health HTTP/1.1\r\nHost: 127.0.0.1\n\n"},
        {"a header line ending in a bare LF among others", "GET /health HTTP/1.1\r\nHost: 127.0.0.1\nX-A: 1\r\n\r\n"},
        {"a header line without a colon", "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nNo colon here\r\n\r\n"},
        {"a Content-Length that isn't a number",
         "POST /v1/users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
         "ten\r\n\r\n"},
        {"a chunk size past 64 bits", write + "10000000000000000000\r\n" + body + "\r\n0\r\n\r\n"},
        {"a chunk size that isn't hex", write + "zz\r\n" + body + "\r\n0\r\n\r\n"},
        {"a chunk size line ending in a bare LF", write + "e\n" + body + "\r\n0\r\n\r\n"},
        {"a chunk's data ending in a bare LF", write + "e\r\n" + body + "\n0\r\n\r\n"},
        {"the last chunk ending in a bare LF", write + "e\r\n" + body + "\r\n0\n\r\n"},
        {"the end of the trailer a bare LF", write + "e\r\n" + body + "\r\n0\r\n\n"},
        {"a chunk longer than its size", write + "2\r\n" + body + "\r\n0\r\n\r\n"},
        // HTTP/1.0 knows no transfer codings, so a proxy could have read this one's end elsewhere.
        {"an HTTP/1.0 request with a transfer coding",
         "GET /health HTTP/1.0\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"},
    };
}

// The server's answer to a request alone on a connection, and whether the server closed it: within a second of its
// answer, as what the client still sends is read and dropped; a connection kept would be closed only once idle, 30 s
// on, past the 15 s waited.
std::pair<std::string, bool> Exchange(int port, const std::string& request) {
    int fd = RawConnection(port);
    if (fd < 0) return {"", false};
    SendText(fd, request);
    bool closed = false;
    std::string answer = ReadUntilClosed(fd, 15s, &closed);
    close(fd);
    return {answer, closed};
}

// The server's answer to a request that it serves, as soon as it has come whole.
std::string Answer(int port, const std::string& request) {
    int fd = RawConnection(port);
    if (fd < 0) return "";
    SendText(fd, request);
    std::string answer = ReadAnswer(fd, 15s);
    close(fd);
    return answer;
}

class Framing : public OnBoth {};

TEST_P(Framing, AMalformedRequestIsAnswered400AndItsConnectionClosed) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    for (const Malformed& bad : MalformedRequests(server.key)) {
        auto [answer, closed] = Exchange(server.Port(), bad.request);
        // Answered in the request's version: HTTP/1.0 closes unless it says otherwise.
        const bool older = bad.request.find(" HTTP/1.0\r\n") != std::string::npos;
        EXPECT_TRUE(answer.starts_with(older ? "HTTP/1.0 400" : "HTTP/1.1 400"))
            << bad.what << ": " << answer.substr(0, 60);
        if (!older) {
            EXPECT_NE(answer.find("Connection: close"), std::string::npos) << bad.what;
        }
        EXPECT_TRUE(closed) << bad.what;
    }
    // A request after a malformed one on the same connection isn't served: the connection has closed.
    int fd = RawConnection(server.Port());
    SendText(fd, "GET /health HTTP/1.1\r\n\r\nGET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::string answers = ReadUntilClosed(fd, 15s);
    close(fd);
    EXPECT_TRUE(answers.starts_with("HTTP/1.1 400")) << answers;
    EXPECT_EQ(answers.find("200 OK"), std::string::npos) << answers;

    // Well framed, the same requests are served: Host given once, a chunked body of CRLF lines, HTTP/1.0 without Host.
    EXPECT_TRUE(Answer(server.Port(), "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
                    .starts_with("HTTP/1.1 200"));
    EXPECT_TRUE(Answer(server.Port(), "GET /health HTTP/1.0\r\n\r\n").starts_with("HTTP/1.0 200"));
    auto [status, users] = server.Connect().Post(wire::Users, {{"ids", json::array()}});
    EXPECT_EQ(status, 401) << "signed out, but read: " << users;
    // Line breaks inside a chunk's data are the body's own, and the chunks may come apart.
    const std::string chunked = "POST /v1/users HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(wire::KeyHeader) + ": "
                                + server.key + "\r\nTransfer-Encoding: chunked\r\n\r\n";
    EXPECT_TRUE(Answer(server.Port(), chunked + "7\r\n{\n\"ids\"\r\n5\r\n:\n[]\n\r\n2\r\n}\n\r\n0\r\n\r\n")
                    .starts_with("HTTP/1.1 401"));
    fd = RawConnection(server.Port());
    for (const std::string& part : {chunked, std::string("7\r\n{\n\"ids\"\r"), std::string("\n5\r\n:\n[]\n"),
                                    std::string("\r\n2\r\n}\n\r\n0\r"), std::string("\n\r\n")}) {
        SendText(fd, part);
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(ReadAnswer(fd, 15s).starts_with("HTTP/1.1 401"));
    close(fd);
}

// How HTTP's own parser, set as the server's, reads a text: refused, read whole, or waiting for more.
enum class Parsed { Refused, Whole, Waiting };
Parsed AsTheParserReads(std::string_view text) {
    namespace http = boost::beast::http;
    http::request_parser<http::string_body> parser;
    parser.header_limit(16 << 10);
    parser.body_limit(4 << 20);
    parser.eager(true);
    while (!parser.is_done()) {
        boost::beast::error_code error;
        std::size_t used = parser.put(boost::asio::buffer(text.data(), text.size()), error);
        text.remove_prefix(used);
        if (error == http::error::need_more) return Parsed::Waiting;
        if (error) return Parsed::Refused;
        if (used == 0 && !parser.is_done()) return Parsed::Waiting;
    }
    return Parsed::Whole;
}

// Requests changed at random in their framing, each sent alone and followed by the client's end of sending: whatever
// the parser refuses is refused by the server, with an answer, and a header with a bare LF is a 400; whatever it reads
// whole is answered. None is left unanswered for the server to time out. The seed makes each run the same.
TEST_P(Framing, AChangedRequestIsAnsweredAsTheParserReadsIt) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::string seed = "POST /v1/users HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(wire::KeyHeader) + ": "
                             + server.key
                             + "\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n{\"ids\":[]\r\n1;x=y\r\n}\r\n0\r\n\r\n";
    const std::string_view alphabet = "\r\n\r\n :;=0123456789abcdefxF\t";
    std::mt19937 random(7);
    std::map<Parsed, int> tried;
    for (int round = 0; round < 300; ++round) {
        std::string text = seed;
        for (int change = 1 + static_cast<int>(random() % 3); change > 0; --change) {
            std::size_t at = random() % text.size();
            char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0: text[at] = c; break;
                case 1: text.insert(at, 1, c); break;
                default: text.erase(at, 1);
            }
        }
        Parsed parsed = AsTheParserReads(text);
        ++tried[parsed];
        std::size_t end = text.find("\r\n\r\n");
        std::string_view header = std::string_view(text).substr(0, end == std::string::npos ? text.size() : end + 4);
        bool bareLineFeed = false;
        for (std::size_t i = 0; i < header.size(); ++i)
            bareLineFeed |= header[i] == '\n' && (i == 0 || header[i - 1] != '\r');

        int fd = RawConnection(server.Port());
        ASSERT_GE(fd, 0);
        SendText(fd, text);
        shutdown(fd, SHUT_WR);
        std::string answer = ReadUntilClosed(fd, 15s);
        close(fd);
        const std::string status = answer.size() >= 12 && answer.starts_with("HTTP/1.") ? answer.substr(9, 3) : "";
        if (bareLineFeed) {
            EXPECT_EQ(status, "400") << testing::PrintToString(text);
        }
        if (parsed == Parsed::Refused) {
            EXPECT_TRUE(status.starts_with("4")) << testing::PrintToString(text) << " answered " << status;
        }
        if (parsed == Parsed::Whole) {
            EXPECT_NE(status, "") << testing::PrintToString(text);
        }
        if (HasFailure()) return;
    }
    // Each way is tried often.
    std::printf("changed requests refused %d, read whole %d, waiting %d\n", tried[Parsed::Refused],
                tried[Parsed::Whole], tried[Parsed::Waiting]);
    EXPECT_GT(tried[Parsed::Refused], 30);
    EXPECT_GT(tried[Parsed::Whole], 30);
}

INSTANTIATE_TEST_SUITE_P(, Framing, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

// Over TLS the same: the answer goes through the TLS connection, which then ends.
TEST(FramingOverTls, AMalformedRequestIsAnswered400AndItsConnectionClosed) {
    auto folder = TemporaryFolder();
    std::unique_ptr<Instance> server = StartWithCertificate(folder);
    ASSERT_NE(server->Port(), 0) << ReadFile(folder / "log");
    const std::string key = ServerKey(folder / "data");
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    for (const Malformed& bad : MalformedRequests(key)) {
        std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
        int fd = RawConnection(server->Port());
        timeval patience{.tv_sec = 20, .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        SSL_set_fd(tls.get(), fd);
        ASSERT_EQ(SSL_connect(tls.get()), 1) << bad.what;
        SSL_write(tls.get(), bad.request.data(), static_cast<int>(bad.request.size()));
        std::string answer;
        char buffer[4096];
        auto start = std::chrono::steady_clock::now();
        for (int got = 0; (got = SSL_read(tls.get(), buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
        close(fd);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 400") || answer.starts_with("HTTP/1.0 400"))
            << bad.what << ": " << answer.substr(0, 60);
        // Ended by the server's close, a second after its answer, not by the wait of 20 s (a connection kept would
        // be closed once idle, after 30).
        EXPECT_LT(std::chrono::steady_clock::now() - start, 15s) << bad.what;
    }
}

}  // namespace
}  // namespace orvak::server
