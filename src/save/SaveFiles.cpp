/*
 * Turns a game into enciphered text and back, and guards the files that hold it. A read checks the
 * size, then deciphers and decodes, and a failure at any step comes back as an error that names
 * the file. Writes go through Write, which refuses while Held is set, puts a damaged file aside
 * before replacing it, and moves the last good main text to the previous file. Names given to
 * KeepDamaged wait in notYetKept until Write or KeepTheDamaged has dealt with them.
 */
#include "save/SaveFiles.h"

#include <fmt/format.h>

#include "save/Cipher.h"

namespace orvak {

std::string SlotFile(int slot) {
    return fmt::format("ORVAKDATA_slot{}.text", slot);
}

// Lines has only the first repairs while Count has them all: 25 repairs with 20 lines kept log
// those 20 and then "5 more".
void LogRepairs(Platform& platform, const RepairLog& repairs) {
    for (const std::string& line : repairs.Lines) platform.Log("The save's " + line);
    if (repairs.Count > repairs.Lines.size())
        platform.Log(
            fmt::format("The save held {} more values that no game can", repairs.Count - repairs.Lines.size()));
}

// Pads to two digits and never cuts: 7 gives SE07, 120 gives SE120.
std::string SEBackupFile(int seNumber) {
    return fmt::format("ORVAKBACKUP_SE{:02}.text", seNumber);
}

// The pass phrase is read once, so a changed setting takes effect only with a new SaveFiles.
SaveFiles::SaveFiles(Platform& platform, const GameState& game)
    : platform(platform), game(game), passPhrase(platform.Setting("save/passphrase", DefaultPassPhrase)) {}

Result<std::string> SaveFiles::CreateSaveString(const GameState& state) const {
    return Encipher(Encode(state), passPhrase);
}

// Encode doesn't call BeforeWritingTheGame itself, so Prepare has to come first.
std::string SaveFiles::CreateSimpleSaveString() const {
    Prepare();
    return Encode(game);
}

// Const to its callers, yet the mutable encoder keeps its working copy from one call to the next,
// so two calls must not overlap.
std::string SaveFiles::Encode(const GameState& state) const {
    EncodedDocument document =
        encoder.Encode(state, {.Version = "v" + platform.Device().AppVersion, .HaulerLaneCount = HaulerLaneCount});
    for (const std::string& warning : document.Warnings) platform.Log(warning);
    return std::move(document.Json);
}

Result<DecodedDocument> SaveFiles::DecryptSaveString(std::string_view text) const {
    const Result<std::string> json = Decipher(text, passPhrase);
    if (!json) return json.Failure();
    // The running game serves as the base, which supplies the fields that no save holds.
    Result<DecodedDocument> document = DecodeDocument(*json, game);
    if (document) LogRepairs(platform, document->Repairs);
    return document;
}

// A size that can't be had counts as not too large, which leaves it to the read to report what is
// wrong.
bool SaveFiles::TooLargeToRead(std::string_view name) const {
    const std::optional<std::uintmax_t> size = platform.FileSize(name);
    return size && *size > MaxSaveTextBytes;
}

Result<SaveFiles::Save> SaveFiles::Read(std::string_view name) const {
    const auto failure = [name](std::string_view why) { return Error{fmt::format("{}: {}", name, why)}; };
    if (TooLargeToRead(name))
        return failure(
            fmt::format("at {} bytes it is far larger than any save, and was not read", *platform.FileSize(name)));
    auto text = platform.ReadFile(name);
    if (!text) return failure(text.Failure().Message);
    Result<DecodedDocument> document = DecryptSaveString(*text);
    if (!document) return failure(document.Failure().Message);
    return Save{std::move(*text), std::move(*document)};
}

Result<SaveFiles::Save> SaveFiles::ReadValid(std::string_view name) const {
    Result<Save> save = Read(name);
    if (save && !save->Document.HasFirstSteps) return Error{fmt::format("{}: the game in it was never begun", name)};
    return save;
}

// The qualified call is needed, since this method's own name hides the free function from
// Cipher.h.
bool SaveFiles::MadeWithAnotherPassPhrase(std::string_view name) const {
    if (TooLargeToRead(name)) return false;
    const auto text = platform.ReadFile(name);
    return text && orvak::MadeWithAnotherPassPhrase(*text, passPhrase);
}

Result<> SaveFiles::Write(std::string_view name, std::string_view text) {
    if (Held) return Error{"nothing is written until the player chooses what becomes of the saves"};
    // If the copy fails, the name stays in notYetKept and the damaged file stays untouched, so the
    // next write tries again. Once erased, later writes replace the file without another copy.
    if (const auto damaged = notYetKept.find(name); damaged != notYetKept.end()) {
        if (!SetAside(name)) return Error{fmt::format("{} is damaged, and no copy of it can be kept", name)};
        notYetKept.erase(damaged);
    }
    if (name != MainFile) return platform.WriteFile(name, text);

    // A full disk can refuse the copy and still leave room for the game itself.
    if (!mainText.empty() && mainText != text) {
        // Going through Write again gives a damaged previous file its own copy first. It recurses
        // only once, as PreviousFile isn't MainFile. Saving an unchanged text skips this, or the
        // previous file would become a mere double of the main one.
        if (const Result<> kept = Write(PreviousFile, mainText); !kept)
            platform.Log("The previous save could not be kept: " + kept.Failure().Message);
    }
    Result<> written = platform.WriteFile(name, text);
    // Updated only on success, so after a failed write it still matches what the main file holds.
    if (written) mainText = text;
    return written;
}

Result<> SaveFiles::WriteGame(std::string_view name, const GameState& state) {
    const Result<std::string> text = CreateSaveString(state);
    return text ? Write(name, *text) : text.Failure();
}

std::vector<SaveFiles::Moved> SaveFiles::KeepTheDamaged() {
    std::vector<Moved> moved;
    for (auto name = notYetKept.begin(); name != notYetKept.end();) {
        // Taken before SetAside, because afterwards a moved file no longer has its old name to ask
        // by.
        const std::optional<std::uintmax_t> size = TooLargeToRead(*name) ? platform.FileSize(*name) : std::nullopt;
        if (!SetAside(*name)) {
            // A file that couldn't be put aside keeps its place in the set, to be tried again by
            // the next call or write.
            ++name;
            continue;
        }
        if (size) moved.push_back({*name, *size});
        name = notYetKept.erase(name);
    }
    return moved;
}

// A file too large to read is only moved: a copy would take as much memory again, and as much of the disk.
bool SaveFiles::SetAside(std::string_view name) {
    const bool tooLarge = TooLargeToRead(name);
    const auto content =
        tooLarge ? Result<std::string, FileError>(FileError{.Message = "too large"}) : platform.ReadFile(name);
    // A file that isn't there has nothing to lose, so it counts as put aside.
    if (!content && content.Failure().Missing) return true;

    std::string copy = fmt::format("{}.damaged", name);
    // Tries .damaged, .damaged2, .damaged3 and so on until a name is free. An earlier copy with
    // the same content is enough, so a file that fails at each launch doesn't pile up copies.
    // Sizes are compared first to spare reading copies that can't match; an unknown size counts as
    // equal and lets the content decide.
    for (int number = 2; platform.FileExists(copy); ++number) {
        if (content && platform.FileSize(copy).value_or(content->size()) == content->size()) {
            const auto earlier = platform.ReadFile(copy);
            if (earlier && *content == *earlier) return true;
        }
        copy = fmt::format("{}.damaged{}", name, number);
    }

    // What can't be read, or finds no room on the disk, can still be moved.
    return (content && platform.WriteFile(copy, *content)) || platform.RenameFile(name, copy);
}

}  // namespace orvak
