#include "frontend/Http.h"

#include <QFileInfo>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include "frontend/QtTypes.h"

namespace orvak {
namespace {

constexpr qint64 LargestReply = 4 << 20;
// Marks a reply cut off for its size, as against one that took too long.
constexpr const char* TooLarge = "orvakTooLarge";

// Only a failure before the request is out shows that it wasn't carried out. One after, such as a connection closed
// or reset while the answer was awaited, may belong to a request that the server did.
Failing KindOf(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::SslHandshakeFailedError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::InsecureRedirectError:
        case QNetworkReply::TooManyRedirectsError: return Failing::Plainly;
        default: return Failing::Unanswered;
    }
}

Result<HttpReply> Outcome(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::OperationCanceledError) {
        if (reply.property(TooLarge).toBool()) return Error{"the reply was too large"};
        // The request went out: the server may have done it, and its answer is what didn't come.
        return Error{"no answer came in time", Failing::Unanswered};
    }
    // An answer of any status is an answer; Qt's words for the others hold the address, which may have a key in it.
    if (status != 0) return HttpReply{status, reply.readAll().toStdString()};
    if (reply.error() != QNetworkReply::NoError) return Error{reply.errorString().toStdString(), KindOf(reply.error())};
    return Error{"the server said nothing"};
}

}  // namespace

// Without the file's certificates a server of the player's own fails as one whose certificate is self-signed, which
// says nothing of the file.
Http::Http(const QString& alsoTrusted) {
    if (alsoTrusted.isEmpty()) return;
    trusted = QSslCertificate::fromPath(alsoTrusted);
    if (!trusted.isEmpty()) return;
    const QFileInfo file(alsoTrusted);
    const std::string path = alsoTrusted.toStdString();
    trustProblem = !file.exists() ? "the certificate file " + path + " that settings.ini names is missing"
                   : !file.isReadable()
                       ? "the certificate file " + path + " that settings.ini names can't be read"
                       : "the certificate file " + path + " that settings.ini names holds no certificate";
}

void Http::Send(const HttpRequest& request, std::function<void(Result<HttpReply>)> done) {
    QNetworkRequest message(QUrl(ToQt(request.Url)));
    if (message.url().scheme() != "https") {
        return QTimer::singleShot(0, &listener, [done] { done(Error{"the address must begin with https://"}); });
    }
    for (const auto& [name, value] : request.Headers) {
        message.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    // The headers may hold a key, which is for that server alone.
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QSslConfiguration security = QSslConfiguration::defaultConfiguration();
    if (!trusted.isEmpty()) security.addCaCertificates(trusted);
    message.setSslConfiguration(security);

    const QByteArray method = QByteArray::fromStdString(request.Method);
    QNetworkReply* reply = method == "GET"
                               ? network.get(message)
                               : network.sendCustomRequest(message, method, QByteArray::fromStdString(request.Body));
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(request.Timeout), reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &listener, [reply](qint64 received) {
        if (received <= LargestReply) return;
        reply->setProperty(TooLarge, true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &listener, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        Result<HttpReply> outcome = Outcome(*reply);
        if (!outcome && reply->error() == QNetworkReply::SslHandshakeFailedError && !trustProblem.empty())
            outcome =
                Error{trustProblem + ", so the server's certificate isn't trusted (" + outcome.Failure().Message + ")",
                      outcome.Failure().Kind};
        done(std::move(outcome));
    });
}

}  // namespace orvak
