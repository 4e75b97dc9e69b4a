#pragma once

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/kits/store/local_store.h"

namespace tandor {

/// What the store asks, and the player's answer.
struct StoreConsentSheetContext {
    StoreQuestion question;
    StoreAnswer answer = StoreAnswer::Cancel;
};

/// The local store's payment sheet, in the style of the store it stands for.
class StoreConsentSheet : public UIScreen<StoreConsentSheetContext> {
public:
    Ref<ui::Label> storeText, productText, priceText;

    /// `Cancel` when the sheet is closed in any other way.
    static Task<StoreAnswer> Ask(StoreQuestion question);

    // Only the first answer counts.
    void Buy() { Answer(StoreAnswer::Buy); }
    void Cancel() { Answer(StoreAnswer::Cancel); }
    void Decline() { Answer(StoreAnswer::Decline); }
    void Defer() { Answer(StoreAnswer::Defer); }

protected:
    Task<> Initialize(std::shared_ptr<StoreConsentSheetContext> context) override;

private:
    void Answer(StoreAnswer answer);

    std::shared_ptr<StoreConsentSheetContext> _question;
};

void BuildLayout(StoreConsentSheet& sheet);

}  // namespace tandor
