/*
 * Keeps the save file named on the command line for the benches, and turns such a file into a game
 * state. TakeGivenSave stores the path in a function-local static that GivenSave hands out, so the
 * arguments have to be taken before a bench asks for it. ReadSave keeps nothing: it reads,
 * deciphers and decodes, and throws at the step that fails.
 */
#include "GivenSave.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "save/Cipher.h"
#include "save/SaveDocument.h"

namespace orvak {
namespace {

std::string& Given() {
    static std::string path;
    return path;
}

}  // namespace

bool TakeGivenSave(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != SaveFlag) continue;
        if (i + 1 >= argc) return false;
        Given() = argv[i + 1];
        // Runs up to argc itself, so that the null ending argv moves down too. With argc 4 and the
        // flag at 1, argv[3] and argv[4] land in 1 and 2, and argc becomes 2.
        for (int from = i + 2; from <= argc; ++from) argv[from - 2] = argv[from];
        argc -= 2;
        return true;
    }
    return true;
}

const std::string& GivenSave() {
    return Given();
}

GameState ReadSave(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) throw std::runtime_error("The game " + path + " couldn't be read");
    const auto plain = Decipher(text.str(), DefaultPassPhrase);
    if (!plain) throw std::runtime_error("The game " + path + " couldn't be deciphered");
    Result<DecodedDocument> read = DecodeDocument(*plain, {});
    if (!read) throw std::runtime_error("The game " + path + " couldn't be read");
    return std::move(read->State);
}

}  // namespace orvak
