#include "records/card_actions.h"

namespace kv {

ActionResult RunCardAction(int k, RecordWindowState& state, RecordUi& ui)
{
    switch (k) {
    case kActionShow: return ShowSelectedCard(state, ui);
    case kActionAdd: return AddCard(state, ui);
    case kActionUpdate: return UpdateCard(state, ui);
    case kActionDelete: return DeleteSelectedCard(state, ui);
    case kActionClear: return ClearCard(state, ui);
    default: return {};
    }
}

}  // namespace kv
