/*
 * Builds a QAction from each Command and keeps both, the commands in a vector in the order added
 * and the actions in a map by Action. add() fills the two together, so actions() and refresh() can
 * use at(), which would throw for an action without an entry.
 */
#include "gui/shell/command_set.h"

#include <QAction>
#include <QIcon>

namespace arbex::gui {

DuplicateAction::DuplicateAction(Action action) : std::logic_error(actionName(action).toStdString()) {}

QAction* makeAction(const Command& command, QObject* parent) {
    auto* action = new QAction(command.text, parent);
    action->setObjectName(actionName(command.action));
    if (!command.keys.isEmpty()) {
        action->setShortcuts(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    if (!command.icon.isEmpty()) action->setIcon(QIcon(command.icon));
    const qsizetype newline = command.prompt.indexOf('\n');
    // Without a newline the index is -1, for which left() gives the whole prompt.
    action->setStatusTip(command.prompt.left(newline));
    if (newline >= 0) action->setToolTip(command.prompt.mid(newline + 1));
    action->setCheckable(static_cast<bool>(command.checked));
    // The handler holds its own copy of run, since the Command passed in may be moved away before
    // the action fires.
    if (command.run) QObject::connect(action, &QAction::triggered, action, [run = command.run] { run(); });
    return action;
}

void CommandSet::add(Command command, QObject* parent) {
    if (actions_.contains(command.action)) throw DuplicateAction(command.action);
    actions_[command.action] = makeAction(command, parent);
    commands_.push_back(std::move(command));
}

QAction* CommandSet::action(Action action) const {
    const auto found = actions_.find(action);
    return found == actions_.end() ? nullptr : found->second;
}

QList<QAction*> CommandSet::actions() const {
    QList<QAction*> all;
    for (const Command& command : commands_) all.append(actions_.at(command.action));
    return all;
}

void CommandSet::refresh() {
    for (const Command& command : commands_) {
        QAction* action = actions_.at(command.action);
        action->setEnabled(!command.enabled || command.enabled());
        // setChecked emits toggled, not triggered, so refreshing does not run the command.
        if (command.checked) action->setChecked(command.checked());
    }
}

}  // namespace arbex::gui
