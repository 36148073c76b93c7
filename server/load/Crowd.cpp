// The attackers' crowd: every connection a small state of its own on one epoll, so that thousands cost the attacker
// a thread, and the server meets them all at once.
#include "Crowd.h"

#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvak::server {
namespace {

using Clock = std::chrono::steady_clock;

// The bytes of a ClientHello, made once: every connection of a half-done handshake sends the same and no more.
std::string ClientHello(SSL_CTX* context) {
    SSL* ssl = SSL_new(context);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(ssl, in, out);
    SSL_connect(ssl);
    char* data = nullptr;
    long size = BIO_get_mem_data(out, &data);
    std::string hello(data, static_cast<std::size_t>(size));
    SSL_free(ssl);
    return hello;
}

class Crowd {
public:
    Crowd(const CrowdPlan& plan, int port) : plan(plan), members(static_cast<std::size_t>(plan.connections)) {
        server = {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        context = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
        SSL_CTX_set_mode(
            context, SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        if (plan.tls == CrowdPlan::Tls::HelloOnly) hello = ClientHello(context);
        for (std::size_t i = 0; i < members.size(); ++i) members[i].from = plan.from[i % plan.from.size()];
        poller = epoll_create1(EPOLL_CLOEXEC);
    }
    ~Crowd() {
        for (Member& member : members) Drop(member, Clock::now());
        close(poller);
        SSL_CTX_free(context);
    }
    Crowd(const Crowd&) = delete;

    CrowdCounts Run(const std::atomic<bool>& running) {
        std::vector<epoll_event> events(1024);
        while (running) {
            auto now = Clock::now();
            for (std::size_t i = 0; i < members.size(); ++i) {
                Member& member = members[i];
                if (member.state == State::Idle && member.due <= now)
                    Open(member, static_cast<std::uint32_t>(i));
                else if (member.state == State::Holding && plan.dripEvery.count() > 0 && member.due <= now) {
                    member.due = now + plan.dripEvery;
                    if (SSL_write(member.ssl, &plan.drip, 1) == 1) ++sent;
                }
            }
            int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), 20);
            now = Clock::now();
            for (int e = 0; e < ready; ++e) Step(members[events[e].data.u32], events[e].events, now);
        }
        counts.sentKiB = sent / 1024;
        return counts;
    }

private:
    enum class State { Idle, Connecting, Handshaking, Sending, Holding };
    struct Member {
        int fd = -1;
        SSL* ssl = nullptr;
        State state = State::Idle;
        std::size_t written = 0;  // of the plan's first bytes
        Clock::time_point due;    // to be made again, or to drip its next byte
        std::string from;
    };

    void Open(Member& member, std::uint32_t index) {
        member.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (member.fd < 0) return Drop(member, Clock::now());
        counts.mostOpen = std::max(counts.mostOpen, ++open);
        sockaddr_in mine{.sin_family = AF_INET};
        inet_pton(AF_INET, member.from.c_str(), &mine.sin_addr);
        if (bind(member.fd, reinterpret_cast<sockaddr*>(&mine), sizeof mine) != 0
            || (connect(member.fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
            Drop(member, Clock::now());
            return;
        }
        epoll_event event{.events = EPOLLOUT, .data = {.u32 = index}};
        epoll_ctl(poller, EPOLL_CTL_ADD, member.fd, &event);
        member.state = State::Connecting;
        member.written = 0;
        ++counts.opened;
    }

    void Watch(Member& member, std::uint32_t events) {
        epoll_event event{.events = events, .data = {.u32 = static_cast<std::uint32_t>(&member - members.data())}};
        epoll_ctl(poller, EPOLL_CTL_MOD, member.fd, &event);
    }

    // What the library wants next, or the end of the connection.
    void Wants(Member& member, int result, Clock::time_point now) {
        int error = SSL_get_error(member.ssl, result);
        if (error == SSL_ERROR_WANT_READ)
            Watch(member, EPOLLIN);
        else if (error == SSL_ERROR_WANT_WRITE)
            Watch(member, EPOLLOUT);
        else
            Closed(member, now);
    }

    void Step(Member& member, std::uint32_t events, Clock::time_point now) {
        if (member.state == State::Connecting) {
            int error = 0;
            socklen_t size = sizeof error;
            getsockopt(member.fd, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0 || (events & (EPOLLERR | EPOLLHUP))) return Closed(member, now);
            if (plan.tls == CrowdPlan::Tls::HelloOnly) {
                if (send(member.fd, hello.data(), hello.size(), MSG_NOSIGNAL) > 0) sent += hello.size();
                member.state = State::Holding;
                return Watch(member, EPOLLIN);
            }
            member.ssl = SSL_new(context);
            SSL_set_fd(member.ssl, member.fd);
            SSL_set_connect_state(member.ssl);
            member.state = State::Handshaking;
        }
        if (member.state == State::Handshaking) {
            int result = SSL_do_handshake(member.ssl);
            if (result != 1) return Wants(member, result, now);
            ++counts.handshakes;
            member.state = State::Sending;
        }
        if (member.state == State::Sending) {
            while (member.written < plan.first.size()) {
                int result = SSL_write(member.ssl, plan.first.data() + member.written,
                                       static_cast<int>(plan.first.size() - member.written));
                if (result <= 0) return Wants(member, result, now);
                member.written += static_cast<std::size_t>(result);
                sent += result;
            }
            member.state = State::Holding;
            member.due = now + plan.dripEvery;
            return Watch(member, EPOLLIN);
        }
        // Holding: anything the server says (an answer, or the end) ends this try, and the connection is made again.
        char buffer[4096];
        if (!member.ssl) {
            // A handshake left half done reads what the server says to its hello, and never answers it.
            ssize_t got = recv(member.fd, buffer, sizeof buffer, 0);
            if (got > 0 || (got < 0 && (errno == EAGAIN || errno == EINTR))) return;
            return Closed(member, now);
        }
        int result = SSL_read(member.ssl, buffer, sizeof buffer);
        if (result > 0) {
            ++counts.answered;
            return Closed(member, now);
        }
        if (SSL_get_error(member.ssl, result) != SSL_ERROR_WANT_READ) return Closed(member, now);
    }

    void Closed(Member& member, Clock::time_point now) {
        ++counts.closed;
        Drop(member, now);
    }

    // Not faster than a client that waits a moment between tries.
    void Drop(Member& member, Clock::time_point now) {
        if (member.ssl) SSL_free(member.ssl);
        if (member.fd >= 0) {
            close(member.fd);
            --open;
        }
        member = {.due = now + std::chrono::milliseconds(50), .from = std::move(member.from)};
    }

    const CrowdPlan& plan;
    std::vector<Member> members;
    sockaddr_in server{};
    SSL_CTX* context = nullptr;
    std::string hello;
    int poller = -1;
    long open = 0, sent = 0;
    CrowdCounts counts;
};

}  // namespace

CrowdCounts RunCrowd(const CrowdPlan& plan, int port, const std::atomic<bool>& running) {
    Crowd crowd(plan, port);
    return crowd.Run(running);
}

}  // namespace orvak::server
