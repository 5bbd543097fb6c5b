#include "records/stamp_date.h"

#include "records/date_stamp.h"

namespace kv {

void StampDate(RecordWindowState& state, RecordUi& ui)
{
    state.card.date = DateStampText(ui.Now());
    ui.view.CardChanged();
}

}  // namespace kv
