// One table of commands: each command's number, menu text, keys, toolbar
// icon, status prompt and tooltip, what it does and when it is enabled or
// checked. One function turns a command into its QAction; refresh() brings
// every action's enabled and checked state up to date.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QObject;

namespace arbex::gui {

struct Command {
    int id = 0;
    QString text;              // menu text; what follows "\t" is the key shown
    QList<QKeySequence> keys;  // the first one is the main key
    QString icon;              // resource path of the toolbar image, or empty
    QString prompt;            // "status-bar prompt\ntooltip"
    std::function<void()> run;
    std::function<bool()> enabled;  // none: always enabled
    std::function<bool()> checked;  // none: not a checkable command
};

QAction* makeAction(const Command& command, QObject* parent);

class CommandSet {
public:
    void add(Command command, QObject* parent);
    QAction* action(int id) const;
    QList<QAction*> actions() const;
    void refresh();

private:
    std::vector<Command> commands_;
    std::map<int, QAction*> actions_;
};

}  // namespace arbex::gui
