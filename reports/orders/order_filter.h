#pragma once

#include <string_view>

#include "dialogs/selection/answers.h"
#include "records/orders/documents.h"

namespace torvanek::reports {

/// The answers that choose the documents of an order report. What a report does not ask admits everything.
struct OrderFilter {
    CodeRange bill_to;
    TextRange numbers;
    CodeFilter product;
    CodeFilter division;
    CodeFilter profit_center;
    CodeFilter sales_rep;
    /// 'B' back orders only, 'N' new orders only, 'A' all.
    char type = 'A';
    bool all_dates = true;
    TextRange dates;

    /// Every test but those of the status and the product. `date` is the one that the report goes by.
    bool admits(const DocumentHeader& header, std::string_view date) const;
};

/// The lines that name a product, without the comments; with a filter, only those that it admits.
DocumentLines product_lines(const IVBODY& ivbody, const DocumentHeader& header,
                            const CodeFilter& product = {});

/// True for all products, and for a document with a line of the one chosen.
bool carries(const IVBODY& ivbody, const DocumentHeader& header, const CodeFilter& product);

/// The order number; on a credit note its own.
RightText<6> document_number(const DocumentHeader& header);

/// The ship-to name where the document has no bill-to name.
Text<35> payer_name(const DocumentHeader& header);

/// What the key of a sort by product leads to.
struct LineLink {
    Integer header;
    Long line;
};

}  // namespace torvanek::reports
