// One table of commands: each command's action, menu text, keys, toolbar
// icon, status prompt and tooltip, what it does and when it is enabled or
// checked. One function turns a command into its QAction; refresh() brings
// every action's enabled and checked state up to date.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "gui/shell/action.h"

class QAction;
class QObject;

namespace arbex::gui {

struct Command {
    Action action{};
    QString text;              // menu text; what follows "\t" is the key shown
    QList<QKeySequence> keys;  // the first one is the main key
    QString icon;              // resource path of the toolbar image, or empty
    QString prompt;            // "status-bar prompt\ntooltip"
    std::function<void()> run;
    std::function<bool()> enabled;  // none: always enabled
    std::function<bool()> checked;  // none: not a checkable command
};

QAction* makeAction(const Command& command, QObject* parent);

// A command table that gives one action two commands: a fault of the
// program, which its tests meet at once. what() names the action.
class DuplicateAction : public std::logic_error {
public:
    explicit DuplicateAction(Action action);
};

class CommandSet {
public:
    // An action is added once; a second command for it is refused.
    void add(Command command, QObject* parent);
    QAction* action(Action action) const;
    QList<QAction*> actions() const;
    void refresh();

private:
    std::vector<Command> commands_;
    std::map<Action, QAction*> actions_;
};

}  // namespace arbex::gui
