#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>

#include "engine/Platform.h"

namespace orvak {

// Sends over HTTPS alone, with certificates always checked: against the system's store, and the certificates of one
// more file, such as that of a server of the player's own. Destroying it drops the answers that are still to come.
class Http {
public:
    explicit Http(const QString& alsoTrusted = {});

    void Send(const HttpRequest& request, std::function<void(Result<HttpReply>)> done);

    // What is wrong with the file of certificates to trust, as that it is missing; empty when nothing is.
    const std::string& TrustProblem() const { return trustProblem; }

private:
    QList<QSslCertificate> trusted;
    std::string trustProblem;
    QNetworkAccessManager network;
    QObject listener;  // goes first, and takes the connections with it
};

}  // namespace orvak
