#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace orvak {

// The text of a save file or an export: base64 of a random 16-byte vector followed by the document under AES-128-CBC.
// This only hides the document from a casual look. It protects nothing: every copy of the game has the key.

// The default of the pass phrase setting. It can never change: every existing save depends on it.
inline constexpr std::string_view DefaultPassPhrase = "OrvakStationSave";

// Longer texts are refused unread. A real one has about 20,000 characters.
inline constexpr std::size_t MaxSaveTextBytes = 2 << 20;

// Gives a different text each time.
Result<std::string> Encipher(std::string_view document, std::string_view passPhrase);

// Ignores white space anywhere, so a text survives being wrapped in an e-mail. A damaged text can decipher to rubbish
// rather than fail; reading the document finds that out.
Result<std::string> Decipher(std::string_view text, std::string_view passPhrase);

// Whether the text is whole cipher text whose very first block isn't the plain start of an object under this pass
// phrase: what another pass phrase makes of a save, every block of it rubbish. Damage in the middle leaves the
// first block as it was, and damage to the base64 or the length makes no cipher text at all.
bool MadeWithAnotherPassPhrase(std::string_view text, std::string_view passPhrase);

}  // namespace orvak
