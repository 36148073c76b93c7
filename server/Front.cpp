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

Response Answer(Api& api, const Request& request) {
    try {
        return api.Handle(request);
    } catch (const std::exception& error) {
        // Not acknowledged: the client may try again. The message names no value of the request.
        Log("POST " + request.path + ": " + error.what());
        return {503, "The server can't store that now: try again"};
    }
}

Response Health(Store& store) {
    try {
        store.Db().Read([](Connection& connection) { connection.Exec("SELECT 1"); });
        return {200, "ok\n"};
    } catch (const std::exception&) {
        return {503, "the database doesn't answer\n"};
    }
}

namespace {

struct HttplibFront : Front::Impl {
    const Config& config;
    std::unique_ptr<httplib::Server> server;

    HttplibFront(const Config& config, Api& api, Store& store, const std::string& certificate,
                 const std::string& privateKey)
        : config(config) {
        if (certificate.empty())
            server = std::make_unique<httplib::Server>();
        else
            server = std::make_unique<httplib::SSLServer>(certificate.c_str(), privateKey.c_str());
        const Limits& limits = config.limits;
        int workers = limits.workers;
        server->new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<std::size_t>(workers)); };
        // A larger body is refused with a 413 before it is read.
        server->set_payload_max_length(limits.bodyBytes);
        server->set_read_timeout(limits.timeoutSeconds, 0);
        server->set_write_timeout(limits.timeoutSeconds, 0);
        server->set_keep_alive_timeout(limits.timeoutSeconds);
        // The library's default closes a connection after 5 requests, so that a client on TLS shook hands every fifth
        // request, and the server spent more than half its time on the handshakes' arithmetic.
        server->set_keep_alive_max_count(10000);
        // An answer goes at once, not after the client's delayed acknowledgement.
        server->set_tcp_nodelay(true);

        auto header = [](const httplib::Request& request, const char* name) -> std::optional<std::string> {
            if (!request.has_header(name)) return std::nullopt;
            return request.get_header_value(name);
        };
        server->Post(".*", [&api, header](const httplib::Request& in, httplib::Response& out) {
            Response response = Answer(api, {.path = in.path,
                                             .body = in.body,
                                             .serverKey = header(in, std::string(wire::KeyHeader).c_str()),
                                             .authorization = header(in, "Authorization"),
                                             .forwardedFor = header(in, "X-Forwarded-For"),
                                             .peer = in.remote_addr});
            out.status = response.status;
            if (response.retryAfter > 0) out.set_header("Retry-After", std::to_string(response.retryAfter));
            out.set_content(response.body, response.IsJson() ? "application/json" : "text/plain; charset=utf-8");
        });
        // For a load balancer: answers 200 while the database answers.
        server->Get("/health", [&store](const httplib::Request&, httplib::Response& out) {
            Response response = Health(store);
            out.status = response.status;
            out.set_content(response.body, "text/plain");
        });
    }

    int Bind() override {
        if (config.port == 0) return server->bind_to_any_port(config.address.c_str());
        return server->bind_to_port(config.address.c_str(), config.port) ? config.port : -1;
    }
    void Serve() override { server->listen_after_bind(); }
    void Stop() override { server->stop(); }
};

}  // namespace

std::unique_ptr<Front::Impl> MakeHttplibFront(const Config& config, Api& api, Store& store,
                                              const std::string& certificate, const std::string& privateKey) {
    return std::make_unique<HttplibFront>(config, api, store, certificate, privateKey);
}

Front::Front(const Config& config, Api& api, Store& store, const std::string& certificate,
             const std::string& privateKey)
    : impl(config.front == "beast" ? MakeBeastFront(config, api, store, certificate, privateKey)
                                   : MakeHttplibFront(config, api, store, certificate, privateKey)) {}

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

}  // namespace orvak::server
