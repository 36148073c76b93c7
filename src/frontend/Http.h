#pragma once

#include <QNetworkAccessManager>

#include "engine/Platform.h"

namespace orvak {

// Fetches over HTTPS, with certificates checked; plain HTTP is only for this machine. Destroying it drops the replies
// that are still to come.
class Http {
public:
    void Get(const HttpRequest& request, std::function<void(Result<std::string>)> done);

private:
    QNetworkAccessManager network;
    QObject listener;  // goes first, and takes the connections with it
};

}  // namespace orvak
