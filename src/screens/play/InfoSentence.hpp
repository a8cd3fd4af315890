// A sentence the info line shows for a while in place of its help text, which then comes back.
// One sentence at a time: a new one replaces the one showing and starts its time afresh.
#pragma once

#include <memory>
#include <string>

namespace combrite {

class Node;
class PlayScreenUi;
class Timer;

class InfoSentence {
public:
    // `owner` runs the timer; the sentence goes on the ui's info line.
    InfoSentence(Node& owner, PlayScreenUi& ui);
    ~InfoSentence();

    // The line's own text: shown now, or once the sentence showing is over.
    void set_help(const std::string& help);
    void say(const std::string& sentence, double seconds);
    // Puts the help text back at once.
    void clear();

private:
    Node& owner_;
    PlayScreenUi& ui_;
    std::shared_ptr<Timer> restore_;
    std::string help_;  // the info line's text before the sentence
    bool showing_ = false;
};

}  // namespace combrite
