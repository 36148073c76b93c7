#include "TlsStream.h"

#include <cerrno>

#include <boost/asio/ssl/error.hpp>
#include <openssl/err.h>

namespace orvak::server {

namespace asio = boost::asio;

TlsStream::Shared::Shared(Socket socket, SSL_CTX* context)
    : socket(std::move(socket)), tls(SSL_new(context)), deadline(this->socket.get_executor()) {}

TlsStream::Shared::~Shared() {
    SSL_free(tls);
}

TlsStream::TlsStream(Socket socket, SSL_CTX* context, HandshakeSteps* steps, ClientWaits* waits, std::size_t rank)
    : shared(std::make_shared<Shared>(std::move(socket), context)), steps(steps), waits(waits), rank(rank) {
    if (!shared->tls) throw std::bad_alloc();
    // The library reads and writes the descriptor itself, and must find it non-blocking; it writes with write(), so
    // that a connection the client has reset would raise SIGPIPE, which the program ignores.
    shared->socket.non_blocking(true);
    SSL_set_fd(shared->tls, static_cast<int>(shared->socket.native_handle()));
    SSL_set_accept_state(shared->tls);
    // A write that took part of what it was given says so, as a write_some does, and one tried again may come from
    // where its operation has moved; the library's record buffers go back whenever nothing is in flight (the context
    // asks it too).
    SSL_set_mode(shared->tls,
                 SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // A record's header and its body in one read from the socket, and the records that came with it, rather than a
    // read for each; what is read ahead is in flight, and its buffer goes back once it has been taken.
    SSL_set_read_ahead(shared->tls, 1);
}

TlsStream::~TlsStream() = default;

// The deadline is a time alone until an operation waits on the socket: the timer is set only then, and set again only
// for an earlier deadline, so that a request's many deadlines cost no timer each. Its handler holds the stream's state
// weakly, as it can come once the connection has gone.
void TlsStream::expires_at(Clock::time_point when) {
    shared->expiry = when;
    if (shared->armed && when < shared->armedFor) Arm(shared);
}

void TlsStream::expires_never() {
    shared->expiry = Clock::time_point::max();
}

void TlsStream::Arm(const std::shared_ptr<Shared>& shared) {
    shared->armed = true;
    shared->armedFor = shared->expiry;
    shared->deadline.expires_at(shared->expiry);
    shared->deadline.async_wait([weak = std::weak_ptr<Shared>(shared), set = ++shared->timerSet](Error error) {
        std::shared_ptr<Shared> shared = weak.lock();
        // Set again since, for an earlier deadline: that one's handler is the timer's now.
        if (!shared || set != shared->timerSet) return;
        shared->armed = false;
        if (error || shared->waiting == 0) return;
        // The deadline moved on while the timer ran.
        if (shared->expiry > Clock::now()) return Arm(shared);
        shared->timedOut = true;
        shared->socket.close(error);
    });
}

void TlsStream::cancel() {
    Error ignored;
    shared->socket.cancel(ignored);
}

void TlsStream::close() {
    Error ignored;
    shared->socket.close(ignored);
    shared->deadline.cancel();
}

TlsStream::Attempt TlsStream::Result(SSL* tls, int returned, std::size_t bytes) {
    if (returned > 0) return {.bytes = bytes};
    switch (SSL_get_error(tls, returned)) {
        case SSL_ERROR_NONE: return {.bytes = bytes};
        case SSL_ERROR_WANT_READ: return {.wantRead = true};
        case SSL_ERROR_WANT_WRITE: return {.wantWrite = true};
        case SSL_ERROR_ZERO_RETURN: return {.error = asio::error::eof};
        case SSL_ERROR_SYSCALL:
            // Closed without the closing alert, or the system's own error.
            if (errno == 0 || errno == EAGAIN) return {.error = asio::ssl::error::stream_truncated};
            return {.error = Error(errno, boost::system::system_category())};
        default:
            if (unsigned long code = ERR_get_error())
                return {.error = Error(static_cast<int>(code), asio::error::get_ssl_category())};
            return {.error = asio::error::connection_aborted};
    }
}

}  // namespace orvak::server
