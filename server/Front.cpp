// The front on Boost.Beast and Asio. A few threads run every connection's reads and writes, each connection on a
// strand of its own; the operations, which wait on the database and on password hashing, run on the worker pool, and
// their answers come back to the connection's strand to be written.
#include "Front.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include "BodiesHeld.h"
#include "Guarded.h"
#include "HandshakeGate.h"
#include "HandshakeSteps.h"
#include "JsonReader.h"
#include "Places.h"
#include "Secrets.h"
#include "TlsStream.h"
#include "Who.h"
#include "wire/Wire.h"

namespace orvak::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// TLS as the usual intermediate profile for servers: TLS 1.2 and 1.3 alone, and on 1.2 only AEAD ciphers with forward
// secrecy, in the server's order. (TLS 1.3 has no others.)
constexpr const char* tls12Ciphers =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

constexpr std::size_t headerBytes = 16 << 10;
// How long a TLS handshake's client may keep it waiting, in all, before it gives way to one waiting for its turn: many
// round trips of a slow network, and seconds fewer than an attacker would hold it. Its time waiting on the server's
// own threads, slowed by a flood, isn't counted.
constexpr std::chrono::milliseconds handshakeTurn{1000};
// What a small body is read at a time: a TLS record's most.
constexpr std::size_t smallBodyPart = 16 << 10;
// The largest body served on a connection's thread: a save's is 10 to 40 KB.
constexpr std::size_t servedHereMost = 256 << 10;
// What a client still sends after a refusal is read and dropped before the close, for as long as it keeps coming with
// no pause longer than this: closed on unread bytes, the socket would reset, and the client could lose the answer.
constexpr seconds lingering{1};

// A path as the log shows it: a known one whole, anything else cut short and with its odd bytes as '?', so that what
// a client sends can't forge a line.
std::string Printable(std::string_view text) {
    constexpr std::size_t most = 64;
    std::string shown;
    for (char c : text.substr(0, most)) shown += c > ' ' && c < 127 ? c : '?';
    if (text.size() > most) shown += "...";
    return shown;
}

// A peer's address as the proxies, the limits and the log know it: on a listener of both kinds an IPv4 client comes
// as an IPv6 address that maps it, and is written as IPv4.
std::string PeerAddress(asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

}  // namespace

struct Front::Impl {
    Impl(const Config& config, Api& api, const std::string& certificate, const std::string& privateKey);
    ~Impl();

    int Bind();
    void Serve();
    void Stop();
    void Accept();
    void AcceptWaiting();
    struct Boundary;
    void Admit(tcp::socket socket, const std::shared_ptr<Boundary>& boundary);

    // What Stop reaches of a connection, and what its boundary closes when one of its handlers threw.
    struct Open {
        virtual ~Open() = default;
        virtual void Close() = 0;
        virtual void Abandon() = 0;
    };
    // A connection's guard (Guarded.h): what one of its handlers throws is logged, and ends that connection alone.
    struct Boundary : Guard {
        void Caught(std::exception_ptr thrown) noexcept override;
        std::weak_ptr<Open> connection;  // set as it is made, before anything of it runs
        std::string peer;
    };
    void Register(const std::shared_ptr<Open>& connection, const std::string& who);
    // What a connection waits for, as of now: its next request once an answer has been written, or the body of a
    // request whose header has come; or nothing while its request is served and answered. At the cap of connections a
    // new one is served by closing the one that has done least for its place (Places.h).
    enum class Waiting { ForRequest, ForBody };
    // `since`: when it began to wait, or when its last answer began to go.
    void Waits(Open* connection, std::optional<Waiting> what, Clock::time_point since = Clock::now());
    void Answered(Open* connection);
    // Holds `bytes` in all of the bodies' room for a body from the client at `address` (BodiesHeld).
    BodiesHeld::Room Hold(BodiesHeld::Body& body, const std::string& address, std::size_t bytes, bool small);
    void Closed(Open* connection, const std::string& address);
    template <typename Stream>
    class Connection;

    const Config& config;
    const Limits& limits;
    Api& api;

    // Declared before the context, to outlast it: a connection whose last hold is a handler still queued at the end
    // goes with the context, and takes itself off these as it goes.
    mutable std::mutex mutex;  // of what follows
    std::map<Open*, std::weak_ptr<Open>> connections;
    Places<Open*> places;
    std::map<std::string, int> openFrom;  // by client (Who.h)
    Counts counts;
    Clock::time_point refusalLogged, roomLogged;
    BodiesHeld bodies{limits.bodiesBytes, limits.bodiesBytesPerAddress, smallBodyBytes};
    HandshakeGate handshakes{static_cast<std::size_t>(limits.handshakes), handshakeTurn};

    asio::io_context io;
    // The connections' threads: they speak TLS and read every request's bytes, so half the cores, up to 8, the rest
    // left to the workers.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 8);
    // The handshakes' steps run on half of them at most, so that the others are always free for kept connections'
    // requests, however many handshakes are in progress (HandshakeSteps.h). After the context, to go before it: a
    // step waiting here holds work of the context's.
    HandshakeSteps steps{static_cast<std::size_t>(std::max(1, threads / 2))};
    // The acceptor's work, and the stop's closing of it, take turns on a strand of their own.
    asio::strand<asio::io_context::executor_type> accepting = asio::make_strand(io);
    tcp::acceptor acceptor{accepting};
    asio::steady_timer pause{accepting};  // after an accept failed for want of file descriptors
    std::unique_ptr<asio::ssl::context> tls;
    asio::thread_pool workers;
    std::atomic<bool> stopping{false};
    std::int64_t capacity;
};

template <typename Stream>
class Front::Impl::Connection : public Front::Impl::Open,
                                public BodiesHeld::Body,
                                public HandshakeGate::Waiter,
                                public TlsStream::ClientWaits,
                                public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Impl& front, std::string peer, tcp::socket socket)
        : front(front),
          limits(front.limits),
          peer(std::move(peer)),
          executor(socket.get_executor()),
          arriving(std::move(socket)),
          clock(executor) {}
    ~Connection() override {
        front.handshakes.Leave(*this);
        front.bodies.Release(*this);
        front.Closed(this, peer);
    }

    // Begins on the connection's strand, as all that follows does, since a stop may close it at once.
    void Start() {
        asio::dispatch(executor, [self = Self()] { self->Begin(); });
    }

    // On the strand, after one of its handlers threw: whatever it was doing, the connection ends, and what it holds
    // goes with it.
    void Abandon() override {
        beast::error_code ignored;
        readingBody = awaitingRoom = false;
        clock.cancel();
        if (stream)
            Lowest().close();
        else
            arriving.close(ignored);
    }

    // A request being answered keeps its connection until the answer has gone, and then, the server stopping, the
    // connection ends: a write that committed isn't left unacknowledged by the stop.
    void Close() override {
        asio::post(executor, [self = Self()] {
            beast::error_code ignored;
            if (!self->stream) {
                self->clock.cancel();
                self->arriving.close(ignored);
            } else if (!self->answering) {
                self->clock.cancel();
                self->Lowest().close();
            }
        });
    }

private:
    // One deadline from the accept to the first request's whole header, the TLS handshake within it.
    void Begin() {
        auto deadline = Clock::now() + seconds(limits.headerSeconds);
        if constexpr (!isTls) {
            stream.emplace(std::move(arriving));
            Lowest().expires_at(deadline);
            return Wait();
        }
        // TLS takes tens of KiB a connection, the library's buffers and the handshake's: a connection that sends
        // nothing gets none of it, and costs its socket alone. One that has spoken waits for its turn at the gate of
        // handshakes, its deadline running, and costs its socket alone until it comes.
        clock.expires_at(deadline);
        clock.async_wait([self = Self()](beast::error_code error) {
            beast::error_code ignored;
            if (!error && !self->stream) self->arriving.close(ignored);
        });
        firstDeadline = deadline;
        arriving.async_wait(tcp::socket::wait_read, [self = Self()](beast::error_code error) {
            // The wait can have ended well just before a close for room, a stop or the deadline closed the socket,
            // its handler queued behind theirs: a closed socket makes no stream.
            if (error || self->stream || !self->arriving.is_open()) return;
            self->front.handshakes.Enter(*self, Who(self->peer, self->front.limits.ipv6PrefixBits));
        });
    }

    void OnTurn(std::size_t atGate) override {
        // The hold goes with the handler, never here under the gate's lock: the last would end the connection, whose
        // end leaves the gate.
        if (auto self = this->weak_from_this().lock())
            asio::post(executor, [self = std::move(self), atGate] { self->Handshake(atGate); });
    }
    // The handshake's turn is over: it is closed on its own strand, and leaves the gate as it ends; or, cut before it
    // began, it never begins.
    void OnTurnCut() override {
        if (auto self = this->weak_from_this().lock())
            asio::post(executor, [self = std::move(self)] {
                self->turnCut = true;
                if (self->shaking) self->Lowest().close();
            });
    }
    // Only the time its client keeps the handshake waiting counts against it at the gate.
    void OnClientWait(bool waiting) override { front.handshakes.WaitsOnClient(*this, waiting); }
    // Its steps rank among the handshakes' by its address's connections at the gate (HandshakeSteps.h).
    void Handshake(std::size_t atGate) {
        if constexpr (isTls) {
            beast::error_code ignored;
            if (turnCut) arriving.close(ignored);
            // Closed, at its deadline or to make room, while it waited.
            if (stream || !arriving.is_open()) return front.handshakes.Leave(*this);
            clock.cancel();
            stream.emplace(std::move(arriving), front.tls->native_handle(), &front.steps, this, atGate);
            Lowest().expires_at(firstDeadline);
            shaking = true;
            stream->async_handshake([self = Self()](beast::error_code shaken) {
                self->shaking = false;
                self->front.handshakes.Leave(*self);
                if (!shaken) self->Wait();
            });
        }
    }

    static constexpr bool isTls = !std::is_same_v<Stream, beast::tcp_stream>;

    std::shared_ptr<Connection> Self() { return this->shared_from_this(); }
    // The socket and its deadline: the TLS stream keeps them as beast's own stream does.
    Stream& Lowest() { return *stream; }

    // Until the next request's first bytes, for as long as an idle connection is kept. A waiting connection holds no
    // buffer of its own: the request's first bytes come into `opening`, and its buffer is taken once they have.
    void Wait() {
        headerLooked = 0;
        bool pending = buffer.size() > 0;
        if constexpr (isTls) pending = pending || SSL_pending(stream->native_handle()) > 0;
        if (pending) return ReadHeader();
        buffer.shrink_to_fit();
        // The first request's deadline runs from the accept.
        if (!first) Lowest().expires_after(seconds(limits.idleSeconds));
        stream->async_read_some(asio::buffer(opening), [self = Self()](beast::error_code error, std::size_t got) {
            if (error) return;
            self->buffer.commit(asio::buffer_copy(self->buffer.prepare(got), asio::buffer(self->opening, got)));
            if (!self->first) self->Lowest().expires_after(seconds(self->limits.headerSeconds));
            self->ReadHeader();
        });
    }

    // The whole header is read into the buffer before it is parsed, to be seen as it was sent.
    void ReadHeader() {
        first = false;
        // Each request starts afresh: nothing of the one before serves it, names it in the log or times it.
        kind = nullptr;
        method = path = unread;
        // Until its header is read, the client behind a proxy is unknown; any other peer is its own client.
        const std::vector<std::string>& proxies = front.config.proxies;
        client = std::find(proxies.begin(), proxies.end(), peer) != proxies.end() ? unread : peer;
        parser.reset();
        started = Clock::now();
        std::string_view read(static_cast<const char*>(buffer.data().data()), buffer.size());
        // What came before has been looked at: a header that drips in a byte at a time costs a look at each byte
        // once, not at all of the header again for each.
        const std::size_t looked = std::min(headerLooked, read.size());
        headerLooked = read.size();
        std::size_t end = read.find("\r\n\r\n", looked >= 3 ? looked - 3 : 0);
        // A line that ends in a bare LF is no line of HTTP's: told so now, rather than waited on for a CRLF that may
        // never come.
        if (BareLineFeed(read.substr(0, end == std::string_view::npos ? read.size() : end + 4), looked))
            return Refuse({400, "A line of the request's header ends in a bare LF"});
        if (end == std::string_view::npos) {
            if (read.size() >= headerBytes) return Refuse({431, "The request's header is too large"});
            stream->async_read_some(HeaderRoom(), [self = Self()](beast::error_code error, std::size_t got) {
                if (error) return;
                self->buffer.commit(got);
                self->ReadHeader();
            });
            return;
        }
        // A line folded onto the one before it could be read otherwise by a proxy in front of us, which would then
        // disagree with us on what the request is: on where its body ends, above all.
        std::string_view header = read.substr(0, end + 2);
        if (header.find("\r\n ") != std::string_view::npos || header.find("\r\n\t") != std::string_view::npos)
            return Refuse({400, "A line of the request's header is folded"});
        parser.emplace();
        parser->header_limit(headerBytes);
        // A body's limit is checked once the header is read, so that the refusal knows the request's path.
        parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        http::async_read_header(*stream, buffer, *parser,
                                [self = Self()](beast::error_code error, std::size_t) { self->OnHeader(error); });
    }

    void OnHeader(beast::error_code error) {
        started = Clock::now();
        // As much of the request as was read names it in the log, a refused one too.
        if (parser->is_header_done()) {
            const auto& in = parser->get();
            method = std::string(in.method_string());
            std::string_view target(in.target().data(), in.target().size());
            path = std::string(target.substr(0, target.find('?')));
            // The client as the limits read it, behind a proxy too: it has the bodies' share of its own.
            client = front.api.ClientAddress({.forwardedFor = List(in, "X-Forwarded-For"), .peer = peer});
        }
        if (error == http::error::header_limit) return Refuse({431, "The request's header is too large"});
        if (Malformed(error)) return Refuse({400, "Bad Request"});
        if (error) return;
        const auto& in = parser->get();
        // The parser takes a request without a Host, or with two: HTTP/1.1 has it there once.
        if (in.version() >= 11 && in.count(http::field::host) != 1)
            return Refuse({400, "An HTTP/1.1 request names its Host once"});
        // An unknown path or method costs no reading of its body, nor any work.
        if (!(kind = Api::Find(path))) return Refuse({404, "Not Found"});
        if (method != kind->Method()) return Refuse({405, "Method Not Allowed"});
        if (!PlainFraming(in)) return Refuse({400, "A body is sent with a Content-Length, or chunked alone"});
        // A longer Content-Length than the limit is refused here; a chunked body, where it passes the limit.
        if (parser->content_length().value_or(0) > limits.bodyBytes) return Refuse({413, "The request is too large"});
        parser->body_limit(limits.bodyBytes);
        // Each put takes in all of the body that has come, so that what it leaves is framing alone.
        parser->eager(true);
        // The key, from the header: a body that would be refused isn't read. (A probe carries none.)
        if (kind->access != Api::Access::Probe) {
            auto key = in.find(beast::string_view(wire::KeyHeader.data(), wire::KeyHeader.size()));
            if (key == in.end() || !SameSecret(std::string(key->value()), front.config.serverKey))
                return Refuse({401, "The server key is missing or wrong"});
        }
        front.Waits(this, Waiting::ForBody);
        bodyBegan = Clock::now();
        bodyDeadline = bodyBegan + seconds(limits.bodySeconds);
        // The clock answers a body still coming at its deadline, before the stream's own would close it unanswered.
        Lowest().expires_at(bodyDeadline + lingering);
        readingBody = true;
        tooSlow = cutForRoom = false;
        // A small body that told its length holds all of its room before any of it is read: the room made for it, and
        // the buffer it comes through, at most a part of it, or the header's where that is larger. So it waits for
        // room, if it must, holding none.
        if (auto length = parser->content_length(); length && *length > 0 && *length <= smallBodyBytes) {
            const std::size_t whole =
                Allocated(*length + bodyPadding + 1) + Allocated(std::max(buffer.capacity(), smallBodyPart));
            if (!OnRoom(front.Hold(*this, client, whole, true))) return;
        }
        BeginBody();
    }

    // The body's reading begins, or goes on after it has waited for room.
    void BeginBody() {
        // A body of a known length gets its room at once, with the reader's padding: it takes memory only as it
        // comes, and is read where it lies.
        if (auto length = parser->content_length(); length && *length > 0)
            parser->get().body().reserve(*length + bodyPadding);
        Pace();
        ReadSome();
    }

    // Whether the body holds its room and reads on; if not, it has begun to wait, or been refused.
    bool OnRoom(BodiesHeld::Room room) {
        switch (room) {
            case BodiesHeld::Room::Held: return true;
            case BodiesHeld::Room::Waits: AwaitRoom(); return false;
            case BodiesHeld::Room::Late: LetGo(); return false;
            case BodiesHeld::Room::Cut: WaitAfterCut(); return false;
            case BodiesHeld::Room::Refused: break;
        }
        Refuse(Busy());
        return false;
    }

    // A body that finds no room waits for it, reading no more, until its deadline: sent back at once, its client
    // would be back at once with another, and the room's refusals would become a flood of new connections (and of
    // handshakes). Its pace stops while it waits, that time being the server's. One that has no room to wait in, or
    // was cut for another's room, lets go of all it holds and waits too: to be told to come back once its turn has
    // come, or at its deadline.
    void AwaitRoom() {
        awaitingRoom = true;
        waitBegan = Clock::now();
        clock.expires_at(bodyDeadline);
        clock.async_wait([self = Self()](beast::error_code error) {
            if (error || !self->awaitingRoom) return;
            self->ComeBack();
        });
    }
    void RoomCame() override {
        // As for a cut: the hold goes with the handler, never here under the room's lock.
        if (auto self = this->weak_from_this().lock())
            asio::post(executor, [self = std::move(self)] {
                if (!self->awaitingRoom) return;
                self->clock.cancel();
                if (self->cutForRoom) return self->ComeBack();
                self->awaitingRoom = false;
                // The wait was the server's: the body's pace and deadline move on by it, and the stream's with them.
                const auto waited = Clock::now() - self->waitBegan;
                self->bodyBegan += waited;
                self->bodyDeadline += waited;
                self->Lowest().expires_at(self->bodyDeadline + lingering);
                self->BeginBody();
            });
    }
    // Its wait is over: it is told to come back, its body unread.
    void ComeBack() {
        // What drains is read no more: the answer's lingering reads what comes after it.
        if (draining) Lowest().cancel();
        draining = false;
        Refuse(Busy());
    }
    // Cut, or refused for want of room to wait in: it lets go of all it holds of its body, and what its client still
    // sends is read and dropped, so that over TLS the library lets go of its buffers too.
    void LetGo() {
        readingBody = false;
        cutForRoom = true;
        clock.cancel();
        if (parser) std::string().swap(parser->get().body());
        AwaitRoom();
        // The clock answers it at its deadline, before the stream's own would close it unanswered.
        Lowest().expires_at(bodyDeadline + lingering);
        draining = true;
        Drain();
    }
    void WaitAfterCut() {
        LetGo();
        front.bodies.WaitAfterCut(*this);
    }
    void Drain() {
        // What is dropped needs no buffer of a body's size.
        buffer.clear();
        buffer.shrink_to_fit();
        Lowest().async_read_some(asio::buffer(opening), [self = Self()](beast::error_code error, std::size_t got) {
            if (!self->draining) return;
            self->droppedBytes += got;
            // The client has gone, and the wait ends with it.
            if (error) {
                self->draining = self->awaitingRoom = false;
                self->clock.cancel();
                return;
            }
            if (self->droppedBytes <= 2 * self->limits.bodyBytes) self->Drain();
        });
    }

    // A body is read a part at a time, and holds of the caps what has come of it: what it says it will be costs
    // nothing until it comes. The parser takes in all that has come; where it waits for more of a chunked body, what
    // it leaves is a line of the body's framing, and a bare LF there would be waited on to the deadline, unanswered.
    void ReadSome() {
        while (buffer.size() > 0 && !parser->is_done()) {
            beast::error_code error;
            std::size_t used = parser->put(buffer.data(), error);
            buffer.consume(used);
            if (error == http::error::need_more || (!error && used == 0)) break;
            if (error) return OnBody(error);
        }
        if (!OnRoom(HoldBody())) return;
        if (parser->is_done()) return OnBody({});
        if (parser->chunked() && BareLineFeed({static_cast<const char*>(buffer.data().data()), buffer.size()}))
            return Refuse({400, "The request's chunked body is malformed"});
        std::size_t room = beast::read_size(buffer, 64 << 10);
        if (room == 0) return Refuse({400, "A line of the request's chunked body is too long"});
        // A small body that told its length, as a save's, is read a TLS record at a time as it comes in: the buffer,
        // small while the connection waited, would take it 512 bytes at a time at first, and as large as the body, it
        // would be held twice over, in the buffer and as the body read from it. A large one grows the buffer as it
        // comes, and takes no more of it for being large.
        if (auto length = parser->content_length_remaining(); length && *parser->content_length() <= smallBodyBytes)
            room = std::max(room, std::min<std::size_t>(*length, smallBodyPart));
        // The buffer that a small body's next part comes into is held before it is filled.
        auto into = buffer.prepare(room);
        if (!OnRoom(HoldBody())) return;
        stream->async_read_some(into, [self = Self()](beast::error_code error, std::size_t got) {
            // The clock may have found it too slow as this read came in, with nothing left to cancel.
            if (error || self->tooSlow) return self->OnBody(error ? error : asio::error::operation_aborted);
            self->buffer.commit(got);
            self->ReadSome();
        });
    }

    // Holds what has come of the body, of the room of bodies held at once. A small body holds all that it takes of
    // the server's memory: the room made for it at once (up to 64 KiB, in a block of up to 80), and the buffer it
    // comes through, as large as a part of it, each as the allocator takes it; so however many arrive at once, they
    // take no more than the room.
    BodiesHeld::Room HoldBody() {
        const std::string& body = parser->get().body();
        bool small = body.size() <= smallBodyBytes && parser->content_length().value_or(0) <= smallBodyBytes;
        // A string's block holds its terminating null too.
        return front.Hold(*this, client,
                          small ? Allocated(body.capacity() + 1) + Allocated(buffer.capacity()) : body.size(), small);
    }

    // Another body takes this one's place in the room: it is refused on its own strand, as a full room refuses it.
    void Cut() override {
        // The hold goes with the handler, never here under the room's lock: the last would end the connection, whose
        // end releases its room.
        if (auto self = this->weak_from_this().lock())
            asio::post(executor, [self = std::move(self)] {
                if (!self->readingBody) return;
                self->cutForRoom = true;
                self->Lowest().cancel();
            });
    }

    // A body must keep coming once its grace is over: it has the grace, and a second for each `bodyBytesASecond` of
    // it that has come. Slower, it is cut with 408, so that holding a connection and its room costs an attacker a
    // body's bytes at that rate; and so is one still coming at its deadline.
    void Pace() {
        clock.expires_at(std::min(PacedUntil(), bodyDeadline));
        clock.async_wait([self = Self()](beast::error_code error) {
            if (error || !self->readingBody) return;
            const auto now = Clock::now();
            if (self->PacedUntil() > now && self->bodyDeadline > now) return self->Pace();
            self->tooSlow = true;
            self->Lowest().cancel();
        });
    }
    Clock::time_point PacedUntil() const {
        std::size_t arrived = parser->get().body().size();
        return bodyBegan + seconds(limits.bodyGraceSeconds)
               + std::chrono::microseconds(arrived * 1000000 / limits.bodyBytesASecond);
    }

    static Response Busy() { return {503, "The server is busy: try again in 1 s", 1}; }

    // Whether the parser refused what was read: a request that isn't HTTP, or whose framing is wrong, is told so and
    // closed, since nothing after it on the connection can be read. A connection that ended or ran out of time is just
    // closed: no answer could reach its client.
    static bool Malformed(beast::error_code error) {
        return error && error.category() == make_error_code(http::error::bad_target).category()
               && error != http::error::end_of_stream && error != http::error::partial_message;
    }
    // Room for the next read of a header: what the buffer has free, or 4 KiB more. The buffer's own growth doubles
    // what it holds, so that a header of 8 KB that drips on would hold 17 KB for as long as it drips; this way it holds
    // what has come and at most 4 KiB.
    asio::mutable_buffer HeaderRoom() {
        if (buffer.capacity() - buffer.size() < 512) {
            beast::flat_buffer larger{buffer.max_size()};
            larger.reserve(buffer.size() + 4096);
            larger.commit(asio::buffer_copy(larger.prepare(buffer.size()), buffer.data()));
            buffer = std::move(larger);
        }
        return buffer.prepare(buffer.capacity() - buffer.size());
    }

    // From `from` on: what comes before it was looked at already.
    static bool BareLineFeed(std::string_view text, std::size_t from = 0) {
        for (std::size_t at = text.find('\n', from); at != std::string_view::npos; at = text.find('\n', at + 1))
            if (at == 0 || text[at - 1] != '\r') return true;
        return false;
    }

    // Whether a body's length is told one way alone: by a Content-Length, or by a lone "chunked". Any other coding,
    // or a list of them, could be read otherwise by a proxy in front of us, and the two would disagree on where the
    // request ends.
    // HTTP/1.0 has no transfer codings: one named there is framing that a proxy may not have read as we would.
    static bool PlainFraming(const http::request<http::string_body>& in) {
        auto codings = in.equal_range(http::field::transfer_encoding);
        if (codings.first == codings.second) return true;
        if (in.version() < 11) return false;
        if (std::next(codings.first) != codings.second || in.count(http::field::content_length) > 0) return false;
        return beast::iequals(codings.first->value(), "chunked");
    }

    void OnBody(beast::error_code error) {
        readingBody = false;
        clock.cancel();
        if (error == http::error::body_limit) return Refuse({413, "The request is too large"});
        if (Malformed(error)) return Refuse({400, "The request's chunked body is malformed"});
        if (error == asio::error::operation_aborted && tooSlow)
            return Refuse({408, Clock::now() < bodyDeadline ? "The request's body came too slowly"
                                                            : "The request's body took too long"});
        if (error == asio::error::operation_aborted && cutForRoom) return WaitAfterCut();
        // A body read whole from the buffer can still come after a stop closed the socket: it goes unserved, since
        // its answer could go nowhere.
        if (error || !Lowest().socket().is_open()) return;
        // The deadline stops while the operation runs: its time is the worker's, not the client's.
        Lowest().expires_never();
        answering = true;
        front.bodies.Read(*this);
        front.Waits(this, std::nullopt);
        const auto& in = parser->get();
        auto header = [&in](std::string_view name) -> std::optional<std::string> {
            auto found = in.find(beast::string_view(name.data(), name.size()));
            if (found == in.end()) return std::nullopt;
            return std::string(found->value());
        };
        Request request{.path = path,
                        .body = std::move(parser->get().body()),
                        .serverKey = header(wire::KeyHeader),
                        .authorization = header("Authorization"),
                        .forwardedFor = List(in, "X-Forwarded-For"),
                        .peer = peer};
        bool keepAlive = in.keep_alive();
        // The answer comes back to the strand from the worker, or from the thread that committed a write; the guard
        // keeps the connections' threads running until it has.
        Api::Reply reply = [self = Self(), keepAlive, guard = asio::make_work_guard(front.io)](Response response) {
            asio::post(self->executor, [self, response = std::move(response), keepAlive]() mutable {
                self->Write(std::move(response), keepAlive, false);
            });
        };
        // What doesn't wait is served here, a hand-over to a worker costing more than it; but not a large body, whose
        // reading would hold up this thread's other connections.
        if (!front.api.Waits(*kind) && request.body.size() <= servedHereMost)
            return Serve(front.api, *kind, request, std::move(reply));
        asio::post(front.workers, [self = Self(), request = std::move(request), reply = std::move(reply)]() mutable {
            Serve(self->front.api, *self->kind, request, std::move(reply));
        });
    }

    // A list header's lines are one list, in order: each proxy on the way appends to the last, or adds one.
    static std::optional<std::string> List(const http::request<http::string_body>& in, std::string_view name) {
        std::optional<std::string> joined;
        for (auto [line, end] = in.equal_range(beast::string_view(name.data(), name.size())); line != end; ++line)
            joined = (joined ? *joined + "," : "") + std::string(line->value());
        return joined;
    }

    // Whatever throws, the request is answered: the reply, dropped unanswered, answers for itself. Nothing escapes to
    // a worker's thread, whose end would end the process.
    static void Serve(Api& api, const Api::Kind& kind, const Request& request, Api::Reply reply) {
        try {
            api.Handle(kind, request, std::move(reply));
        } catch (const std::exception& error) {
            LogFailure(std::string(kind.path) + ": " + error.what());
        } catch (...) {
            LogFailure(std::string(kind.path) + ": an unknown exception");
        }
    }

    // Answers and closes, dropping the unread rest of the request.
    void Refuse(Response response) {
        readingBody = awaitingRoom = false;
        clock.cancel();
        front.Waits(this, std::nullopt);
        // Nothing more of the request is read: what came of its body, and its room, go now, not after the answer and
        // the lingering.
        if (parser) std::string().swap(parser->get().body());
        buffer.clear();
        buffer.shrink_to_fit();
        front.bodies.Release(*this);
        Write(std::move(response), false, true);
    }

    void Write(Response answer, bool keepAlive, bool unread) {
        keepAlive = keepAlive && !front.stopping;
        auto out = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(answer.status),
                                                                       parser ? parser->get().version() : 11);
        out->set(http::field::content_type, answer.IsJson() ? "application/json" : "text/plain; charset=utf-8");
        if (answer.retryAfter > 0) out->set(http::field::retry_after, std::to_string(answer.retryAfter));
        out->keep_alive(keepAlive);
        out->body() = std::move(answer.body);
        answerHeld = std::move(answer.hold);
        out->prepare_payload();
        // An answer can be as large as a body, and takes as long.
        Lowest().expires_after(seconds(limits.bodySeconds));
        // An answer that isn't a refusal counts for its connection from the moment it goes, and a kept one waits from
        // then: by the time its client reads it, the connection is among those answered, behind every one answered
        // before.
        const auto answeredAt = Clock::now();
        if (out->result_int() < 400) front.Answered(this);
        auto written = [self = Self(), out, keepAlive, unread, answeredAt](beast::error_code error, std::size_t) {
            self->answering = false;
            // The body has been served and let go of by now.
            self->front.bodies.Release(*self);
            self->answerHeld.reset();
            self->LogAccess(out->result_int(), out->body().size());
            if (error) return;
            // A stop that came while it was written ends the connection here. A kept one lets go of the request's
            // header as it waits for the next.
            if (keepAlive && !self->front.stopping) {
                self->parser.reset();
                self->front.Waits(self.get(), Waiting::ForRequest, answeredAt);
                return self->Wait();
            }
            if (unread) return self->Linger();
            self->Shutdown();
        };
        http::async_write(*stream, *out, std::move(written));
    }

    // One line a request: never a body, a header's value or a token.
    void LogAccess(unsigned status, std::size_t bytes) {
        auto millis = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        char figures[64];
        std::snprintf(figures, sizeof figures, "%u %.1f ms %zu bytes", status, millis, bytes);
        Log(Timestamp() + " " + peer + " " + Printable(client) + " " + Printable(method) + " "
            + (kind ? path : Printable(path)) + " " + figures);
    }

    // A client that sends its whole body before it reads, as most do, may still be sending a large one seconds after
    // the answer on a busy machine: what it sends is dropped as long as it comes, up to twice a body and for a body's
    // time at most, so that it isn't reset before it has read the answer. A client that pauses is closed a second on.
    void Linger() {
        beast::error_code ignored;
        Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
        lingeringEnds = Clock::now() + seconds(limits.bodySeconds);
        Lowest().expires_after(lingering);
        Drop(false);
    }
    // What a client sends fast is dropped a TLS record's most at a time, and what trickles in `opening`, so that a
    // connection lingering long holds no buffer: what is dropped needs none of a body's size. Dropped 512 bytes a
    // read, 400 clients' 4 MiB bodies, refused, kept the threads so busy on a loaded machine that the headers of other
    // connections went unread to their deadline.
    void Drop(bool fast) {
        if (!fast) {
            buffer.clear();
            buffer.shrink_to_fit();
        }
        const asio::mutable_buffer into = fast ? buffer.prepare(smallBodyPart) : asio::buffer(opening);
        Lowest().async_read_some(into, [self = Self(), size = into.size()](beast::error_code error, std::size_t got) {
            self->droppedBytes += got;
            if (error || self->droppedBytes > 2 * self->limits.bodyBytes) return;
            self->Lowest().expires_at(std::min(Clock::now() + lingering, self->lingeringEnds));
            self->Drop(got == size);
        });
    }

    void Shutdown() {
        if constexpr (isTls) {
            Lowest().expires_after(lingering);
            stream->async_shutdown([self = Self()](beast::error_code) { self->Lowest().close(); });
        } else {
            beast::error_code ignored;
            Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
        }
    }

    Impl& front;
    const Limits& limits;
    const std::string peer;
    asio::any_io_executor executor;  // the connection's strand
    tcp::socket arriving;            // until the stream is made of it
    std::optional<Stream> stream;
    asio::steady_timer clock;  // for what the stream's own deadline doesn't time
    std::array<char, 512> opening;
    beast::flat_buffer buffer{64 << 10};
    std::optional<http::request_parser<http::string_body>> parser;
    bool first = true;
    std::size_t headerLooked = 0;     // of the buffer, for the header's end and bare LFs
    Clock::time_point firstDeadline;  // of the first request's header, the handshake within it
    bool shaking = false;             // the TLS handshake is in progress
    bool turnCut = false;             // the gate took its turn back
    bool answering = false;           // from a request's whole body until its answer is written
    // The request being served: its kind once its path is found, and its method and path as read, or `unread`; its
    // client as the limits read it, whose share of the bodies' caps it holds.
    static constexpr const char* unread = "-";
    const Api::Kind* kind = nullptr;
    std::string method, path, client = unread;
    std::shared_ptr<void> answerHeld;  // the room of the answer being written
    Clock::time_point bodyBegan, bodyDeadline, waitBegan;
    bool readingBody = false, tooSlow = false, cutForRoom = false;
    bool awaitingRoom = false;  // for room for its body, or, cut, for its turn to be told to come back
    bool draining = false;      // its body gone, what its client sends is read and dropped as it waits
    Clock::time_point started = Clock::now();
    std::size_t droppedBytes = 0;
    Clock::time_point lingeringEnds;  // the latest that what comes after a refusal is read to
};

Front::Impl::Impl(const Config& config, Api& api, const std::string& certificate, const std::string& privateKey)
    : config(config),
      limits(config.limits),
      api(api),
      workers(static_cast<std::size_t>(config.limits.workers)),
      capacity(config.limits.connections) {
    if (certificate.empty()) return;
    handshakes.Time(asio::make_strand(io));
    tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX* context = tls->native_handle();
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_options(context, SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_RENEGOTIATION | SSL_OP_NO_COMPRESSION);
    // An idle connection gives back its buffers.
    SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS);
    // TLS 1.2 resumes by tickets, which the server doesn't keep: its cache of sessions, 20,480 by default, would keep
    // the last flood's for their lifetime.
    SSL_CTX_sess_set_cache_size(context, 1024);
    // Key agreement by X25519 or P-256 alone: a client that offers P-384 first, as a system's defaults can, is asked
    // for one of those, a round trip more, where P-384 cost the server 3 ms of a thread a handshake against under 1:
    // a flood of new connections, each a handshake, took the threads that the players' own were waiting for.
    if (SSL_CTX_set_cipher_list(context, tls12Ciphers) != 1 || SSL_CTX_set1_groups_list(context, "X25519:P-256") != 1)
        throw std::runtime_error("this OpenSSL lacks the ciphers the server speaks");
    tls->use_certificate_chain_file(certificate);
    tls->use_private_key_file(privateKey, asio::ssl::context::pem);
}

Front::Impl::~Impl() {
    Stop();
    workers.join();
    handshakes.Stop();
}

int Front::Impl::Bind() {
    auto refuse = [&](const std::string& why) {
        return std::runtime_error("can't listen on " + config.address + ":" + std::to_string(config.port) + ": " + why);
    };
    boost::system::error_code error;
    tcp::endpoint at(asio::ip::make_address(config.address, error), static_cast<unsigned short>(config.port));
    if (error) throw refuse("that isn't an address");
    acceptor.open(at.protocol(), error);
    // Without SO_REUSEPORT, so that a second server can't share a port that one holds.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(at, error);
    if (error == asio::error::address_in_use) throw refuse("another program holds it");
    // The system caps the backlog at its own maximum.
    if (!error) acceptor.listen(INT_MAX, error);
    // Accepted without waiting too, as many as have come (AcceptWaiting).
    if (!error) acceptor.non_blocking(true, error);
    if (error) throw refuse(error.message());

    // Every connection is a file: take all the system allows, and keep room for the database's and the files'.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
        auto room = static_cast<std::int64_t>(std::min<rlim_t>(files.rlim_cur, 1 << 30)) - 2 * limits.workers - 64;
        capacity = std::max<std::int64_t>(1, std::min<std::int64_t>(capacity, room));
    }
    return acceptor.local_endpoint().port();
}

void Front::Impl::Serve() {
    if (stopping) return;
    asio::post(accepting, [this] { Accept(); });
    // A connection's handlers are caught at its boundary; what else throws (the acceptor's, a reply's way back) is
    // logged and the thread runs on, since a thread that ended would end the process.
    auto run = [this] {
        for (;;) {
            try {
                io.run();
                return;
            } catch (const std::exception& error) {
                LogFailure(std::string("the front's thread met: ") + error.what());
            } catch (...) {
                LogFailure("the front's thread met an unknown exception");
            }
        }
    };
    std::vector<std::thread> more;
    for (int i = 1; i < threads; ++i) more.emplace_back(run);
    run();
    for (std::thread& thread : more) thread.join();
    workers.join();
}

void Front::Impl::Stop() {
    if (stopping.exchange(true)) return;
    asio::post(accepting, [this] {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        pause.cancel();
    });
    // Closed outside the lock: the last hold of a connection ends in its destructor, which takes the lock.
    std::vector<std::shared_ptr<Open>> open;
    {
        std::lock_guard lock(mutex);
        for (auto& [at, registered] : connections)
            if (std::shared_ptr<Open> connection = registered.lock()) open.push_back(std::move(connection));
    }
    for (const auto& connection : open) connection->Close();
}

void Front::Impl::Boundary::Caught(std::exception_ptr thrown) noexcept {
    try {
        std::string what = "an unknown exception";
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {
        }
        LogFailure("a connection from " + peer + " ended on what it met: " + what);
    } catch (...) {
    }
    if (std::shared_ptr<Open> open = connection.lock()) open->Abandon();
}

void Front::Impl::Accept() {
    // Each connection runs on a strand of its own, within its boundary.
    auto boundary = std::make_shared<Boundary>();
    asio::any_io_executor executor = Guarded(asio::make_strand(io), boundary);
    acceptor.async_accept(executor, [this, boundary](boost::system::error_code error, tcp::socket socket) {
        if (stopping || error == asio::error::operation_aborted) return;
        if (error) {
            // Out of file descriptors, most likely: a moment's pause rather than a spin.
            pause.expires_after(std::chrono::milliseconds(50));
            pause.async_wait([this](boost::system::error_code waited) {
                if (!waited) Accept();
            });
            return;
        }
        // A connection that couldn't be admitted (out of memory, most likely) is closed with its socket; the next
        // is still accepted.
        try {
            Admit(std::move(socket), boundary);
        } catch (const std::exception& failed) {
            LogFailure(std::string("a connection couldn't be admitted: ") + failed.what());
        }
        AcceptWaiting();
        Accept();
    });
}

// The connections waiting in the backlog are taken all at once: one a turn of the threads' queue, which a flood of
// handshakes makes long, would leave a player's new connection behind thousands of an attacker's there, for seconds.
void Front::Impl::AcceptWaiting() {
    for (int taken = 0; taken < 1024 && !stopping; ++taken) {
        auto boundary = std::make_shared<Boundary>();
        boost::system::error_code error;
        tcp::socket socket(asio::any_io_executor(Guarded(asio::make_strand(io), boundary)));
        acceptor.accept(socket, error);
        if (error) return;
        try {
            Admit(std::move(socket), boundary);
        } catch (const std::exception& failed) {
            LogFailure(std::string("a connection couldn't be admitted: ") + failed.what());
        }
    }
}

void Front::Impl::Admit(tcp::socket socket, const std::shared_ptr<Boundary>& boundary) {
    boost::system::error_code error;
    tcp::endpoint remote = socket.remote_endpoint(error);
    if (error) return;
    std::string address = PeerAddress(remote.address());
    // An IPv6 host counts by its /64, as it may take any address of it.
    const std::string who = Who(address, limits.ipv6PrefixBits);
    std::shared_ptr<Open> closing;
    {
        std::lock_guard lock(mutex);
        // A proxy that we trust speaks for many clients, so its address has no cap of its own.
        bool proxy = std::find(config.proxies.begin(), config.proxies.end(), address) != config.proxies.end();
        bool full = counts.open >= capacity, fromHere = !proxy && openFrom[who] >= limits.connectionsPerAddress;
        std::optional<Open*> chosen;
        if (full && !fromHere) chosen = places.Choose(capacity);
        if (chosen) {
            closing = connections[*chosen].lock();
            ++counts.closedForRoom;
            full = false;
            if (Clock::now() - roomLogged >= seconds(1)) {
                roomLogged = Clock::now();
                Log(Timestamp() + " " + address
                    + " took the place of the connection that had done least for it: " + std::to_string(counts.open)
                    + " open, " + std::to_string(counts.closedForRoom) + " closed so far to make room");
            }
        }
        if (full || fromHere) {
            ++counts.refused;
            if (openFrom[who] == 0) openFrom.erase(who);
            // One line a second at most: a flood of refusals mustn't become a flood of the log.
            if (Clock::now() - refusalLogged >= seconds(1)) {
                refusalLogged = Clock::now();
                Log(Timestamp() + " " + address + (who != address ? " (" + who + ")" : "") + " refused a connection: "
                    + std::to_string(counts.open) + " open, " + std::to_string(counts.refused) + " refused so far");
            }
            return;  // the socket closes as it goes
        }
        ++counts.open;
        ++openFrom[who];
    }
    // It counts out once it has gone, and until then the open ones are one past the cap: the next new one closes the
    // next chosen.
    if (closing) closing->Close();
    // An answer goes at once, not after the client's delayed acknowledgement.
    socket.set_option(tcp::no_delay(true), error);
    boundary->peer = address;
    auto start = [this, &boundary, &who](auto made) {
        boundary->connection = made;
        Register(made, who);
        made->Start();
    };
    if (tls)
        start(std::make_shared<Connection<TlsStream>>(*this, address, std::move(socket)));
    else
        start(std::make_shared<Connection<beast::tcp_stream>>(*this, address, std::move(socket)));
}

void Front::Impl::Register(const std::shared_ptr<Open>& connection, const std::string& who) {
    std::lock_guard lock(mutex);
    connections[connection.get()] = connection;
    places.Came(connection.get(), who, Clock::now());
    // Admitted while Stop ran: it goes the way of the others.
    if (stopping) connection->Close();
}

void Front::Impl::Waits(Open* connection, std::optional<Waiting> what, Clock::time_point since) {
    std::lock_guard lock(mutex);
    if (!what)
        places.Busy(connection);
    else
        places.Waits(connection, *what == Waiting::ForRequest, since);
}

void Front::Impl::Answered(Open* connection) {
    std::lock_guard lock(mutex);
    places.Answered(connection);
}

BodiesHeld::Room Front::Impl::Hold(BodiesHeld::Body& body, const std::string& address, std::size_t bytes, bool small) {
    // A proxy's own address is the client only where it didn't say whose the request was: it has no share.
    bool proxy = std::find(config.proxies.begin(), config.proxies.end(), address) != config.proxies.end();
    return bodies.Hold(body, Who(address, limits.ipv6PrefixBits), bytes, small, !proxy);
}

void Front::Impl::Closed(Open* connection, const std::string& address) {
    std::lock_guard lock(mutex);
    connections.erase(connection);
    places.Gone(connection);
    --counts.open;
    const std::string who = Who(address, limits.ipv6PrefixBits);
    if (--openFrom[who] <= 0) openFrom.erase(who);
}

Front::Front(const Config& config, Api& api, const std::string& certificate, const std::string& privateKey)
    : impl(std::make_unique<Impl>(config, api, certificate, privateKey)) {}

Front::~Front() = default;

int Front::Bind() {
    return impl->Bind();
}

void Front::Serve() {
    impl->Serve();
}

void Front::Stop() {
    impl->Stop();
}

Front::Counts Front::Connections() const {
    std::lock_guard lock(impl->mutex);
    return impl->counts;
}

}  // namespace orvak::server
