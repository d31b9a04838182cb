/*
 * Holds work back while calls into the sink run, and offers commands and menu queries to it.
 * Everything goes through Call, so without a sink a command counts as not taken.
 */
#include "host/kit/window/sink_link.h"

#include "suite/commands.h"

namespace kit {

void SinkLink::WhenIdle(std::function<void()> action) {
    if (IsBusy()) {
        whenIdle_ = std::move(action);
    } else {
        action();
    }
}

bool SinkLink::Dispatch(const CommandMessage& message, int* result) {
    int ignored = 0;
    return Call(&Sink::DispatchCommand, &message, result ? result : &ignored) != 0;
}

bool SinkLink::Route(int commandId, int notificationCode) {
    const KitNotifyRecord record{.type = commandId, .parameter = notificationCode};
    return Call(&Sink::RouteKitCommand, &record, /*argument=*/0) != 0;
}

void SinkLink::PrepareMenu(HMENU menu) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (const HMENU subMenu = GetSubMenu(menu, position)) {
            PrepareMenu(subMenu);
        } else if (const int id = GetMenuItemID(menu, position)) {
            const CommandMessage query{.commandId = id,
                                       .eventCode = Event::UpdateQuery,
                                       .argument = reinterpret_cast<std::intptr_t>(menu)};
            const CommandMessage command{.commandId = id};
            int enabled = 0;
            // The answer to the query decides. If no map takes the query, the item is enabled when
            // the sink has a handler for the command itself. An id of 0, as a separator has, never
            // gets here.
            if (!Dispatch(query, &enabled)) enabled = Call(&Sink::HasCommandHandler, &command);
            EnableMenuItem(menu, position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
        }
    }
}

}  // namespace kit
