// A server's TLS over a connection's socket, the TLS library working on the socket itself. A stream of TLS that keeps
// buffers between the library and the socket holds about 50 KiB a connection for as long as it lasts, a kept one
// waiting for its next request too; this one holds none, and the library, told to, lets go of its own record buffers
// whenever a connection has nothing in flight, so that a kept connection costs a few KiB.
//
// Its reads and writes are beast's stream's: http::async_read_header and async_write work on it. Each operation tries
// the library and, where it wants the socket readable or writable, waits for that and tries again. Its handlers run
// on the socket's executor (the connection's strand), never within the call that starts them. The deadline is kept
// as a beast::tcp_stream keeps its own: an operation waiting past it fails with beast::error::timeout and the socket
// is closed; cancel() ends a waiting operation with operation_aborted.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/async_base.hpp>
#include <boost/beast/core/error.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include "HandshakeSteps.h"

namespace orvak::server {

class TlsStream {
public:
    using executor_type = boost::asio::any_io_executor;
    using Socket = boost::asio::ip::tcp::socket;
    using Clock = std::chrono::steady_clock;
    using Error = boost::beast::error_code;

    // Told, on the connection's strand, as the handshake begins and ends each wait on its client: for what the client
    // sends next, or for it to take what the server sent. What lies between is the server's own time.
    class ClientWaits {
    public:
        virtual void OnClientWait(bool waiting) = 0;

    protected:
        ~ClientWaits() = default;
    };

    // The handshake's steps take their turns among `steps`'s, where it is given, at `rank` there, and its waits on
    // the client are told to `waits`.
    TlsStream(Socket socket, SSL_CTX* context, HandshakeSteps* steps = nullptr, ClientWaits* waits = nullptr,
              std::size_t rank = 0);
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;
    ~TlsStream();

    executor_type get_executor() { return shared->socket.get_executor(); }
    Socket& socket() { return shared->socket; }
    SSL* native_handle() { return shared->tls; }

    void expires_at(Clock::time_point when);
    void expires_after(Clock::duration after) { expires_at(Clock::now() + after); }
    void expires_never();
    void cancel();
    void close();

    // The server's side of the handshake.
    template <typename Token>
    auto async_handshake(Token&& token) {
        return Start<void(Error)>(
            std::forward<Token>(token), [](SSL* tls) { return Result(tls, SSL_accept(tls)); }, steps, waits, rank);
    }
    // Sends the closing alert and waits for the client's, as long as the deadline lets it.
    template <typename Token>
    auto async_shutdown(Token&& token) {
        return Start<void(Error)>(std::forward<Token>(token), [](SSL* tls) {
            int done = SSL_shutdown(tls);
            // The first call sends ours; the next reads the client's.
            if (done == 0) done = SSL_shutdown(tls);
            return Result(tls, done);
        });
    }
    template <typename Buffers, typename Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        auto into = First<boost::asio::mutable_buffer>(buffers);
        return Start<void(Error, std::size_t)>(std::forward<Token>(token), [into](SSL* tls) {
            std::size_t got = 0;
            int done = into.size() == 0 || SSL_read_ex(tls, into.data(), into.size(), &got);
            return Result(tls, done, got);
        });
    }
    // A first buffer smaller than a record is sent with what follows it, up to a record, as an answer's header with
    // its body: a record each would cost a write and a packet apiece.
    template <typename Buffers, typename Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        auto from = First<boost::asio::const_buffer>(buffers);
        std::string gathered;
        if (from.size() < recordBytes && boost::asio::buffer_size(buffers) > from.size()) {
            gathered.resize(std::min(boost::asio::buffer_size(buffers), recordBytes));
            boost::asio::buffer_copy(boost::asio::buffer(gathered), buffers);
        }
        return Start<void(Error, std::size_t)>(
            std::forward<Token>(token), [from, gathered = std::move(gathered)](SSL* tls) {
                auto out = gathered.empty() ? from : boost::asio::buffer(gathered);
                std::size_t put = 0;
                int done = out.size() == 0 || SSL_write_ex(tls, out.data(), out.size(), &put);
                return Result(tls, done, put);
            });
    }

private:
    static constexpr std::size_t recordBytes = 16 << 10;  // the most that a TLS record holds

    // What an attempt came to: done (with an error or not), or waiting for the socket.
    struct Attempt {
        Error error;
        std::size_t bytes = 0;
        bool wantRead = false, wantWrite = false;
    };
    static Attempt Result(SSL* tls, int returned, std::size_t bytes = 0);

    template <typename Buffer, typename Buffers>
    static Buffer First(const Buffers& buffers) {
        for (auto at = boost::asio::buffer_sequence_begin(buffers); at != boost::asio::buffer_sequence_end(buffers);
             ++at)
            if (Buffer buffer(*at); buffer.size() > 0) return buffer;
        return {};
    }

    // The socket, the library's state and the deadline, shared with the deadline's handler, which may come after the
    // stream has gone.
    struct Shared {
        Shared(Socket socket, SSL_CTX* context);
        ~Shared();
        Socket socket;
        SSL* tls;
        boost::asio::steady_timer deadline;
        Clock::time_point expiry = Clock::time_point::max(), armedFor;
        bool armed = false;  // the timer is set, for `armedFor`
        int timerSet = 0;    // how many times it has been
        int waiting = 0;     // operations waiting on the socket
        bool timedOut = false;
    };
    std::shared_ptr<Shared> shared;
    HandshakeSteps* steps;
    ClientWaits* waits;
    std::size_t rank;
    // Sets the timer for the deadline.
    static void Arm(const std::shared_ptr<Shared>& shared);

    template <typename Handler, typename Try, bool counts>
    class Operation : public boost::beast::async_base<Handler, executor_type> {
    public:
        Operation(Handler&& handler, std::shared_ptr<Shared> shared, Try attempt, HandshakeSteps* steps,
                  ClientWaits* waits, std::size_t rank)
            : boost::beast::async_base<Handler, executor_type>(std::move(handler), shared->socket.get_executor()),
              shared(std::move(shared)),
              attempt(std::move(attempt)),
              steps(steps),
              waits(waits),
              rank(rank) {
            Tried(Error(), false);
        }
        Operation(Operation&&) = default;

        // Tried again each time the socket is ready, until done.
        void operator()(Error waited) {
            --shared->waiting;
            if (waits) waits->OnClientWait(false);
            Tried(waited, true);
        }

    private:
        void Tried(Error waited, bool continuation) {
            Attempt got;
            if (waited) got.error = waited;
            // Past its deadline, or once the socket has closed, the library isn't called: the socket's descriptor may
            // already be another connection's.
            else if (shared->expiry <= Clock::now())
                got.error = Timeout();
            else if (!shared->socket.is_open())
                got.error = boost::asio::error::bad_descriptor;
            else {
                if (steps && !holding) {
                    if (!steps->Take()) return Park(continuation);
                    holding = true;
                }
                // The library's queue of errors and errno are the thread's: cleared, so that what it says is this
                // call's.
                ERR_clear_error();
                errno = 0;
                got = attempt(shared->tls);
            }
            // The room is given back however the attempt went, or once it is found not to be made.
            if (holding) {
                holding = false;
                steps->Give();
            }
            if (got.error == boost::asio::error::operation_aborted && shared->timedOut) got.error = Timeout();
            if (got.wantRead || got.wantWrite) {
                ++shared->waiting;
                if (!shared->armed && shared->expiry != Clock::time_point::max()) Arm(shared);
                if (waits) waits->OnClientWait(true);
                Socket& socket = shared->socket;
                socket.async_wait(got.wantRead ? Socket::wait_read : Socket::wait_write, std::move(*this));
                return;
            }
            if constexpr (!counts)
                this->complete(continuation, got.error);
            else
                this->complete(continuation, got.error, got.bytes);
        }

        // Waits for room among the handshakes' steps, on the heap, and is tried again on its strand once it has it.
        void Park(bool continuation) {
            auto parked = std::make_shared<Operation>(std::move(*this));
            auto executor = parked->shared->socket.get_executor();
            if (parked->steps->Wait(
                    [parked, executor] {
                        boost::asio::post(executor, [parked] {
                            parked->holding = true;
                            parked->Tried(Error(), true);
                        });
                    },
                    parked->rank))
                return;
            parked->holding = true;
            parked->Tried(Error(), continuation);
        }

        // The deadline passed: the socket is closed, as beast's own stream closes it.
        Error Timeout() {
            shared->timedOut = false;
            Error ignored;
            shared->socket.close(ignored);
            return boost::beast::error::timeout;
        }
        std::shared_ptr<Shared> shared;
        Try attempt;
        HandshakeSteps* steps;  // where the attempts take their turns, or null
        ClientWaits* waits;     // told of its waits on the socket, or null
        std::size_t rank;       // its place among the steps waiting
        bool holding = false;   // room among them, for the next attempt
    };

    template <typename Signature, typename Token, typename Try>
    auto Start(Token&& token, Try attempt, HandshakeSteps* steps = nullptr, ClientWaits* waits = nullptr,
               std::size_t rank = 0) {
        return boost::asio::async_initiate<Token, Signature>(
            [](auto handler, std::shared_ptr<Shared> shared, Try attempt, HandshakeSteps* steps, ClientWaits* waits,
               std::size_t rank) {
                constexpr bool counts = !std::is_same_v<Signature, void(Error)>;
                Operation<std::decay_t<decltype(handler)>, Try, counts>(std::move(handler), std::move(shared),
                                                                        std::move(attempt), steps, waits, rank);
            },
            token, shared, std::move(attempt), steps, waits, rank);
    }
};

}  // namespace orvak::server
