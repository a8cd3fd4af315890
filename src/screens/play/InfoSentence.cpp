// The info line's passing sentence and the return of its help text.
#include "play/InfoSentence.hpp"

#include "anim/Timer.hpp"
#include "play/PlayScreenUi.hpp"

namespace combrite {

// Lends the info line to a passing sentence: saying one starts a timer that ends in clear, which
// puts the stored help text back, while help set in the meantime is only stored.
InfoSentence::InfoSentence(Node& owner, PlayScreenUi& ui) : owner_(owner), ui_(ui) {}

InfoSentence::~InfoSentence() = default;

void InfoSentence::set_help(const std::string& help) {
    help_ = help;
    if (!showing_) ui_.set_info(help_);
}

void InfoSentence::say(const std::string& sentence, double seconds) {
    // The earlier timer would otherwise cut the new sentence short.
    if (restore_) restore_->stop();
    showing_ = true;
    ui_.set_info(sentence);
    restore_ = Timer::once(owner_, seconds, [this] { clear(); });
}

void InfoSentence::clear() {
    if (restore_) restore_->stop();
    if (!showing_) return;
    showing_ = false;
    ui_.set_info(help_);
}

}  // namespace combrite
