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

private:
    QList<QSslCertificate> trusted;
    QNetworkAccessManager network;
    QObject listener;  // goes first, and takes the connections with it
};

}  // namespace orvak
