#include "batch/batch_talk.h"

namespace arbex::batch {

void BatchTalk::message(const std::string& text) {
    lastMessage_ = text;
    lastMessageSaid_ = !quiet_;
    if (lastMessageSaid_) errors_ << text << '\n';
}

void BatchTalk::question(const std::string& text, bool answeredYes) {
    if (!quiet_) errors_ << text << '\n' << (answeredYes ? "[answered Yes]" : "[answered No]") << '\n';
}

void BatchTalk::tell(const UnattendedStep& step) {
    for (const StepNote& note : step.notes) {
        if (note.kind == StepNote::Kind::Question) {
            question(note.text, note.answeredYes);
        } else {
            message(note.text);
        }
    }
}

bool BatchTalk::refuse(const std::string& why) {
    lastMessage_ = why;
    lastMessageSaid_ = true;
    errors_ << "arbex-batch: " << why << '\n';
    return false;
}

void BatchTalk::sayWhyRefused() {
    if (lastMessageSaid_ || lastMessage_.empty()) return;
    errors_ << lastMessage_ << '\n';
    lastMessageSaid_ = true;
}

}  // namespace arbex::batch
