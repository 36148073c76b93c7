#include "Front.h"

#include <cstdio>
#include <mutex>

#include <httplib.h>

#include "wire/Wire.h"

namespace orvak::server {

void Log(const std::string& line) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s\n", line.c_str());
}

struct Front::Impl {
    const Config& config;
    std::unique_ptr<httplib::Server> server;
};

Front::Front(const Config& config, Api& api, Store& store, const std::string& certificate,
             const std::string& privateKey)
    : impl(new Impl{config, nullptr}) {
    if (certificate.empty())
        impl->server = std::make_unique<httplib::Server>();
    else
        impl->server = std::make_unique<httplib::SSLServer>(certificate.c_str(), privateKey.c_str());
    httplib::Server& server = *impl->server;
    const Limits& limits = config.limits;
    int workers = limits.workers;
    server.new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<std::size_t>(workers)); };
    // A larger body is refused with a 413 before it is read.
    server.set_payload_max_length(limits.bodyBytes);
    server.set_read_timeout(limits.timeoutSeconds, 0);
    server.set_write_timeout(limits.timeoutSeconds, 0);
    server.set_keep_alive_timeout(limits.timeoutSeconds);
    // The library's default closes a connection after 5 requests, so that a client on TLS shook hands every fifth
    // request, and the server spent more than half its time on the handshakes' arithmetic.
    server.set_keep_alive_max_count(10000);
    // An answer goes at once, not after the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);

    auto header = [](const httplib::Request& request, const char* name) -> std::optional<std::string> {
        if (!request.has_header(name)) return std::nullopt;
        return request.get_header_value(name);
    };
    server.Post(".*", [&api, header](const httplib::Request& in, httplib::Response& out) {
        Request request{.path = in.path,
                        .body = in.body,
                        .serverKey = header(in, std::string(wire::KeyHeader).c_str()),
                        .authorization = header(in, "Authorization"),
                        .forwardedFor = header(in, "X-Forwarded-For"),
                        .peer = in.remote_addr};
        Response response;
        try {
            response = api.Handle(request);
        } catch (const std::exception& error) {
            // Not acknowledged: the client may try again. The message names no value of the request.
            Log("POST " + in.path + ": " + error.what());
            response = {503, "The server can't store that now: try again"};
        }
        out.status = response.status;
        if (response.retryAfter > 0) out.set_header("Retry-After", std::to_string(response.retryAfter));
        out.set_content(response.body, response.IsJson() ? "application/json" : "text/plain; charset=utf-8");
    });
    // For a load balancer: answers 200 while the database answers.
    server.Get("/health", [&store](const httplib::Request&, httplib::Response& out) {
        try {
            store.Db().Read([](Connection& connection) { connection.Exec("SELECT 1"); });
            out.set_content("ok\n", "text/plain");
        } catch (const std::exception&) {
            out.status = 503;
            out.set_content("the database doesn't answer\n", "text/plain");
        }
    });
}

Front::~Front() = default;

int Front::Bind() {
    if (impl->config.port == 0) return impl->server->bind_to_any_port(impl->config.address.c_str());
    return impl->server->bind_to_port(impl->config.address.c_str(), impl->config.port) ? impl->config.port : -1;
}

void Front::Serve() {
    impl->server->listen_after_bind();
}

void Front::Stop() {
    impl->server->stop();
}

}  // namespace orvak::server
