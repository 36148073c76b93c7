/*
 * Turns a test's paths and times into input and frames for whichever scene is shown. Actions on a
 * widget look it up afresh, hand it to the scene's input and throw if it is refused. Time moves
 * only through Frame, which Run, Hold and AwaitServer repeat.
 */
#include "harness/Driver.h"

namespace orvak {
namespace {

void Require(bool done, std::string_view path) {
    if (!done) throw std::runtime_error("A player can't reach " + std::string(path));
}

void CollectText(const Node& node, std::string& text) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->Text().empty()) {
        if (!text.empty()) text += " | ";
        text += label->Style().Plain ? label->Text() : WithoutTags(label->Text());
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive()) CollectText(*child, text);
    }
}

}  // namespace

bool Driver::Shows(std::string_view path) const {
    const Node& node = Find(path);
    for (const Node* group = &node; group; group = group->Parent()) {
        if (group->Alpha() == 0) return false;
    }
    return node.IsVisible();
}

bool Driver::CanTap(std::string_view path) const {
    return scene.Shown().GetInput().CanReach(Find<Button>(path));
}

std::string Driver::Text(std::string_view path) const {
    std::string text;
    CollectText(Find(path), text);
    return text;
}

void Driver::Tap(std::string_view path, int finger) {
    Press(path, finger);
    Release(finger);
}

void Driver::Press(std::string_view path, int finger) {
    Require(scene.Shown().GetInput().Press(Find<Button>(path), finger), path);
}

void Driver::Release(int finger) {
    scene.Shown().GetInput().Release(finger);
}

void Driver::Hold(std::string_view path, Seconds length) {
    Press(path);
    Run(length);
    Release();
}

void Driver::Back() {
    Require(scene.Shown().GetInput().Back(), "anything that answers Back");
}

void Driver::Type(std::string_view path, std::string_view text) {
    Require(scene.Shown().GetInput().Type(Find<TextField>(path), text), path);
}

void Driver::Slide(std::string_view path, double value) {
    Require(scene.Shown().GetInput().Slide(Find<Slider>(path), value), path);
}

void Driver::Frame(Seconds length) {
    // Rounding each frame to the clock's milliseconds would make the two drift apart.
    using std::chrono::round;
    const Seconds before = scene.Now();
    // The difference of two rounded times keeps errors from adding up: from zero, three frames of
    // 1/60 s move the clock by 17, 16 and 17 ms, 50 in all, where rounding each would give 51.
    platform.Clock += round<DateTime::duration>(before + length) - round<DateTime::duration>(before);
    platform.Boot += length;
    // Delivered before the scene's frame, so that answers can take effect within it.
    if (platform.Online) platform.Online->Deliver();
    scene.Frame(length);
}

void Driver::AwaitServer(Seconds most) {
    // A routine that has its answer may send the next request in the same frame.
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (platform.Online && platform.Online->Busy() && std::chrono::steady_clock::now() < deadline) {
        // Settle only waits; the Frame after it hands the answers over, which lets Busy turn
        // false.
        platform.Online->Settle(most);
        Frame();
    }
}

void Driver::Run(Seconds length) {
    // Rounds to the nearest whole frame: 0.1 s runs 6 even if the division lands just under.
    for (auto frames = std::llround(length / FrameLength); frames > 0; --frames) Frame();
}

}  // namespace orvak
