// What arbex-batch says on standard error while it runs a stand: the
// messages and notices a person would have seen in boxes, each question with
// the answer the run gave it, and its own refusals after "arbex-batch: ".
// With --quiet only the reason of a refused run is said.
#pragma once

#include <ostream>
#include <string>

#include "core/steps/unattended_steps.h"

namespace arbex::batch {

class BatchTalk {
public:
    BatchTalk(bool quiet, std::ostream& errors) : quiet_(quiet), errors_(errors) {}

    // A message box: a refusal, a failure or news of something done.
    void message(const std::string& text);
    // A question, answered so that the run goes on.
    void question(const std::string& text, bool answeredYes);
    // Everything an unattended step said, in order.
    void tell(const UnattendedStep& step);

    // A refusal of arbex-batch's own, said even with --quiet; returns false
    // so that a caller can return it.
    bool refuse(const std::string& why);

    // With --quiet the messages are not said as they come; the last one of a
    // run that was refused is its reason, said here.
    void sayWhyRefused();

    // The latest message or refusal: why a step that failed was refused.
    const std::string& lastMessage() const { return lastMessage_; }

private:
    bool quiet_;
    std::ostream& errors_;
    std::string lastMessage_;
    bool lastMessageSaid_ = false;
};

}  // namespace arbex::batch
