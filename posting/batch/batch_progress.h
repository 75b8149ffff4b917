#pragma once

#include "library/station.h"
#include "posting/progress.h"

namespace torvanek::posting {

/// The line that names the customer, the order and the invoice in hand, and the passes under it.
class BatchProgress final : public Progress {
public:
    explicit BatchProgress(Station& station);

    void customer_reached(std::string_view customer_code);
    void document_reached(std::string_view number) override;

    void numbered(std::string_view invoice_number) override;
    void begin(Pass pass) override;
    void item_posted(std::string_view location, std::string_view item_code,
                     RecordNumber sales_record) override;
    void account_reached(std::string_view account_number) override;

private:
    void show(Position at, std::string_view text);

    Station& station_;
};

}  // namespace torvanek::posting
