/*
 * Builds a titled dialog whose first row is a LOCAL badge beside the note, and returns its body
 * for the caller's own content.
 */
#include "client/accounts_view/sheets/local_sheet.h"

namespace tandor {

kit::DialogBody LocalSheet(ui::Parent parent, std::string title, std::string note, float width) {
    const auto sheet = kit::Dialog(parent, std::move(title), width);
    sheet.Gap(24);

    const auto notice = kit::Row(sheet).CenterItems();
    kit::Badge(notice, "LOCAL", theme::Amber);
    kit::Text(notice, std::move(note), theme::Caption);
    return sheet;
}

}  // namespace tandor
