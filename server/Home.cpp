#include "Home.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include "Secrets.h"

namespace orvak::server {
namespace fs = std::filesystem;
namespace {

// Writes a file that only its owner reads, whole or not at all: a half-written key would lock out every session.
void WriteSecret(const fs::path& path, const std::string& text) {
    fs::path temporary = path;
    temporary += ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) throw std::runtime_error("can't write " + temporary.string());
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) throw std::runtime_error("can't write " + temporary.string());
    fs::rename(temporary, path);
}

// A key kept in a file as hex: read back whole, or made when the file is missing.
std::string ReadOrMake(const fs::path& path, std::size_t bytes, bool* made = nullptr) {
    if (made) *made = false;
    if (!fs::exists(path)) {
        std::string key = Hex(RandomBytes(bytes));
        WriteSecret(path, key);
        if (made) *made = true;
        return key;
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string key = text.str();
    // Kept as it is read, but an editor's line break at the end doesn't make a short key long enough.
    std::size_t length = key.find_last_not_of("\r\n") + 1;
    if (length < 2 * bytes)
        throw std::runtime_error(path.string() + " holds " + std::to_string(length) + " characters where its key has "
                                 + std::to_string(2 * bytes) + ": restore it, or remove it to make a new key");
    std::string weakness = Guessable(std::string_view(key).substr(0, length));
    if (!weakness.empty())
        throw std::runtime_error(path.string() + " holds a key " + weakness
                                 + ", which anyone could guess: remove it to make a new key");
    return key;
}

template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace

// Long enough, but no secret. The bounds are far from what a random key comes near: of the 32 hex digits of a
// server key that this server made, fewer than 8 distinct is a chance of one in 28 million, one digit 16 times one in
// five billion, and a period of half the key or less one in 16^16; a longer key, or one in base64, is further yet.
std::string Guessable(std::string_view key) {
    constexpr std::size_t fewestDistinct = 8;
    std::array<std::size_t, 256> counts{};
    for (unsigned char c : key) ++counts[c];
    auto distinct = static_cast<std::size_t>(std::count_if(counts.begin(), counts.end(), [](auto n) { return n > 0; }));
    if (distinct < fewestDistinct) return "of only " + std::to_string(distinct) + " distinct characters";
    if (*std::max_element(counts.begin(), counts.end()) * 2 >= key.size())
        return "that is one character for half its length or more";
    // The shortest period: the least p for which every character is the one p before it.
    for (std::size_t period = 1; period * 2 <= key.size(); ++period)
        if (key.substr(period) == key.substr(0, key.size() - period))
            return "that repeats its first " + std::to_string(period) + " characters";
    return "";
}

fs::path DefaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return fs::path(data) / "orvak-server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/orvak-server";
}

Home OpenHome(const fs::path& folder, bool withCertificate) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    Home home{.folder = folder};
    home.serverKey = ReadOrMake(folder / "server-key", 16, &home.madeServerKey);
    home.signingKey = ReadOrMake(folder / "signing-key", 32);
    if (withCertificate) {
        home.certificate = folder / "certificate.pem";
        home.privateKey = folder / "private-key.pem";
        if (!fs::exists(home.certificate) || !fs::exists(home.privateKey))
            MakeCertificate(home.certificate, home.privateKey);
    }
    return home;
}

std::vector<fs::path> OpenToOthers(const std::vector<fs::path>& files) {
    std::vector<fs::path> open;
    for (const fs::path& file : files) {
        std::error_code error;
        fs::perms perms = fs::status(file, error).permissions();
        if (!error && (perms & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) open.push_back(file);
    }
    return open;
}

void MakeCertificate(const fs::path& certificate, const fs::path& privateKey) {
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> x509(X509_new());
    if (!key || !x509) throw std::runtime_error("can't make a certificate");
    X509_set_version(x509.get(), 2);
    std::string serial = RandomBytes(16);
    serial[0] &= 0x7f;
    Owned<BIGNUM, BN_free> number(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(serial.data()), static_cast<int>(serial.size()), nullptr));
    BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(x509.get()));
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 10L * 365 * 24 * 3600);
    X509_set_pubkey(x509.get(), key.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Orvak server"), -1, -1,
                               0);
    X509_set_issuer_name(x509.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
    // Its own authority, for 127.0.0.1 alone: the game trusts this file and nothing else for the server.
    for (auto [nid, value] :
         {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
          std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"},
          std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_subject_key_identifier, "hash"}}) {
        Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
        if (!extension || !X509_add_ext(x509.get(), extension.get(), -1))
            throw std::runtime_error("can't make a certificate");
    }
    if (!X509_sign(x509.get(), key.get(), EVP_sha256())) throw std::runtime_error("can't sign a certificate");

    auto pem = [](auto write) {
        Owned<BIO, BIO_free_all> bio(BIO_new(BIO_s_mem()));
        write(bio.get());
        char* data = nullptr;
        long length = BIO_get_mem_data(bio.get(), &data);
        return std::string(data, static_cast<std::size_t>(length));
    };
    WriteSecret(privateKey, pem([&](BIO* bio) {
                    PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                }));
    std::string certificateText = pem([&](BIO* bio) { PEM_write_bio_X509(bio, x509.get()); });
    WriteSecret(certificate, certificateText);
    fs::permissions(certificate,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace orvak::server
