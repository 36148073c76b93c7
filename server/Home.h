#pragma once

// The data folder of an instance: the SQLite database, the server key, the signing key and, lacking a configured
// certificate, one made for 127.0.0.1. Whatever is there already is reused, so a second start serves the same game.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvak::server {

struct Home {
    std::filesystem::path folder;
    std::string serverKey, signingKey;
    std::filesystem::path certificate, privateKey;
    bool madeServerKey = false;  // this start made the server key: it is printed this once
};

// Why a key can be guessed, or "" when it can't be told from its text: too few distinct characters, one character for
// half of it, or a shorter text over and over (a period of half its length or less). A key made at random passes.
std::string Guessable(std::string_view key);

// $XDG_DATA_HOME/orvak-server, or ~/.local/share/orvak-server.
std::filesystem::path DefaultFolder();

// Makes the folder and what's missing in it; `withCertificate` makes the certificate and its key too. Throws, naming
// the file, on a key file shorter than a key, or one that Guessable finds out: such a key would sign tokens that
// anyone can make.
Home OpenHome(const std::filesystem::path& folder, bool withCertificate);

// Those of the files that others than their owner may read or write: a key among them is no longer the server's
// alone, and the operator is told at start.
std::vector<std::filesystem::path> OpenToOthers(const std::vector<std::filesystem::path>& files);

// Writes a new self-signed certificate for 127.0.0.1 that is its own authority, and its private key (mode 0600).
void MakeCertificate(const std::filesystem::path& certificate, const std::filesystem::path& privateKey);

}  // namespace orvak::server
