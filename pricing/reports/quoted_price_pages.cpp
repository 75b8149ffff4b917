/*
 * Prints selected price rows in one of two layouts, by item or bin location, or by bill-to or
 * ship-to. A single test in print_quoted_prices picks both heading and row method, so a column
 * moved in one has to move in the other. Sorted keys lead to the records, and each row passes to a
 * RowPrinter, which compares it with the row before to place blank lines and leave out repeated
 * codes. That works only if the keys are sorted for the order in the selection. The text functions
 * give figures the fixed widths that the columns rely on.
 */
#include "pricing/reports/quoted_price_pages.h"

#include "library/common/rounding.h"
#include "library/common/texts.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"
#include "records/customers/customer_files.h"
#include "records/wildcards.h"

namespace torvanek::pricing {
namespace {

using reports::Pages;

constexpr int number_width = 9;

/// A number that is too wide loses its last digits, never its first.
std::string right_justified(const std::string& number) {
    return FNPADLEFT(left(trim(number), number_width), number_width);
}

std::string quantity_text(float minimum_qty) {
    return right_justified(number_text(FNROUNDCVS(minimum_qty, 4)));
}

std::string price_text(double special_price) {
    const double price = FNROUNDCVD(special_price, 4);
    // A price of at most two decimals takes the picture, and one with more shows up to four: 12.5
    // prints as 12.50, while 12.3456 stays whole. Both forms are nine wide, so they line up in one
    // column.
    return price == FNROUND(price, 2) ? picture("######.##", price) : right_justified(number_text(price));
}

// Six characters fill the room from column 95 up to the list price at 101. The seven of the
// customer layout would run into it.
std::string item_discount_text(float percent) {
    return picture("##.##%", FNROUNDCVS(percent, 2));
}

std::string customer_discount_text(float percent) {
    return picture("###.##%", FNROUNDCVS(percent, 2));
}

std::string list_price_text(double list_price) {
    return picture("######.##", FNROUNDCVD(list_price, 2));
}

// Needs no rounding here, since cost_of_stock has already rounded the cost to two places.
std::string cost_text(double average_cost) {
    return picture("######.##", average_cost);
}

std::string margin_text(double margin) {
    return picture("###.#", margin);
}

// The view can point into `row`, so it is good only while that row lives.
std::string_view division_text(const SpecialPrice& row) {
    return row.division.view() == every_division ? "ALL" : row.division.view();
}

void print_customers_and_title(Pages& pages, const CodeRange& bill_tos, std::string_view all) {
    pages.print(
        1, bill_tos.all() ? std::string(all) : "From Customer " + bill_tos.first + " to " + bill_tos.last);
    pages.title("Quoted Customer Pricing Report");
}

void print_date(Pages& pages) {
    pages.title(SPREPDAT(pages.station().shared.accounting_date));
    pages.line();
}

void print_item_heading(Pages& pages, const QuotedSelection& selection) {
    const bool by_item = selection.order == QuotedOrder::item;
    const CodeRange& items = selection.items;
    print_customers_and_title(pages, selection.bill_tos, "Customer: All customers.");
    pages.print(1, items.all() ? "Product line: All products." : "From Product " + items.first);
    pages.title(by_item ? "(Sorted by product code)" : "(Sorted by bin location)");
    if (!items.all()) pages.print(1, "To Product " + items.last);
    print_date(pages);
    // Both openings are 35 characters wide, so the shared remainder starts at column 36 and puts
    // Name at 38, where print_item_row prints it.
    pages.print(1, by_item ? "   P r o d u c t          Deliver  " : "Bin          P r o d u c t         ");
    pages.line(
        "  Deliver to                         Div Quantity    Spec.  Disc.     List     Cost  Margin For a");
    pages.print(1, by_item ? "Starting     Ending       To Code  " : "Location Starting     Ending       ");
    pages.line(
        "  Name                                    or More    Price    %/$    Price    Price       % Range");
    pages.rule();
}

void print_customer_heading(Pages& pages, const QuotedSelection& selection) {
    const bool by_bill_to = selection.order == QuotedOrder::bill_to;
    const CodeRange& items = selection.items;
    print_customers_and_title(pages, selection.bill_tos, "Customer    : All customers.");
    pages.print(
        1, items.all() ? "Product line: All products." : "From Product " + items.first + " To " + items.last);
    pages.title(by_bill_to ? "(Sorted by bill to code)" : "(Sorted by ship to code)");
    print_date(pages);
    pages.print(1, by_bill_to ? "Bill    Deliver" : "Deliver Bill   ");
    pages.line(
        "   Customer                           Div   Prod.      P r o d u c t             Quantity        "
        "Spec.    Discount");
    pages.line(
        "To      To        Name                                     Line    Starting     Ending          "
        "or more         Price       %/$");
    pages.rule();
}

/// Prints one line for each row, leaving out what the line before has said.
class RowPrinter {
public:
    // Keeps references to the pages and the finder, so both have to outlive the printer. An
    // unknown customer code gives an empty name.
    RowPrinter(Pages& pages, QuotedOrder order, ItemFinder& find_item)
        : pages_(pages),
          order_(order),
          find_item_(find_item),
          name_of_([customers = CustomerFiles(pages.station())](std::string_view code) {
              const auto customer = find_customer(customers, code);
              return customer ? customer->fields.name : Text<30>();
          }) {}

    void print_item_row(const SpecialPrice& row) {
        pages_.keep_free(10);
        // The progress text starts at column 12 with its first bracket at 30, so the customer code
        // goes in from 31 and the item code from 49. Changing that text moves these columns.
        pages_.show(31, row.owner_code);
        pages_.show(49, row.from_item);
        const std::optional<ItemFacts>& item = find_item_(row.from_item);
        const Text<6> deliver_to = deliver_to_code(row);
        if (order_ == QuotedOrder::item) {
            // Called for its empty line alone. It has to come before the first print of the row,
            // or the line break would split the row.
            begins_group(row.from_item);
            pages_.print(1, row.from_item);
            pages_.print(14, row.to_item);
            pages_.print(27, deliver_to);
        } else {
            // A missing item counts as an empty bin location, as it does in key_of, so that
            // sorting and grouping agree.
            const Text<8> bin_location = item.value_or(ItemFacts{}).bin_location;
            begins_group(bin_location);
            pages_.print(1, bin_location);
            pages_.print(10, row.from_item);
            pages_.print(23, row.to_item);
        }
        pages_.print(38, name_of_(deliver_to));
        pages_.print(73, division_text(row));
        pages_.print(76, quantities_(row.minimum_qty));
        pages_.print(85, prices_(row.special_price));
        pages_.print(95, item_discounts_(row.discount_percent));
        // The margin uses the price rounded to two places, even where the price column shows four.
        // Without the item, its figures stay blank.
        if (item) print_item_figures(*item, FNROUNDCVD(row.special_price, 2));
        // Marks a row that covers a range of items; the figures beside it are those of the first
        // item alone.
        if (row.from_item != row.to_item) pages_.print(130, "yes");
        pages_.line();
    }

    void print_customer_row(const SpecialPrice& row) {
        pages_.keep_free(11);
        pages_.show(39, row.owner_code);
        pages_.show(54, row.product_line_pattern);
        print_customer_codes(row);
        const Text<30>& name = name_of_(deliver_to_code(row));
        if (name != previous_name_) pages_.print(19, name);
        pages_.print(55, division_text(row));
        pages_.print(61, row.product_line_pattern);
        pages_.print(68, row.from_item);
        pages_.print(81, row.to_item);
        pages_.print(96, quantities_(row.minimum_qty));
        pages_.print(109, prices_(row.special_price));
        pages_.line(123, customer_discounts_(row.discount_percent));
        // Kept only now, because the comparisons above need the row before.
        previous_ = row;
        previous_name_ = name;
    }

private:
    /// An empty line stands between two groups.
    bool begins_group(std::string_view group) {
        // An unset group_ means that no row has come yet, so the first group gets no empty line.
        // Bin locations A1, A1, B2 give one empty line, before B2.
        if (group_ == group) return false;
        if (group_) pages_.line();
        group_ = group;
        return true;
    }

    void print_item_figures(const ItemFacts& item, double price) {
        pages_.print(101, list_prices_(item.list_price));
        // The margin together with the price would reveal the cost, so both figures stop at this
        // test.
        if (!reports::sees_costs(pages_.station().shared)) return;
        pages_.print(110, costs_(item.average_cost));
        // The margin is a share of the price: price 10.00 and cost 7.50 give 25.0. A price of 0
        // would divide by zero, so its margin stays blank.
        if (price != 0) pages_.print(122, margins_((price - item.average_cost) / price * 100));
    }

    void print_customer_codes(const SpecialPrice& row) {
        const bool new_owner = row.owner_code != previous_.owner_code;
        if (order_ == QuotedOrder::ship_to) {
            if (begins_group(row.ship_to_code)) pages_.print(1, row.ship_to_code);
            if (new_owner) pages_.print(9, row.owner_code);
            return;
        }
        if (begins_group(row.owner_code)) pages_.print(1, row.owner_code);
        // A new owner shows its ship-to even if that is unchanged: when C1 and C2 each serve every
        // ship-to, "All" stands beside both.
        if (new_owner || row.ship_to_code != previous_.ship_to_code)
            pages_.print(9, row.ship_to_code == every_ship_to ? "All" : row.ship_to_code.view());
    }

    Pages& pages_;
    const QuotedOrder order_;
    ItemFinder& find_item_;
    reports::Remembered<Text<30>> name_of_;
    std::optional<std::string> group_;
    SpecialPrice previous_;
    Text<30> previous_name_;
    // Each column has its own store, because one number can have several texts: a discount of 5 is
    // six characters wide in the item layout and seven in the customer layout.
    FigureTexts<float> quantities_{quantity_text};
    FigureTexts<double> prices_{price_text};
    FigureTexts<float> item_discounts_{item_discount_text};
    FigureTexts<float> customer_discounts_{customer_discount_text};
    FigureTexts<double> list_prices_{list_price_text};
    FigureTexts<double> costs_{cost_text};
    FigureTexts<double> margins_{margin_text};
};

}  // namespace

Text<6> deliver_to_code(const SpecialPrice& row) {
    // The mark fills the field: its bytes compare as they are, without making a text of either.
    return row.ship_to_code.view() == every_ship_to ? row.owner_code : row.ship_to_code;
}

void print_quoted_prices(Station& station, const QuotedSelection& selection, const std::vector<SortKey>& keys,
                         ItemFinder& find_item) {
    const bool by_customer =
        selection.order == QuotedOrder::bill_to || selection.order == QuotedOrder::ship_to;
    const auto print_heading = by_customer ? print_customer_heading : print_item_heading;
    Pages pages(station,
                by_customer ? print_run(20, "Printing customer [      ]  line [   ]")
                            : print_run(12, "Printing customer [      ]  Product [            ]"),
                [&](Pages& page) { print_heading(page, selection); });
    RowPrinter printer(pages, selection.order, find_item);
    const IVSPCUST ivspcust(station);
    pages.print_each(keys, [&](const SortKey& key) {
        // The row is read afresh by its record number, and the selection is not applied a second
        // time.
        const SpecialPrice row = ivspcust.read(key.record);
        by_customer ? printer.print_customer_row(row) : printer.print_item_row(row);
    });
    pages.finish();
}

}  // namespace torvanek::pricing
