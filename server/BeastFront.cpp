// The front on Boost.Beast: one acceptor thread hands each connection to a bounded pool of workers, which read and
// answer its requests in turn, as the other front does. Timeouts are the socket's own, so that a silent client costs
// a worker no longer than the limit.
#include <atomic>
#include <mutex>
#include <set>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <sys/socket.h>

#include "Front.h"
#include "wire/Wire.h"

namespace orvak::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

// Serve runs on the caller's thread and posts accepted sockets to the pool, where Connection takes
// a worker for as long as the connection lasts. Config, api and store are held by reference and
// must outlive it. The acceptor and the workers share `stopping`, and `open` is touched only under
// `mutex`.
struct BeastFront : Front::Impl {
    const Config& config;
    Api& api;
    Store& store;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::unique_ptr<asio::ssl::context> tls;
    asio::thread_pool pool;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::set<int> open;  // sockets being served, shut down by Stop

    BeastFront(const Config& config, Api& api, Store& store, const std::string& certificate,
               const std::string& privateKey)
        : config(config), api(api), store(store), pool(static_cast<std::size_t>(config.limits.workers)) {
        // Without a certificate `tls` stays null, and Connection speaks plain HTTP. A certificate
        // or key that can't be loaded throws from here, so it never falls back to plain.
        if (certificate.empty()) return;
        tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2
                         | asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1
                         | asio::ssl::context::no_tlsv1_1);
        tls->use_certificate_chain_file(certificate);
        tls->use_private_key_file(privateKey, asio::ssl::context::pem);
    }
    // The join is needed here: `mutex` and `open` are declared after `pool`, so they would be
    // destroyed before it, while workers could still use them.
    ~BeastFront() override {
        Stop();
        pool.join();
    }

    // Answers the port listened on, or -1 on failure. With a configured port of 0 the system picks
    // one, which is why the port is read back. The address must be numeric, as make_address
    // resolves no names.
    int Bind() override {
        boost::system::error_code error;
        tcp::endpoint at(asio::ip::make_address(config.address, error), static_cast<unsigned short>(config.port));
        if (error) return -1;
        acceptor.open(at.protocol(), error);
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(at, error);
        if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error) return -1;
        return acceptor.local_endpoint().port();
    }

    void Serve() override {
        while (!stopping) {
            boost::system::error_code error;
            tcp::socket socket(io);
            acceptor.accept(socket, error);
            // Stop's shutdown makes the accept fail, and the flag tells that from a failure after
            // which accepting goes on.
            if (error) {
                if (stopping) break;
                continue;
            }
            // The shared pointer lets the lambda be copied and hand on a socket that isn't const.
            // The socket closes when the last copy goes, after Connection has returned.
            asio::post(pool,
                       [this, socket = std::make_shared<tcp::socket>(std::move(socket))] { Connection(*socket); });
        }
        // Connections still queued run too, but each finds `stopping` set and returns at once.
        pool.join();
    }

    void Stop() override {
        // The flag is set before the lock is taken, so no connection slips by: one that registered
        // earlier is found in `open`, one that comes later sees the flag. Only the first call does
        // the work.
        if (stopping.exchange(true)) return;
        boost::system::error_code ignored;
        // Wakes the acceptor; closing it from here would race with accept.
        ::shutdown(acceptor.native_handle(), SHUT_RDWR);
        std::lock_guard lock(mutex);
        // Shut down, not closed: a blocked worker wakes with an error or an end of stream, and its
        // socket object still owns the descriptor.
        for (int fd : open) ::shutdown(fd, SHUT_RDWR);
    }

    void Connection(tcp::socket& socket) {
        int fd = socket.native_handle();
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            open.insert(fd);
        }
        timeval limit{.tv_sec = config.limits.timeoutSeconds, .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        boost::system::error_code error;
        // An answer goes at once, not after the client's delayed acknowledgement.
        socket.set_option(tcp::no_delay(true), error);
        // This fails when the client has already gone, and then nothing is served. It also
        // overwrites the error of no_delay, whose failure doesn't matter.
        std::string peer = socket.remote_endpoint(error).address().to_string();
        if (!error) {
            if (tls) {
                asio::ssl::stream<tcp::socket&> stream(socket, *tls);
                stream.handshake(asio::ssl::stream_base::server, error);
                if (!error) Requests(stream, peer);
            } else {
                Requests(socket, peer);
            }
        }
        // Erased before the caller closes the socket: a closed descriptor's number may be reused,
        // and Stop would then shut down a stranger's.
        std::lock_guard lock(mutex);
        open.erase(fd);
    }

    template <typename Stream>
    void Requests(Stream& stream, const std::string& peer) {
        // Kept across requests, since a read may take in the start of the next one. The parser is
        // new each time, as it parses a single message.
        boost::beast::flat_buffer buffer;
        while (!stopping) {
            http::request_parser<http::string_body> parser;
            parser.body_limit(config.limits.bodyBytes);
            boost::system::error_code error;
            // A larger body is refused with a 413 before it is read, and the connection closes: the parser stops at
            // a longer Content-Length, or where a chunked body passes the limit.
            http::read_header(stream, buffer, parser, error);
            if (error == http::error::body_limit) return Refuse(stream, parser.get());
            if (error) return;
            http::read(stream, buffer, parser, error);
            if (error == http::error::body_limit) return Refuse(stream, parser.get());
            if (error) return;
            const auto& in = parser.get();
            // Lives until the end of the turn, so the room in its `hold` isn't given back before
            // the answer is written.
            Response response;
            // The query is cut off: "/health?x=1" gives "/health". Without a '?' the find gives
            // npos, and substr keeps the whole target.
            std::string path(in.target().substr(0, in.target().find('?')));
            if (in.method() == http::verb::post) {
                auto header = [&in](std::string_view name) -> std::optional<std::string> {
                    auto found = in.find(boost::beast::string_view(name.data(), name.size()));
                    // An absent header stays distinct from an empty one.
                    if (found == in.end()) return std::nullopt;
                    return std::string(found->value());
                };
                response = Answer(api, {.path = path,
                                        .body = in.body(),
                                        .serverKey = header(wire::KeyHeader),
                                        .authorization = header("Authorization"),
                                        .forwardedFor = header("X-Forwarded-For"),
                                        .peer = peer});
            } else if (in.method() == http::verb::get && path == "/health") {
                response = Health(store);
            } else {
                response = {404, "Not Found"};
            }
            if (!Write(stream, in, response, in.keep_alive()) || !in.keep_alive()) return;
        }
    }

    // Answers 413 and ends the connection. What the client still sends is dropped unseen for a moment before the
    // close: closed on unread bytes, the socket would reset, and the client could lose the answer.
    template <typename Stream>
    void Refuse(Stream& stream, const http::request<http::string_body>& in) {
        if (!Write(stream, in, {413, "Payload Too Large"}, false)) return;
        int fd = stream.lowest_layer().native_handle();
        ::shutdown(fd, SHUT_WR);
        timeval moment{.tv_sec = 1, .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &moment, sizeof moment);
        char dropped[16384];
        std::size_t total = 0;
        // Ends when the client closes, when a second passes with nothing received, or once more
        // than twice the body limit has been dropped.
        while (total <= 2 * config.limits.bodyBytes) {
            ssize_t got = ::recv(fd, dropped, sizeof dropped, 0);
            if (got <= 0) break;
            total += static_cast<std::size_t>(got);
        }
    }

    template <typename Stream>
    bool Write(Stream& stream, const http::request<http::string_body>& in, const Response& answer, bool keepAlive) {
        http::response<http::string_body> out(static_cast<http::status>(answer.status), in.version());
        out.set(http::field::content_type, answer.IsJson() ? "application/json" : "text/plain; charset=utf-8");
        if (answer.retryAfter > 0) out.set(http::field::retry_after, std::to_string(answer.retryAfter));
        out.keep_alive(keepAlive);
        out.body() = answer.body;
        // Sets Content-Length from the body, so it must follow the body's assignment.
        out.prepare_payload();
        boost::system::error_code error;
        http::write(stream, out, error);
        // False tells the caller to give up the connection.
        return !error;
    }
};

}  // namespace

std::unique_ptr<Front::Impl> MakeBeastFront(const Config& config, Api& api, Store& store,
                                            const std::string& certificate, const std::string& privateKey) {
    return std::make_unique<BeastFront>(config, api, store, certificate, privateKey);
}

}  // namespace orvak::server
