#include "frontend/Http.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QTimer>

#include "frontend/QtTypes.h"

namespace orvak {
namespace {

constexpr qint64 LargestReply = 4 << 20;

bool IsSafe(const QUrl& url) {
    const bool isLocal = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && isLocal);
}

Result<std::string> Outcome(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return Error{"the reply took too long or was too large"};

    // Qt's own words for these hold the address, which may have a key in it.
    if (status != 0 && status / 100 != 2) return Error{"the server answered " + std::to_string(status)};
    if (reply.error() != QNetworkReply::NoError) return Error{reply.errorString().toStdString()};
    return reply.readAll().toStdString();
}

}  // namespace

void Http::Get(const HttpRequest& request, std::function<void(Result<std::string>)> done) {
    QNetworkRequest message(QUrl(ToQt(request.Url)));
    if (!IsSafe(message.url())) {
        return QTimer::singleShot(0, &listener, [done] { done(Error{"the address must begin with https://"}); });
    }
    for (const auto& [name, value] : request.Headers) {
        message.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    // The headers may hold a key, which is for that server alone.
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply* reply = network.get(message);
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(request.Timeout), reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &listener, [reply](qint64 received) {
        if (received > LargestReply) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &listener, [reply, done = std::move(done)] {
        reply->deleteLater();
        done(Outcome(*reply));
    });
}

}  // namespace orvak
