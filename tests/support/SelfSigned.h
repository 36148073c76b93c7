/*
 * Makes a fresh P-256 key and an X.509 certificate signed with that same key, and returns a TLS
 * configuration holding both. OpenSSL builds them in memory, and PEM text carries them over into
 * Qt's own types, so no file is written.
 */
#pragma once

#include <memory>

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace orvak {

// A certificate for this machine that nobody vouches for, and its key.
inline QSslConfiguration SelfSigned() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Both ends are counted from now: a minute back, so that a clock slightly behind still accepts
    // it, and an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(made), -60);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key.get());
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(made, name);
    X509V3_CTX context;
    X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
    // Clients that check an IP address look for it in this extension rather than in the common
    // name.
    X509_EXTENSION* where = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(made, where, -1);
    // The certificate took a copy, so this one is still ours to free.
    X509_EXTENSION_free(where);
    // Signing comes last because the signature covers every field set above.
    X509_sign(made, key.get(), EVP_sha256());

    const auto pem = [](auto write) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        write(bio.get());
        char* data = nullptr;
        // The bytes belong to the BIO, so they are copied out before it is freed.
        const long length = BIO_get_mem_data(bio.get(), &data);
        return QByteArray(data, static_cast<qsizetype>(length));
    };
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem([&](BIO* bio) { PEM_write_bio_X509(bio, made); })));
    configuration.setPrivateKey(
        QSslKey(pem([&](BIO* bio) { PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
                QSsl::Ec));
    return configuration;
}

}  // namespace orvak
